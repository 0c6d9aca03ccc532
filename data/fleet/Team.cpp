/*
 * Runs the fleet: its battle line, crew, shared food and water, cargo and the game-over test.
 * Update is the hub: it removes sunk ships, refreshes the rest, sums their stats into the totals
 * and caps the stores to the new hold. Operations such as AverageSailor, Repair and
 * AddShipFromShipBag change ships and then call it, while supply forecasts read the totals of its
 * last run. Sinking comes before the totals are rebuilt, because a ship's share of the stores is
 * measured against the old sum. RemoveShipWhithCaptainReSet reports when it has opened the
 * game-over panel, and that flag travels on to GameOverTest so the panel is not opened twice.
 */
#include "data/fleet/Team.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/player/UserData.h"
#include "data/fleet/CheckedInt.h"
#include "data/fleet/FleetHooks.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace {

constexpr int32_t kGridCells = 9;
// With this cap, 1.2 - lossPer in DayUse stays at about 0.5 or more, so 1000 sailors still use
// about 20 units a day.
constexpr float kMaxLossPer = 0.7f;

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int32_t Narrow32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

bool IsAtSeaOrInBattle() {
    const eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene && (scene->name == "Main" || scene->name == "Battle");
}

}  // namespace

void Team::GameStartInit() {
    if (!Grid::userData) return;
    Grid::userData->AddShipToShipBag("2104", false, true);
    // Takes whichever ship stands first in the bag; -1 asks for the first free battle cell.
    if (!Grid::userData->shipBag.empty()) AddShipFromShipBag(Grid::userData->shipBag.front()->UUID, -1);
    ultimateShipIndex = 0;
}

// ---- totals and flagship ----

void Team::UpdateData(bool checkGameOver) { Update(checkGameOver, false); }

void Team::Update(bool checkGameOver, bool gameOverShown) {
    // Sunk ships first, against the totals of the last update.
    std::vector<ShipPtr> sunk;
    // Sunk ships are collected first, since erasing from ships while walking it would invalidate
    // the loop.
    for (const ShipPtr& ship : ships)
        if (ship->hp <= 0) sunk.push_back(ship);
    for (const ShipPtr& ship : sunk) {
        // Several ships sinking at once each take their share of what is left, against the same
        // old total: two ships with a quarter of the hold each bring 100 food to 75 and then to
        // 57.
        SinkShip(*ship);
        if (RemoveShipWhithCaptainReSet(ship)) gameOverShown = true;
    }

    totalFightNum = totalMaxSailorNum = totalSailorNum = totalMaxHP = totalHP = totalStorageNum = 0;
    lossPer = 0;
    int64_t speedSum = 0;
    for (size_t i = 0; i < ships.size(); ++i) {
        Ship& ship = *ships[i];
        // A ship whose rows are broken keeps its last stats and still counts.
        ship.RefreshParameters();
        totalMaxSailorNum = fleetnum::SatAdd(totalMaxSailorNum, ship.maxSailorNum, "fleet crew capacity");
        totalSailorNum = fleetnum::SatAdd(totalSailorNum, ship.sailorNum, "fleet crew");
        totalStorageNum = fleetnum::SatAdd(totalStorageNum, ship.storage, "fleet storage");
        totalFightNum = fleetnum::SatAdd(totalFightNum, ship.attackNum, "fleet strength");
        totalHP = fleetnum::SatAdd(totalHP, ship.hp, "fleet hull");
        totalMaxHP = fleetnum::SatAdd(totalMaxHP, ship.maxHP, "fleet hull maximum");
        lossPer += ship.lossPer;
        ship.index = static_cast<int32_t>(i);
        speedSum += ship.speed;
    }
    // Savings add up over the fleet and stop at the cap: five ships of 0.2 give 0.7, not 1.0.
    if (lossPer >= kMaxLossPer) lossPer = kMaxLossPer;
    sailorNeed = GetRequirementSailor();
    // An index past the end, as after the last ship in line was lost, falls back to the first
    // ship. In an empty fleet it is 0 and GetUltimateShip gives null.
    if (ultimateShipIndex < 0 || static_cast<size_t>(ultimateShipIndex) >= ships.size()) ultimateShipIndex = 0;
    // Both maxima derive from totalStorageNum, so the stores can be cut to a smaller hold only
    // after the loop has summed it.
    totalFood = std::min(totalFood, getMaxFoodNum(-1));
    totalWater = std::min(totalWater, getMaxWaterNum(-1));
    if (ships.empty()) {
        speed = 4;
    } else {
        // The mean is rounded up and then held between 4 and 16: speeds of 5, 6 and 6 give 17 / 3
        // and so 6.
        double mean = std::ceil(static_cast<double>(speedSum) / static_cast<double>(ships.size()));
        speed = std::clamp<int64_t>(fleetnum::Trunc<int64_t>(mean, "fleet speed"), 4, 16);
    }
    if (checkGameOver) GameOverTest(gameOverShown);
}

