#pragma once
// The player's fleet: the battle line, the flagship, the totals the sea map, the port and the
// battle read, food, water, the cargo and the formation. There is one, in Grid.userData->team; its
// totals are valid after the last UpdateData, which every change of a ship ends with.
#include <cstdint>
#include <string>
#include <vector>

#include "data/fleet/Ship.h"
#include "data/rows/Enums.h"
#include "world/GoodStuct.h"

class Team {
public:
    // Saved, in this order.
    int64_t speed = 0;
    int64_t totalFightNum = 0;
    int64_t totalMaxSailorNum = 0;
    int64_t totalSailorNum = 0;
    int64_t totalMaxHP = 0;
    int64_t totalHP = 0;
    int64_t totalStorageNum = 0;
    float lossPer = 0;
    int32_t sailorNeed = 0;
    Formation formation = Formation::tiger;
    std::vector<GoodStuct> remainStorageNum;  // the cargo, one line per goods id
    int64_t totalFood = 0;
    int64_t totalWater = 0;
    float maxSupplyPercent = 0.5f;
    std::vector<ShipPtr> ships;
    int32_t ultimateShipIndex = -1;

    // The first fleet of a new game: a "2104" through the ship bag, as flagship.
    void GameStartInit();

    // Sunk ships first, then every ship refreshed and the totals recomputed; the game-over test
    // when asked. The game-over panel opens at most once per call.
    void UpdateData(bool checkGameOver);
    int32_t GetRequirementSailor() const;
    void SetUltimateShipIndex(int32_t index);
    ShipPtr GetUltimateShip() const;
    // Only at sea or in battle: no ship or no crew left opens the game-over panel.
    bool CheckGameOver();

    // Bag to battle line. False, with nothing changed, for a full line, a UUID not in the bag, or a
    // cell outside 0..8 or already taken; -1 takes the lowest free cell.
    bool AddShipFromShipBag(const std::string& UUID, int32_t location);
    // Battle line to bag, with its items back in the bag and its crew released. False, with
    // nothing changed, for a full bag or a ship not in the line.
    bool RemoveShipToShipBag(const ShipPtr& ship);
    // The bag ship UUID takes shipx's place. False, after an error line and with nothing changed,
    // when either ship is not where it should be.
    bool ReplaceShipFromFromShipBag(const ShipPtr& shipx, const std::string& UUID);

    // Crew.
    void AverageSailor();
    void ShipAddSailors(float ratio);
    void ShipAddSailors(int num);
    int32_t UpdatSailEventSailor(float ratio);
    int32_t GetHalfSailor() const;
    bool SailorNumIsTooLow() const;
    bool CheckShipMinSailor() const { return SailorNumIsTooLow(); }
    bool ExistRoomNotHaveSailor() const;
    bool RoomNoSailor(RoomTypeId type) const;
    bool HpIsNotEnough() const;
    void Repair();

    // Supplies. A share or crew of -1 stands for the fleet's own.
    int64_t getMaxFoodNum(float supplyPercent) const;
    int64_t getMaxWaterNum(float supplyPercent) const;
    void ChangeWaterAndFood(int water, int food, bool isRefresh);
    int64_t getDayFoodLoss(int64_t crew) const;
    int64_t getDayWaterLoss(int64_t crew) const;
    // Days the supplies aboard last; the arguments are not used.
    int64_t getLossDay(int64_t food, int64_t water) const;
    void updateDayFoodLoss();
    void updateDayWaterLoss();
    void updateDaySailorLoss(double rate);
    int32_t GetRemainDayBySailorNeed(float supplyPercentAmend) const;
    int32_t GetRemainDayBySailorMax(float supplyPercentAmend) const;

    // Cargo. AddGoods does not test the three-kinds limit: buyers ask IsLimitBuy first.
    void AddGoods(const GoodStuct& good);
    bool SeilGoods(const GoodStuct& goods);
    bool CheckGoods(const std::string& id, int num) const;
    // The first cargo line of goods `id`, if any, reported to the market task / the yearly task as
    // just come aboard.
    void CheckMarketTaskGoods(const std::string& id) const;
    void CheckAnnaulTaskGoods(const std::string& id) const;
    bool IsLimitBuy(const GoodStuct& goods) const;
    int32_t GetTotalGoodsNum() const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("speed", self.speed);
        v("totalFightNum", self.totalFightNum);
        v("totalMaxSailorNum", self.totalMaxSailorNum);
        v("totalSailorNum", self.totalSailorNum);
        v("totalMaxHP", self.totalMaxHP);
        v("totalHP", self.totalHP);
        v("totalStorageNum", self.totalStorageNum);
        v("lossPer", self.lossPer);
        v("sailorNeed", self.sailorNeed);
        v("formation", self.formation);
        v("remainStorageNum", self.remainStorageNum);
        v("totalFood", self.totalFood);
        v("totalWater", self.totalWater);
        v("maxSupplyPercent", self.maxSupplyPercent);
        v("ships", self.ships);
        v("ultimateShipIndex", self.ultimateShipIndex);
    }

private:
    void Update(bool checkGameOver, bool gameOverShown);
    bool GameOverTest(bool gameOverShown);
    // Takes the ship out of the line keeping the same flagship; losing the flagship ends the game.
    // True when that opened the game-over panel.
    bool RemoveShipWhithCaptainReSet(const ShipPtr& ship);
    void SinkShip(Ship& ship);
    void UnassignCrew(Ship& ship);
    void StripEquipment(Ship& ship);
    int64_t DayUse(int64_t crew) const;
    int32_t RemainDays(float supplyPercent, int64_t crew) const;
};
