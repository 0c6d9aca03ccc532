/*
 * Prices a fleet's shortfall from Team's stored totals, so these must be current; 30 food and 20
 * water short cost 300, and a surplus counts as 0.
 */
#include "data/fleet/SupplyPrice.h"

#include <algorithm>

#include "data/fleet/Team.h"

SupplyPrice::Restock SupplyPrice::RestockOf(const Team& team) {
    Restock r;
    r.food = std::max<int64_t>(0, team.getMaxFoodNum(-1) - team.totalFood);
    r.water = std::max<int64_t>(0, team.getMaxWaterNum(-1) - team.totalWater);
    r.cost = r.food * kPerUnit;
    return r;
}

SupplyPrice::Repair SupplyPrice::RepairOf(const Team& team) {
    Repair r;
    r.hull = std::max<int64_t>(0, team.totalMaxHP - team.totalHP);
    r.cost = r.hull * kPerUnit;
    return r;
}