int32_t Team::GetRequirementSailor() const {
    int64_t sum = 0;
    for (const ShipPtr& ship : ships) sum += ship->sailorNeed;
    return Narrow32(sum);
}

void Team::SetUltimateShipIndex(int32_t index) {
    if (index < static_cast<int32_t>(ships.size())) ultimateShipIndex = index;
}

ShipPtr Team::GetUltimateShip() const {
    if (ultimateShipIndex < 0 || static_cast<size_t>(ultimateShipIndex) >= ships.size()) return nullptr;
    return ships[static_cast<size_t>(ultimateShipIndex)];
}

// Judges by the stored crew total, so a change in a ship's crew counts here only after an update.
bool Team::CheckGameOver() { return GameOverTest(false); }

bool Team::GameOverTest(bool gameOverShown) {
    // Outside the scenes Main and Battle this test lets an empty fleet or crew pass.
    if (!IsAtSeaOrInBattle()) return false;
    if (totalSailorNum > 0 && !ships.empty()) return false;
    // The flagship's loss may have opened the panel already in this update.
    if (!gameOverShown) FleetHooks::ShowGameOverPanel();
    return true;
}

bool Team::RemoveShipWhithCaptainReSet(const ShipPtr& ship) {
    auto it = std::find(ships.begin(), ships.end(), ship);
    if (it == ships.end()) return false;
    int32_t i = static_cast<int32_t>(it - ships.begin());
    ships.erase(it);
    // The flagship is held by position, so it moves down when a ship before it goes: with ship 0
    // removed, index 2 becomes 1. When the flagship itself goes, the index is left for Update to
    // settle.
    if (i < ultimateShipIndex) {
        --ultimateShipIndex;
    } else if (i == ultimateShipIndex) {
        FleetHooks::HiddenLoseContent();
        FleetHooks::ShowGameOverPanel();
        // True tells the caller that the panel is open, to be handed on to Update.
        return true;
    }
    return false;
}

void Team::UnassignCrew(Ship& ship) {
    for (const RoomPtr& room : ship.rooms) {
        if (room->sailorId.empty()) continue;
        // Both ends of the link are cleared. A sailor still marked with a room kind would look
        // posted after the ship has gone.
        if (auto sailor = Grid::userData ? Grid::userData->GetSailorByUUID(room->sailorId) : nullptr)
            sailor->roomType = RoomTypeId::none;
        room->sailorId.clear();
    }
}

