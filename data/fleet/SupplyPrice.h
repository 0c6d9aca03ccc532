#pragma once
// What a full restock and a full repair cost, wherever the fleet buys them (the wharf, a supply
// port at sea): 10 money for each missing unit of food and each missing hull point; water is free.
#include <cstdint>

class Team;

class SupplyPrice {
public:
    SupplyPrice() = delete;
    static constexpr int64_t kPerUnit = 10;

    struct Restock {
        int64_t food = 0;   // units short, never below 0
        int64_t water = 0;  // units short, never below 0
        int64_t cost = 0;
        bool Nothing() const { return food == 0 && water == 0; }
    };
    struct Repair {
        int64_t hull = 0;  // points missing
        int64_t cost = 0;
    };
    static Restock RestockOf(const Team& team);
    static Repair RepairOf(const Team& team);
};
