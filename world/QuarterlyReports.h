#pragma once
// This quarter's price effect: a row of "QuarterlyEffect", drawn anew at each quarter's start.
#include <optional>
#include <string>

class QuarterlyReports {
public:
    // ---- saved, in this order ----
    std::optional<std::string> effId;  // none between quarters' draws
    float goodsFloot = 0;

    QuarterlyReports() = default;
    // effId = a random whole number 1001..1031 as text.
    void SetQualrterlyId();
    void ResetFloat() { effId.reset(); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("effId", self.effId);
        v("goodsFloot", self.goodsFloot);
    }
};