void Team::SinkShip(Ship& ship) {
    UnassignCrew(ship);
    // The ship's share of the hold; a zero or stale total must not give more than everything.
    float ratio = 0;
    if (totalStorageNum > 0 && ship.storage > 0)
        ratio = std::min(1.0f, static_cast<float>(ship.storage) / static_cast<float>(totalStorageNum));
    // A ship with 200 of 800 storage takes a quarter, so 90 food loses 22, cut down from 22.5.
    int32_t foodLost = fleetnum::Trunc<int32_t>(ratio * static_cast<float>(totalFood), "food lost");
    int32_t waterLost = fleetnum::Trunc<int32_t>(ratio * static_cast<float>(totalWater), "water lost");
    ChangeWaterAndFood(-waterLost, -foodLost, true);
    // The index moves on only when a line stays, because erase shifts the next line into the same
    // place.
    for (size_t i = 0; i < remainStorageNum.size();) {
        GoodStuct& line = remainStorageNum[i];
        int32_t lost = fleetnum::Trunc<int32_t>(ratio * static_cast<float>(line.num), "cargo lost");
        line.num -= lost;
        // Reported before the erase below, since line refers into the vector and its id would be
        // gone.
        if (lost > 0) FleetHooks::GoodsReduce(line.id, lost);
        if (line.num <= 0) {
            remainStorageNum.erase(remainStorageNum.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

// ---- battle line and ship bag ----

bool Team::AddShipFromShipBag(const std::string& UUID, int32_t location) {
    if (!Grid::userData) return false;
    UserData& user = *Grid::userData;
    if (static_cast<int32_t>(ships.size()) >= user.characterSkill.GetMaxTeamShipNum()) return false;
    ShipPtr ship = user.GetShipFromShipBag(UUID);
    if (!ship) return false;
    auto taken = [&](int32_t cell) {
        return std::any_of(ships.begin(), ships.end(), [&](const ShipPtr& s) { return s->location == cell; });
    };
    int32_t cell = location;
    if (location == -1) {
        // With cells 0, 1 and 3 taken the search stops at 2; with all nine taken the ship is
        // refused.
        cell = 0;
        while (cell < kGridCells && taken(cell)) ++cell;
        if (cell == kGridCells) return false;
    } else if (location < 0 || location >= kGridCells || taken(location)) {
        return false;
    }
    // The refusals all come before this point, so a ship leaves the bag only when a cell is
    // certain. The shared pointer held here keeps it alive between the two lists.
    user.DeleteShipFromShipBag(UUID);
    ship->location = cell;
    ship->index = static_cast<int32_t>(ships.size());
    ships.push_back(ship);
    UpdateData(false);
    return true;
}

void Team::StripEquipment(Ship& ship) {
    std::vector<EquipPtr>* bag = Grid::userData ? &Grid::userData->equipBag : nullptr;
    for (const RoomPtr& room : ship.rooms) {
        if (!room->equip) continue;
        // The engine stays with its ship; every cannon room keeps a default cannon.
        if (room->roomTypeId == RoomTypeId::engineroom) continue;
        if (room->roomTypeId == RoomTypeId::cannonroom) {
            // A default cannon stays put. Sending it to the bag and fitting another would create
            // an extra cannon on each removal.
            if (room->equip->equipId == Equip::DefaultCannonId) continue;
            if (bag) bag->push_back(room->equip);
            room->equip = std::make_shared<Equip>(Equip::DefaultCannonId);
            continue;
        }
        if (bag) bag->push_back(room->equip);
        room->equip = nullptr;
    }
}

bool Team::RemoveShipToShipBag(const ShipPtr& ship) {
    if (!Grid::userData || !ship) return false;
    UserData& user = *Grid::userData;
    // Checked before anything is stripped, so a refusal leaves the ship, its items and its crew as
    // they were.
    if (!user.JudgeShipBagNotFull()) return false;
    if (std::find(ships.begin(), ships.end(), ship) == ships.end()) return false;
    StripEquipment(*ship);
    for (const RoomPtr& room : ship->rooms) {
        if (room->sailorId.empty()) continue;
        // Copied, so that the argument does not depend on the room's own field while the sailor is
        // being removed.
        std::string id = room->sailorId;
        user.RemoveSailorFromRoom(id);
    }
    bool shown = RemoveShipWhithCaptainReSet(ship);
    ship->location = -1;
    ship->index = -1;
    ship->sailorNum = 0;
    // The ship has left the line, so Update will not reach it; this brings its stats into step
    // with the emptied rooms.
    ship->RefreshParameters();
    Update(true, shown);
    user.ForceAddShipToShipBag(ship, -1);
    return true;
}

bool Team::ReplaceShipFromFromShipBag(const ShipPtr& shipx, const std::string& UUID) {
    if (!Grid::userData || !shipx) return false;
    UserData& user = *Grid::userData;
    auto bagAt =
        std::find_if(user.shipBag.begin(), user.shipBag.end(), [&](const ShipPtr& s) { return s->UUID == UUID; });
    bool inLine = std::find(ships.begin(), ships.end(), shipx) != ships.end();
    if (bagAt == user.shipBag.end() || !inLine) {
        tLog::LogError("Team::ReplaceShipFromFromShipBag: ship " +
                           (inLine ? UUID + " is not in the ship bag" : shipx->UUID + " is not in the fleet"),
                       "");
        return false;
    }
    // A shared pointer of its own, because the bag entry that bagAt points to is erased below.
    ShipPtr incoming = *bagAt;
    int32_t bagPosition = static_cast<int32_t>(bagAt - user.shipBag.begin());
    StripEquipment(*shipx);
    UnassignCrew(*shipx);
    bool shown = RemoveShipWhithCaptainReSet(shipx);
    user.shipBag.erase(user.shipBag.begin() + bagPosition);
    incoming->location = shipx->location;
    incoming->index = shipx->index;
    // The newcomer keeps the battle cell but joins the end of the line, and Update numbers it
    // anew: replacing ship 0 of three puts it at index 2.
    ships.push_back(incoming);
    shipx->location = -1;
    shipx->index = -1;
    shipx->sailorNum = 0;
    shipx->RefreshParameters();
    user.ForceAddShipToShipBag(shipx, bagPosition);
    Update(true, shown);
    return true;
}

// ---- crew ----

void Team::AverageSailor() {
    // Uses the totals of the last update, and hands the crew out again from scratch instead of
    // moving sailors between ships.
    int64_t surplus = totalSailorNum - sailorNeed;
    if (surplus >= 0) {
        for (const ShipPtr& ship : ships) {
            // Each ship gets its need plus what it can hold of the surplus, in fleet order. With
            // 80 sailors and two ships that need 20 and hold 50, the surplus of 40 fills the first
            // to 50 and gives the second 20 + 10 = 30.
            int64_t room = ship->maxSailorNum - ship->sailorNeed;
            if (surplus < room) {
                ship->sailorNum = ship->sailorNeed + surplus;
                surplus = 0;
            } else {
                ship->sailorNum = ship->maxSailorNum;
                surplus -= room;
            }
        }
    } else {
        // Fewer hands than the fleet needs: fill the ships in fleet order to their need (and no
        // further than they hold) while the crew lasts, then any room left; nobody goes below 0.
        int64_t crew = std::max<int64_t>(0, totalSailorNum);
        for (const ShipPtr& ship : ships) {
            // With 30 sailors and two ships that need 20 each, the first gets 20 and the second
            // 10.
            int64_t give =
                std::min({crew, std::max<int64_t>(0, ship->sailorNeed), std::max<int64_t>(0, ship->maxSailorNum)});
            ship->sailorNum = give;
            crew -= give;
        }
        // Crew is left for this pass only when some ship holds fewer sailors than it needs, so the
        // first pass could not use them all.
        for (const ShipPtr& ship : ships) {
            int64_t give = std::min(crew, std::max<int64_t>(0, ship->maxSailorNum - ship->sailorNum));
            ship->sailorNum += give;
            crew -= give;
        }
    }
    UpdateData(true);
}

void Team::ShipAddSailors(float ratio) {
    int64_t capacity = 0;
    for (const ShipPtr& ship : ships) capacity += Narrow32(ship->maxSailorNum);
    int64_t sum = 0;
    for (const ShipPtr& ship : ships) {
        // A ratio of -1 or less is a signal, not a share: each ship gets exactly its need. The
        // target below is then zero or less, so no top-up follows.
        if (ratio <= -1) {
            ship->sailorNum = ship->sailorNeed;
        } else {
            // A negative share never leaves a ship with fewer than no sailors.
            int64_t crew = fleetnum::Trunc<int64_t>(static_cast<float>(ship->maxSailorNum) * ratio, "crew share");
            ship->sailorNum = std::max<int64_t>(0, crew);
        }
        ship->RefreshParameters();
        sum += ship->sailorNum;
    }
    // Truncating per ship can fall short of the fleet's share: two ships holding 15 at 0.5 get 7
    // each, 14 against a target of 15. The int32 from Narrow32 selects the int overload, which
    // places the missing sailor and does the update and panel refresh, hence the early return.
    int32_t target = fleetnum::Trunc<int32_t>(static_cast<float>(Narrow32(capacity)) * ratio, "crew target");
    if (sum < target) {
        ShipAddSailors(Narrow32(target - sum));
        return;
    }
    UpdateData(true);
    FleetHooks::RefreshTeamInfo();
}

void Team::ShipAddSailors(int num) {
    // The count is widened before its sign is flipped, because the lowest int32 has no positive
    // counterpart in that type.
    if (num < 0) {
        // A take (item "6601" with a negative count): in fleet order, no ship below 0.
        int64_t take = -static_cast<int64_t>(num);
        for (const ShipPtr& ship : ships) {
            if (take == 0) break;
            // Taking 30 from ships with 20 and 50 aboard leaves 0 and 40.
            int64_t t = std::min(take, std::max<int64_t>(0, ship->sailorNum));
            ship->sailorNum -= t;
            take -= t;
            ship->RefreshParameters();
        }
    } else {
        int64_t left = num;
        for (const ShipPtr& ship : ships) {
            if (ship->sailorNum >= ship->maxSailorNum) continue;
            // Adding 30 to ships with 10 and 50 free places puts 10 on the first and 20 on the
            // second. Sailors beyond the fleet's free places are not kept.
            int64_t free = ship->maxSailorNum - ship->sailorNum;
            if (free >= left) {
                ship->sailorNum += left;
                ship->RefreshParameters();
                break;
            }
            ship->sailorNum = ship->maxSailorNum;
            ship->RefreshParameters();
            left -= free;
        }
    }
    UpdateData(true);
    FleetHooks::RefreshTeamInfo();
}

int32_t Team::UpdatSailEventSailor(float ratio) {
    int64_t change = 0;
    for (const ShipPtr& ship : ships) {
        int64_t n = ship->sailorNum;
        // A ratio of -0.1 turns 55 sailors into 49, cut down from 49.5; the next step stops growth
        // at the ship's capacity.
        float grown = std::max(0.0f, static_cast<float>(n) + static_cast<float>(n) * ratio);
        int64_t next = std::min(fleetnum::Trunc<int64_t>(grown, "crew after event"), ship->maxSailorNum);
        // Sums what really changed, not what was asked: 0.5 on a ship with 90 of 100 sailors
        // reports 10, not 45.
        change += next - n;
        ship->sailorNum = next;
    }
    UpdateData(true);
    return Narrow32(change);
}

int32_t Team::GetHalfSailor() const {
    int64_t capacity = 0;
    for (const ShipPtr& ship : ships) capacity += Narrow32(ship->maxSailorNum);
    // Half of the crew the fleet can hold, not of the crew aboard; an odd capacity rounds down, so
    // 75 gives 37.
    return Narrow32(capacity) / 2;
}

bool Team::SailorNumIsTooLow() const {
    return std::any_of(ships.begin(), ships.end(), [](const ShipPtr& s) { return s->SailorNumIsTooLow(); });
}

bool Team::ExistRoomNotHaveSailor() const {
    return std::any_of(ships.begin(), ships.end(), [](const ShipPtr& s) { return s->ExistRoomNotHaveSailor(); });
}

bool Team::RoomNoSailor(RoomTypeId type) const {
    for (const ShipPtr& ship : ships)
        for (const RoomPtr& room : ship->rooms)
            if (room->roomTypeId == type && room->sailorId.empty()) return true;
    return false;
}

bool Team::HpIsNotEnough() const {
    return std::any_of(ships.begin(), ships.end(), [](const ShipPtr& s) { return s->HpIsNotEnough(); });
}

void Team::Repair() {
    for (const ShipPtr& ship : ships) ship->hp = ship->maxHP;
    // The update carries the repaired hull into each ship's strength and the fleet totals.
    UpdateData(true);
}

// ---- supplies ----

int64_t Team::getMaxFoodNum(float supplyPercent) const {
    float p = supplyPercent == -1 ? maxSupplyPercent : supplyPercent;
    // Food and water each get half of the allowed part of the hold: 1000 storage at 0.5 gives 500,
    // so 250 each. A percent of exactly -1 asks for the stored maxSupplyPercent.
    float share = p * static_cast<float>(totalStorageNum);
    return fleetnum::Floor<int64_t>(static_cast<double>(share) * 0.5, "food maximum");
}

int64_t Team::getMaxWaterNum(float supplyPercent) const {
    float p = supplyPercent == -1 ? maxSupplyPercent : supplyPercent;
    float share = p * static_cast<float>(totalStorageNum);
    // With an odd share the odd unit goes to water.
    return fleetnum::Ceil<int64_t>(static_cast<double>(share) * 0.5, "water maximum");
}

void Team::ChangeWaterAndFood(int water, int food, bool isRefresh) {
    // The store stops at 0 and at its maximum: 20 water less 30 gives 0, and anything above the
    // maximum is lost.
    totalWater = std::min(std::max<int64_t>(0, totalWater + water), getMaxWaterNum(-1));
    totalFood = std::min(std::max<int64_t>(0, totalFood + food), getMaxFoodNum(-1));
    if (isRefresh) FleetHooks::RefreshTeamInfo();
}

int64_t Team::DayUse(int64_t crew) const {
    // -1 asks for the crew now aboard; RemainDays passes other crew sizes for its forecasts.
    if (crew == -1) crew = totalSailorNum;
    // 1020 sailors with a saving of 0.5 use 1020 × 0.04 × 0.7 = 28.56, cut to 28. The same figure
    // applies to food and to water.
    int64_t use =
        fleetnum::Trunc<int64_t>(static_cast<double>(crew) * 0.04 * (1.2 - static_cast<double>(lossPer)), "daily use");
    // At least 1, which also keeps getLossDay and RemainDays from dividing by zero.
    return std::max<int64_t>(1, use);
}

int64_t Team::getDayFoodLoss(int64_t crew) const { return DayUse(crew); }
int64_t Team::getDayWaterLoss(int64_t crew) const { return DayUse(crew); }

int64_t Team::getLossDay(int64_t, int64_t) const {
    double water = static_cast<double>(totalWater) / static_cast<double>(getDayWaterLoss(-1));
    double food = static_cast<double>(totalFood) / static_cast<double>(getDayFoodLoss(-1));
    // The scarcer store decides and a part day counts as a whole one: 100 water and 45 food at 10
    // a day give 5. The two arguments are not read.
    return fleetnum::Ceil<int64_t>(std::min(water, food), "supply days");
}

void Team::updateDayFoodLoss() {
    // An empty store stays at 0; the crew's loss is a separate step in updateDaySailorLoss.
    totalFood = std::min(getMaxFoodNum(-1), std::max<int64_t>(0, totalFood - getDayFoodLoss(-1)));
}

void Team::updateDayWaterLoss() {
    totalWater = std::min(getMaxWaterNum(-1), std::max<int64_t>(0, totalWater - getDayWaterLoss(-1)));
}

void Team::updateDaySailorLoss(double rate) {
    for (const ShipPtr& ship : ships) {
        // The loss is a share of capacity, not of the crew aboard: at a rate of 0.1 a ship that
        // holds 100 loses 10, whether it has 80 sailors or 12.
        double left = std::ceil(static_cast<double>(ship->sailorNum) - static_cast<double>(ship->maxSailorNum) * rate);
        ship->sailorNum = std::max<int64_t>(0, fleetnum::Trunc<int64_t>(left, "crew after hunger"));
    }
    UpdateData(true);
}

int32_t Team::RemainDays(float supplyPercent, int64_t crew) const {
    double use = static_cast<double>(DayUse(crew));
    // Forecasts from stores filled to the given percent, not from those aboard: 1000 storage at 1
    // holds 500 of each, and at 40 a day that lasts 12.5 days, given as 13.
    double water = static_cast<double>(getMaxWaterNum(supplyPercent)) / use;
    double food = static_cast<double>(getMaxFoodNum(supplyPercent)) / use;
    return fleetnum::Ceil<int32_t>(std::min(water, food), "supply days");
}

int32_t Team::GetRemainDayBySailorNeed(float supplyPercentAmend) const {
    return RemainDays(supplyPercentAmend, sailorNeed);
}
int32_t Team::GetRemainDayBySailorMax(float supplyPercentAmend) const {
    return RemainDays(supplyPercentAmend, totalMaxSailorNum);
}

// ---- cargo ----

void Team::AddGoods(const GoodStuct& good) {
    auto it = std::find_if(remainStorageNum.begin(), remainStorageNum.end(),
                           [&](const GoodStuct& g) { return g.id == good.id; });
    // The story check receives the incoming count, not the total held after merging.
    FleetHooks::CheckStory("11", good.id, std::to_string(good.num));
    if (it == remainStorageNum.end()) {
        remainStorageNum.push_back(good);
        return;
    }
    // The merged line starts from the incoming good, so its fields other than the count and price
    // replace those of the held line.
    GoodStuct merged = good;
    int64_t total = static_cast<int64_t>(good.num) + it->num;
    merged.num = Narrow32(total);
    // No units on either side: keep the incoming price rather than divide nothing by nothing.
    if (total != 0) {
        // The price becomes the mean weighted by units and rounded up: 10 units at 100 and 20 at
        // 110 cost 3200, so 30 units at 107.
        float paid = static_cast<float>(good.initialPrice) * static_cast<float>(good.num) +
                     static_cast<float>(it->num) * static_cast<float>(it->initialPrice);
        merged.initialPrice = fleetnum::Ceil<int32_t>(paid / static_cast<float>(total), "cargo mean price");
    }
    *it = std::move(merged);
}

bool Team::SeilGoods(const GoodStuct& goods) {
    // A sale of nothing, or of less than nothing, would add goods.
    if (goods.num <= 0) return true;
    auto it = std::find_if(remainStorageNum.begin(), remainStorageNum.end(),
                           [&](const GoodStuct& g) { return g.id == goods.id; });
    // Goods that are not aboard also give true, so the result does not tell whether anything was
    // sold.
    if (it == remainStorageNum.end()) return true;
    int32_t held = it->num;
    int64_t remaining = static_cast<int64_t>(held) - goods.num;
    if (remaining <= 0) {
        // The id is copied because erase destroys the line. The hook gets the count held, not the
        // count asked for: selling 50 out of 30 reports 30.
        std::string id = it->id;
        remainStorageNum.erase(it);
        FleetHooks::GoodsReduce(id, held);
    } else {
        it->num = static_cast<int32_t>(remaining);
        FleetHooks::GoodsReduce(goods.id, goods.num);
    }
    return true;
}

bool Team::CheckGoods(const std::string& id, int num) const {
    int64_t held = 0;
    for (const GoodStuct& g : remainStorageNum)
        if (g.id == id) held += g.num;
    return held >= num;
}

bool Team::IsLimitBuy(const GoodStuct& goods) const {
    // True means the goods can be taken aboard: either another line fits under
    // Global::BuyGoodsType, or goods of this id already have a line to join.
    if (remainStorageNum.size() < static_cast<size_t>(Global::BuyGoodsType)) return true;
    return std::any_of(remainStorageNum.begin(), remainStorageNum.end(),
                       [&](const GoodStuct& g) { return g.id == goods.id; });
}

int32_t Team::GetTotalGoodsNum() const {
    int64_t sum = 0;
    for (const GoodStuct& g : remainStorageNum) sum += g.num;
    return Narrow32(sum);
}

namespace {
// The pointer leads into the cargo list, so it must be used before that list changes.
const GoodStuct* FirstLine(const std::vector<GoodStuct>& cargo, const std::string& id) {
    for (const GoodStuct& g : cargo)
        if (g.id == id) return &g;
    return nullptr;
}
}  // namespace

void Team::CheckMarketTaskGoods(const std::string& id) const {
    // The hook may be unset, so it is tested before the call; goods not aboard report nothing.
    if (const GoodStuct* g = FirstLine(remainStorageNum, id); g && FleetHooks::marketTaskGoods)
        FleetHooks::marketTaskGoods(g->id, std::to_string(g->num));
}

void Team::CheckAnnaulTaskGoods(const std::string& id) const {
    if (const GoodStuct* g = FirstLine(remainStorageNum, id); g && FleetHooks::annualTaskGoods)
        FleetHooks::annualTaskGoods(g->id, std::to_string(g->num));
}
