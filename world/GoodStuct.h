#pragma once
// One goods line: of a market list, of a trade, or a cargo stack of the fleet. In a cargo stack only
// id, num and initialPrice carry meaning; the rest is what the market line held.
#include <cstdint>
#include <string>

class GoodStuct {
public:
    // Saved with the fleet's cargo, in this order.
    std::string name;
    bool isSpel = false;  // a regular line of the port (false: black market)
    int32_t price = 0;
    float costPer = 0;
    int32_t num = 0;
    int32_t initialPrice = 0;  // in a cargo stack: the mean purchase price per unit
    std::string id;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("name", self.name);
        v("isSpel", self.isSpel);
        v("price", self.price);
        v("costPer", self.costPer);
        v("num", self.num);
        v("initialPrice", self.initialPrice);
        v("id", self.id);
    }
};
