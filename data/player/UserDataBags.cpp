// Bags of ships, sailors, equipment and cards.
#include "data/player/UserData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"

ShipPtr UserData::AddShipToShipBag(const std::string& id, bool toTeam, bool noshow) {
    if (!JudgeShipBagNotFull()) {
        tLog::LogError("太多船啦！！！！", "");
        return nullptr;
    }
    ShipPtr ship = Ship::Create(id);
    if (!ship) return nullptr;
    shipBag.push_back(ship);
    if (!noshow) PopBox::GetInstance()->PopMessage("15", id, 1);
    if (toTeam) team.AddShipFromShipBag(ship->UUID, -1);
    return ship;
}

bool UserData::AddShipToShipBag(const ShipPtr& ship) {
    if (!ship || !JudgeShipBagNotFull()) return false;
    shipBag.push_back(ship);
    return true;
}

void UserData::ForceAddShipToShipBag(const ShipPtr& ship, int32_t index) {
    if (!ship) return;
    if (index < 0 || static_cast<size_t>(index) >= shipBag.size()) {
        shipBag.push_back(ship);
        return;
    }
    shipBag.insert(shipBag.begin() + index, ship);
}

ShipPtr UserData::GetShipFromShipBag(const std::string& UUID) const {
    for (const ShipPtr& ship : shipBag)
        if (ship->UUID == UUID) return ship;
    return nullptr;
}

void UserData::DeleteShipFromShipBag(const std::string& UUID) {
    auto it = std::find_if(shipBag.begin(), shipBag.end(), [&](const ShipPtr& s) { return s->UUID == UUID; });
    if (it != shipBag.end()) shipBag.erase(it);
}

bool UserData::JudgeShipBagNotFull() const { return shipBag.size() < static_cast<size_t>(Global::shipBagSpace); }

SailorPtr UserData::GetSailorByUUID(const std::string& UUID) const {
    if (UUID.empty()) return nullptr;
    for (const SailorPtr& sailor : sailorBag)
        if (sailor->UUID == UUID) return sailor;
    return nullptr;
}

int32_t UserData::GetSailorLv(const std::string& UUID) const {
    auto sailor = GetSailorByUUID(UUID);
    return sailor ? sailor->lv : 0;
}

void UserData::AddSailorToRoom(const std::string& sailorId, Ship& ship, Room& room) {
    ship.AddSailor(sailorId, room, ship);
}

void UserData::RemoveSailorFromRoom(const std::string& sailorUUID) {
    auto sailor = GetSailorByUUID(sailorUUID);
    if (!sailor || sailor->roomType == RoomTypeId::none) return;
    int32_t at = sailor->GetShipIndex();
    // A sailor with a room kind but in no fleet ship only loses the kind.
    if (at >= 0) {
        for (const RoomPtr& room : team.ships[static_cast<size_t>(at)]->rooms) {
            if (room->sailorId != sailorUUID) continue;
            room->sailorId.clear();
            break;
        }
        team.UpdateData(true);
    }
    sailor->roomType = RoomTypeId::none;
}

void UserData::AddEquip(const std::string& id) { equipBag.push_back(std::make_shared<Equip>(id)); }
