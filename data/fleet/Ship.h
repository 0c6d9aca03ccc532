#pragma once
// One ship of the player, in the battle line or in the ship bag. It is built room by room from its
// row of table "ship", and every stat below "rooms" in meaning is derived: RefreshParameters
// recomputes them all from the rooms, their levels, items and sailors, the ship's level, research
// and the girls' bonuses. Ships move between lists and panels hold them, so they live behind
// shared pointers and are looked up by UUID.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fleet/Equip.h"
#include "data/fleet/Room.h"
#include "data/rows/fleet/ShipConf.h"
#include "data/rows/fleet/Skill.h"
#include "data/rows/fleet/UpgradegoConf.h"

class Sailor;

class Ship {
public:
    // Saved, in this order.
    int16_t speed = 0;
    int32_t armorNum = 0;
    int64_t hp = -1;  // -1: not set yet, the full hull at the next refresh
    int64_t maxHP = 0;
    int32_t sailorNeed = 0;
    int64_t sailorNum = 0;
    int64_t maxSailorNum = 0;
    int64_t storage = 0;
    int64_t totalCannonAtk = 0;
    float cannaonGap = 0;  // cannon interval in ms
    int32_t cannonDist = 0;
    float cannonKillPer = 0.015f;
    int64_t fightAtk = 0;
    int64_t attackNum = 0;
    float lossPer = 0;
    float fightUp = 0;
    float cannonUp = 0;
    float hpPer = 0;
    float fightDown = 0;
    float cannonDown = 0;
    int32_t location = 0;  // cell 0..8 of the battle grid; -1 in the ship bag
    int32_t index = 0;     // position in the fleet; -1 in the ship bag
    ShipConf shipConf;     // the save keeps id and cabinnum; GetConf refills it
    int32_t lv = 1;
    std::vector<RoomPtr> rooms;
    std::string UUID;
    int32_t EquipAddHp = 0;  // desk hull bonus already credited to hp
    std::vector<EquipPtr> ancesterEquipList;
    std::optional<Skill> testSkill;

    // The form a save is read into: start values, no row, no rooms, no refresh.
    Ship() = default;
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // A new ship of row `id`: one room per cabin type, then a refresh. None, after one error line,
    // when the row, a level row or a stat the first refresh needs is missing. Cabin types that are
    // no room kind are skipped with an error line.
    static std::shared_ptr<Ship> Create(const std::string& id);

    bool Equals(const Ship& other) const { return UUID == other.UUID; }

    // The held row, re-read by its id once when it was not filled from the table (a read save);
    // none after an error line.
    const ShipConf* GetConf();

    // Recomputes every derived stat. False, after one error line, when a row or a required stat is
    // missing: the ship and its rooms then keep every value they had.
    bool RefreshParameters();
    // Turns the plain rooms of a read save back into their kinds (saved fields kept, level rows
    // re-read), then refreshes. A restored room of no known kind is dropped with an error line; a
    // missing level row leaves the rooms as they were.
    bool ReBuildRoom();

    // The lookups below read shipConf as it stands: it is filled by Create, GetConf and every refresh.
    // "minsa" of the first "upgradego" row of this grade and level; 0 when none matches.
    int32_t GetSailorNumNeed() const;
    // minsn x GetSailorNumNeed().
    int32_t GetRequirementSailor() const;
    // The first "upgradego" row, in table order, of that grade and level; none when none matches.
    static std::optional<UpgradegoConf> GetUpgradegoInfo(const std::string& rank, int32_t level);

    // One level up, with the hull repaired to the new maximum.
    void LvUp();
    // Puts the sailor of that UUID into the room, then refreshes the ship and the fleet.
    void AddSailor(const std::string& sailorUUID, Room& room, Ship& ship);
    // The first empty ancestor-equipment room receives "equip_" + id.
    void AddAncesterEquip(const std::string& id);

    // The first captain room and its sailor.
    std::string GetCaptain() const;
    std::shared_ptr<Sailor> GetCap() const;
    std::optional<Skill> GetSkill() const;
    std::string GetCapName() const;
    std::string GetCapIcon() const;
    // Battle test mode only.
    void SetTestSkill(const std::string& id);

    int32_t GetIndex() const { return index; }
    bool SailorNumIsTooLow() const { return sailorNum < sailorNeed; }
    bool HpIsNotEnough() const { return hp < maxHP; }
    // A room that needs a sailor and has none.
    bool ExistRoomNotHaveSailor() const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("speed", self.speed);
        v("armorNum", self.armorNum);
        v("hp", self.hp);
        v("maxHP", self.maxHP);
        v("sailorNeed", self.sailorNeed);
        v("sailorNum", self.sailorNum);
        v("maxSailorNum", self.maxSailorNum);
        v("storage", self.storage);
        v("totalCannonAtk", self.totalCannonAtk);
        v("cannaonGap", self.cannaonGap);
        v("cannonDist", self.cannonDist);
        v("cannonKillPer", self.cannonKillPer);
        v("fightAtk", self.fightAtk);
        v("attackNum", self.attackNum);
        v("lossPer", self.lossPer);
        v("fightUp", self.fightUp);
        v("cannonUp", self.cannonUp);
        v("hpPer", self.hpPer);
        v("fightDown", self.fightDown);
        v("cannonDown", self.cannonDown);
        v("location", self.location);
        v("index", self.index);
        v("shipConf", self.shipConf);
        v("lv", self.lv);
        v("rooms", self.rooms);
        v("UUID", self.UUID);
        v("EquipAddHp", self.EquipAddHp);
        v("ancesterEquipList", self.ancesterEquipList);
        v("testSkill", self.testSkill);
    }

private:
    RoomPtr FirstRoom(RoomTypeId kind) const;
};

using ShipPtr = std::shared_ptr<Ship>;
