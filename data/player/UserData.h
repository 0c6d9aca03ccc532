#pragma once
// The player state, one live instance in Grid.userData. So far it holds what the fleet model needs
// (the fleet, the bags of ships, sailors and equipment, research and captain skills), in the order
// the save writes them, and the sign-in's game-service id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/CharacterSkill.h"
#include "data/player/SchoolScience.h"
#include "data/fleet/Equip.h"
#include "data/fleet/Sailor.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"

class UserData {
public:
    // Saved, in this relative order.
    std::vector<ShipPtr> shipBag;  // ships not in the fleet, in order of arrival
    Team team;
    std::vector<SailorPtr> sailorBag;  // every sailor hired, placed or not
    std::vector<EquipPtr> equipBag;    // items not fitted to a room
    SchoolScience schoolScience;
    CharacterSkill characterSkill;

    // Takes the device's game-service id when the state holds none.
    void ChangeGamecenterId();

    // ==== bags of ships, sailors, equipment and cards (UserDataBags.cpp) ====
    // ---- ship bag ----
    // A new ship of row `id` into the bag (none, after an error line, when the bag holds 16 or the
    // row cannot be built); with toTeam it then joins the fleet.
    ShipPtr AddShipToShipBag(const std::string& id, bool toTeam, bool noshow);
    // Appends when the bag holds fewer than 16.
    bool AddShipToShipBag(const ShipPtr& ship);
    // -1 appends, any other index inserts there; no limit.
    void ForceAddShipToShipBag(const ShipPtr& ship, int32_t index);
    ShipPtr GetShipFromShipBag(const std::string& UUID) const;
    void DeleteShipFromShipBag(const std::string& UUID);
    bool JudgeShipBagNotFull() const;

    // ---- sailors ----
    SailorPtr GetSailorByUUID(const std::string& UUID) const;
    // The sailor's level, 0 for nobody.
    int32_t GetSailorLv(const std::string& UUID) const;
    void AddSailorToRoom(const std::string& sailorId, Ship& ship, Room& room);
    // Takes the sailor out of its fleet room; nothing for a sailor without a room or nobody.
    void RemoveSailorFromRoom(const std::string& sailorUUID);

    // ---- equipment ----
    void AddEquip(const std::string& id);
    // ==== end of bags ====

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("shipBag", self.shipBag);
        v("team", self.team);
        v("sailorBag", self.sailorBag);
        v("equipBag", self.equipBag);
        v("schoolScience", self.schoolScience);
        v("characterSkill", self.characterSkill);
    }
};
