/*
 * Builds a ship from its table row and derives its stats from rooms, level, items, crew and
 * research. RefreshParameters is the centre: it works on cloned rooms and local totals, and stores
 * them after the last step that can fail. It reads hp and EquipAddHp as well as writing them, so
 * those two carry state from one refresh to the next. Changes to the level or to a room's sailor
 * or item are followed by a refresh. Rooms read from a save pass through ReBuildRoom first,
 * because the refresh picks up stats by each room's concrete class.
 */
#include "data/fleet/Ship.h"

#include <algorithm>
#include <cmath>

#include "data/player/SchoolScience.h"
#include "data/player/UserData.h"
#include "data/fleet/AncestorEquipRoom.h"
#include "data/fleet/Cannonroom.h"
#include "data/fleet/Captain.h"
#include "data/fleet/CheckedInt.h"
#include "data/fleet/Desk.h"
#include "data/fleet/Engineroom.h"
#include "data/fleet/Figurehead.h"
#include "data/fleet/FleetHooks.h"
#include "data/fleet/Kitchen.h"
#include "data/fleet/RoomBuilder.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Trainingroom.h"
#include "data/fleet/Warehouse.h"
#include "data/fleet/Warroom.h"
#include "data/rows/story/GirlConf.h"
#include "engine/core/Log.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/UniqueNumber.h"
#include "world/DataComputeUtil.h"

namespace {

float T(TechEffectType type) { return SchoolScience::GetTechEffect(type); }

// Null when the object is not of that class, whatever its roomTypeId says, so callers test the
// result before reading it. The plain rooms of a read save give null here until ReBuildRoom has
// run.
template <class Kind> const Kind* As(const RoomPtr& room) { return dynamic_cast<const Kind*>(room.get()); }


// The first "upgradego" row whose "rank" and "shiplv" texts match, in table order.
const rows::Json* FindUpgradegoRow(const JsonDataManager::Table& table, const std::string& rank, int32_t level) {
    if (!table || !table->is_object()) return nullptr;
    // Levels are compared as text, so a cell "05" does not match level 5.
    const std::string lvText = std::to_string(level);
    for (const auto& [key, row] : table->items()) {
        if (!row.is_object()) continue;
        auto r = row.find("rank");
        auto l = row.find("shiplv");
        if (r == row.end() || l == row.end() || !r->is_string() || !l->is_string()) continue;
        // The pointer leads into the table, so a caller keeps its table handle in scope while it
        // reads the row.
        if (r->get_ref<const std::string&>() == rank && l->get_ref<const std::string&>() == lvText) return &row;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Ship> Ship::Create(const std::string& id) {
    auto conf = ShipConf::ById(id);
    if (!conf) return nullptr;
    auto ship = std::make_shared<Ship>();
    ship->shipConf = std::move(*conf);
    ship->UUID = UniqueNumber::UniqueGuidNumber();
    for (const std::string& entry : rows::SplitComma(ship->shipConf.cabintype)) {
        auto code = rows::ReadInt(entry);
        // The number must print back to the same text, so "07" is refused even where 7 is a room
        // kind.
        if (!code || !IsRoomKind(*code) || std::to_string(*code) != entry) {
            rows::ReportError(rows::ErrorLine(ShipConf::kTable, id, "cabintype",
                                              "\"" + rows::CutCell(entry) + "\" is no room kind, skipped"));
            continue;
        }
        RoomPtr room = RoomBuilder::Build(entry, *ship);
        if (!room) return nullptr;  // its level row has said why
        ship->rooms.push_back(std::move(room));
    }
    // hp still holds -1 here, so this first refresh also fills the hull to its maximum.
    if (!ship->RefreshParameters()) return nullptr;
    return ship;
}

const ShipConf* Ship::GetConf() {
    if (shipConf.isDeal) return &shipConf;
    // Reading into a fresh object leaves the held row intact when the read fails.
    ShipConf fresh;
    if (!fresh.InitShipConf(shipConf.id)) return nullptr;
    shipConf = std::move(fresh);
    return &shipConf;
}

std::optional<UpgradegoConf> Ship::GetUpgradegoInfo(const std::string& rank, int32_t level) {
    auto table = JsonDataManager::getData(UpgradegoConf::kTable);
    const rows::Json* row = FindUpgradegoRow(table, rank, level);
    if (!row) return std::nullopt;
    return UpgradegoConf::ByRow(*row);
}

int32_t Ship::GetSailorNumNeed() const {
    auto table = JsonDataManager::getData(UpgradegoConf::kTable);
    const rows::Json* row = FindUpgradegoRow(table, shipConf.rank, lv);
    if (!row) return 0;
    rows::RowReader r(UpgradegoConf::kTable, *row);
    int32_t minsa = 0;
    r.Int("minsa", minsa);
    return minsa;
}

int32_t Ship::GetRequirementSailor() const {
    // Multiplying in double avoids an integer overflow before Trunc narrows the product to int32.
    return fleetnum::Trunc<int32_t>(static_cast<double>(shipConf.minsn) * GetSailorNumNeed(),
                                    "ship " + shipConf.id + " crew need");
}

bool Ship::RefreshParameters() {
    const ShipConf* conf = GetConf();
    if (!conf) return false;
    const bool testMode = FleetHooks::BattleTestMode();

    // Every room on a copy; the copies are kept only if the whole ship computes. A room still
    // naming a sailor who was let go (roomType none) drops the name first, so this refresh already
    // counts the room without them.
    std::vector<RoomPtr> built;
    built.reserve(rooms.size());
    for (const RoomPtr& room : rooms) {
        RoomPtr copy = room->Clone();
        if (!copy->sailorId.empty() && Grid::userData) {
            auto sailor = Grid::userData->GetSailorByUUID(copy->sailorId);
            // The name is dropped only for a sailor who is found and has no room; one who is not
            // found stays named.
            if (sailor && sailor->roomType == RoomTypeId::none) copy->sailorId.clear();
        }
        if (!DataComputeUtil::BuildRoom(copy.get(), *this)) return false;
        built.push_back(std::move(copy));
    }

    // The stats rebuilt from zero; the others keep their values until a room sets them.
    int64_t nFightAtk = 0, nMaxHP = 0, nStorage = 0, nCannonAtk = 0, nMaxSailor = 0;
    float nHpPer = 0, nFightDown = 0, nFightUp = 0, nCannonUp = 0, nCannonDown = 0;
    std::vector<EquipPtr> nAncestors;
    int16_t nSpeed = speed;
    int32_t nCannonDist = cannonDist;
    float nGap = cannaonGap, nKillPer = cannonKillPer, nLossPer = lossPer;
    float CF = 0, CC = 0, HC = 0, HF = 0;
    int32_t DH = 0, DA = 0;
    float crewFight = 0;
    int32_t crewRooms = 0;

    // Where a kind occurs twice, "set" means the last room wins.
    for (const RoomPtr& room : built) {
        switch (room->roomTypeId) {
            case RoomTypeId::captain:
                if (auto* c = As<Captain>(room)) CF = c->fightAtkAdd, CC = c->cannonAtkAdd;
                break;
            case RoomTypeId::warehouse:
                if (auto* w = As<Warehouse>(room))
                    nStorage = fleetnum::SatAdd(nStorage, w->GetStorage(), "ship storage");
                break;
            case RoomTypeId::engineroom:
                if (auto* e = As<Engineroom>(room)) nSpeed = fleetnum::Trunc<int16_t>(e->speed, "ship speed");
                break;
            case RoomTypeId::cannonroom:
                // A cannon room counts only with both a gun and a sailor. Without either it adds
                // no attack, and range, interval and kill share are not taken from it.
                if (auto* c = As<Cannonroom>(room); c && c->equip && !c->sailorId.empty()) {
                    float rog = 0, gap = 0, kill = 0;
                    if (!DataComputeUtil::RequiredStat(*c->equip, "c_rog", rog) ||
                        !DataComputeUtil::RequiredStat(*c->equip, "c_sp", gap) ||
                        !DataComputeUtil::RequiredStat(*c->equip, "k_per", kill))
                        return false;
                    nCannonDist = fleetnum::Trunc<int32_t>(rog, "cannon range");
                    nGap = std::trunc(gap);
                    nKillPer = kill;
                    // Attack adds up over the manned cannon rooms, so 100 and 150 give 250, while
                    // the three values above are overwritten by each further room.
                    nCannonAtk = fleetnum::SatAdd(nCannonAtk, fleetnum::Trunc<int64_t>(c->cannonAtk, "cannon attack"),
                                                  "ship cannon attack");
                }
                break;
            case RoomTypeId::kitchen:
                if (auto* k = As<Kitchen>(room)) nLossPer = k->lossPer;
                break;
            case RoomTypeId::warroom:
                if (auto* w = As<Warroom>(room)) nFightDown += w->fightDown, nCannonDown += w->cannonDown;
                break;
            case RoomTypeId::trainingroom:
                if (auto* t = As<Trainingroom>(room))
                    nFightUp += t->fightUp, nCannonUp += t->cannonUp, nHpPer += t->hpPer;
                break;
            case RoomTypeId::figurehead:
                if (auto* f = As<Figurehead>(room)) HC = f->h_can_atk, HF = f->h_fgt_atk;
                break;
            case RoomTypeId::desk:
                if (auto* d = As<Desk>(room)) DH = d->deskHp, DA = d->deskArmor;
                break;
            case RoomTypeId::ancestorEquip:
                if (As<AncestorEquipRoom>(room) && room->equip) {
                    const EquipConf* ec = room->equip->GetConf();
                    // An item with no row or an empty m_type stays in its room but is left out of
                    // the ship's list.
                    if (ec && !ec->m_type.empty()) nAncestors.push_back(room->equip);
                }
                break;
            case RoomTypeId::sailorroom:
                if (auto* s = As<Sailorroom>(room)) {
                    nMaxSailor = fleetnum::SatAdd(nMaxSailor, s->maxsa, "ship crew capacity");
                    crewFight += s->fightAtk;
                    ++crewRooms;
                }
                break;
            default:
                break;
        }
    }
    // Melee attack is averaged over the crew rooms while capacity is summed: two rooms with 50 and
    // 61 attack and 100 crew each give 56, rounded up from 55.5, and a capacity of 200. The test
    // also keeps a ship without crew rooms from dividing by zero.
    if (crewRooms > 0)
        nFightAtk = fleetnum::Ceil<int64_t>(crewFight / static_cast<float>(crewRooms), "ship melee attack");
    // In battle test mode a ship without melee attack starts from 10, before the factors below are
    // applied.
    if (testMode && nFightAtk <= 0) nFightAtk = 10;

    // Hull maximum, the desk's share apart.
    const auto upTable = JsonDataManager::getData(UpgradegoConf::kTable);
    const rows::Json* upRow = FindUpgradegoRow(upTable, conf->rank, lv);
    if (!upRow) {
        rows::ReportError(rows::ErrorLine(
            UpgradegoConf::kTable, "", "",
            "no row of rank \"" + conf->rank + "\" and level " + std::to_string(lv) + " (ship " + conf->id + ")"));
        return false;
    }
    auto U = UpgradegoConf::ByRow(*upRow);
    if (!U) return false;
    const float T6 = T(TechEffectType::hp);
    // The desk's share is truncated on its own, because the hull points below are credited with
    // exactly this amount. With a factor of 1.1, a base of 105 and a desk of 15, the maximum is
    // 115 + 16 = 131, where a single product would give 132.
    const int64_t deskHull = fleetnum::Trunc<int64_t>(T6 * static_cast<float>(DH), "desk hull");
    nMaxHP = fleetnum::SatAdd(fleetnum::Trunc<int64_t>(T6 * (conf->edc + U->edc), "ship hull"), deskHull, "ship hull");

    // Hull points: a desk item repairs by its bonus once; taking it off only lowers the maximum.
    const int64_t M = nMaxHP;
    int64_t nHp = hp;
    int32_t nEquipAddHp = EquipAddHp;
    if (DH == 0) {
        // Clearing the credit makes the next desk item count as new. Current points are merely
        // capped: when the maximum falls from 1100 to 1000, 1050 points become 1000 and 700 stay
        // 700.
        nEquipAddHp = 0;
        nHp = nHp == -1 ? M : std::min(M, nHp);
    } else if (nHp == -1) {
        nHp = M;
    } else if (nEquipAddHp == 0) {
        // First credit for this desk: at factor 1 and a bonus of 100, 600 points become 700.
        // Storing the bonus in nEquipAddHp keeps the next refresh from adding it again.
        nHp = fleetnum::SatAdd(nHp, deskHull, "ship hp");
        nEquipAddHp = DH;
        nHp = std::min(M, nHp);
    } else if (nEquipAddHp == DH) {
        nHp = std::min(M, nHp);
    } else {
        // A changed desk bonus moves the hull by the difference alone: going from 100 to 40 at
        // factor 1 takes 60 points.
        float change = T6 * static_cast<float>(static_cast<int64_t>(DH) - nEquipAddHp);
        nHp = fleetnum::SatAdd(nHp, fleetnum::Trunc<int64_t>(change, "desk hull change"), "ship hp");
        nEquipAddHp = DH;
        // Team::Update sinks a ship at 0 points or fewer, so a weaker desk item leaves at least 1:
        // 50 points less 60 would be -10.
        if (nHp <= 0) nHp = 1;
        nHp = std::min(M, nHp);
    }

    // Armour and supply saving.
    const float armourSum = static_cast<float>(static_cast<int64_t>(conf->amr) + DA + U->amr);
    const int32_t nArmor = fleetnum::Trunc<int32_t>(T(TechEffectType::amor) * armourSum, "ship armour");
    nLossPer = nLossPer * T(TechEffectType::lossPer);

    // Melee, then the girls' bonus: the factor product in single precision, the rest in double.
    const float meleeFactor = (HF + 1) * (CF + 1) * T(TechEffectType::fightAtk) - 1;
    nFightAtk = fleetnum::Trunc<int64_t>((static_cast<double>(meleeFactor) * 0.6 + 1) * static_cast<double>(nFightAtk),
                                         "ship melee attack");
    const float G3 = GirlConf::JudgeInfatuationEffect("3");
    nFightAtk = fleetnum::Ceil<int32_t>((G3 + 1) * static_cast<float>(nFightAtk), "ship melee attack");

    // Cannon, then the girls' bonus.
    const float cannonBase = T(TechEffectType::cannonAtk) * ((HC + 1) * ((CC + 1) * static_cast<float>(nCannonAtk)));
    nCannonAtk = fleetnum::Trunc<int64_t>(cannonBase, "ship cannon attack");
    const float G4 = GirlConf::JudgeInfatuationEffect("4");
    nCannonAtk = fleetnum::Ceil<int32_t>((G4 + 1) * static_cast<float>(nCannonAtk), "ship cannon attack");

    // Defence and training factors; cannonUp and hpPer get no research factor.
    nFightDown *= T(TechEffectType::fightDown);
    nCannonDown *= T(TechEffectType::cannonDown);
    nFightUp *= T(TechEffectType::fightUp);

    // The strength shown to the player.
    int64_t nAttack = fleetnum::SatAdd(nHp, sailorNum, "ship strength");
    // Both attacks were brought to int32 range above, so these products fit int64 before SatAdd
    // sees them: 474 × 2147483647 is about 1.0e12.
    nAttack = fleetnum::SatAdd(nAttack, 474 * nFightAtk, "ship strength");
    nAttack = fleetnum::SatAdd(nAttack, 79 * nCannonAtk, "ship strength");

    // Everything computed: keep it.
    for (size_t i = 0; i < rooms.size(); ++i) rooms[i]->Assign(*built[i]);
    speed = nSpeed;
    armorNum = nArmor;
    hp = nHp;
    maxHP = nMaxHP;
    maxSailorNum = nMaxSailor;
    storage = nStorage;
    totalCannonAtk = nCannonAtk;
    cannaonGap = nGap;
    cannonDist = nCannonDist;
    cannonKillPer = nKillPer;
    fightAtk = nFightAtk;
    attackNum = nAttack;
    lossPer = nLossPer;
    fightUp = nFightUp;
    cannonUp = nCannonUp;
    hpPer = nHpPer;
    fightDown = nFightDown;
    cannonDown = nCannonDown;
    EquipAddHp = nEquipAddHp;
    ancesterEquipList = std::move(nAncestors);
    // GetConf at the top has filled the shipConf that this lookup reads.
    sailorNeed = GetRequirementSailor();
    return true;
}

bool Ship::ReBuildRoom() {
    const ShipConf* conf = GetConf();
    if (!conf) return false;
    std::vector<RoomPtr> rebuilt;
    rebuilt.reserve(rooms.size());
    for (const RoomPtr& saved : rooms) {
        // A saved room knows its kind only as a number, so an object of the matching class is made
        // to receive its data.
        RoomPtr room = RoomBuilder::New(saved->roomTypeId, *conf);
        if (!room) {
            tLog::LogError("ship " + UUID + " (" + conf->id + "): a saved room of kind " +
                               std::to_string(static_cast<int32_t>(saved->roomTypeId)) + " is no room kind, dropped",
                           "");
            continue;
        }
        // The saved base fields, the saved item included, replace the starting ones.
        static_cast<Room&>(*room) = *saved;
        // The copy through Room& brings over base fields alone, so the level row has to fill the
        // kind's own fields, such as maxsa in a crew room. It must come after the copy, which
        // supplies the saved lv.
        if (!room->InitLv(room->lv)) return false;
        rebuilt.push_back(std::move(room));
    }
    // The list is swapped in once each kept room has its level row. If the refresh then fails, the
    // rebuilt rooms stay in place.
    rooms = std::move(rebuilt);
    return RefreshParameters();
}

void Ship::LvUp() {
    ++lv;
    RefreshParameters();
    // The first refresh finds the maximum of the new level; the second is needed because attackNum
    // includes hp and must count the repaired hull.
    hp = maxHP;
    RefreshParameters();
}

void Ship::AddSailor(const std::string& sailorUUID, Room& room, Ship&) {
    auto sailor = Grid::userData ? Grid::userData->GetSailorByUUID(sailorUUID) : nullptr;
    if (!sailor) {
        tLog::LogError("Ship::AddSailor: no sailor " + sailorUUID, "");
        return;
    }
    // Set before the refresh, because RefreshParameters clears the name of a sailor whose roomType
    // is none.
    sailor->roomType = room.roomTypeId;
    room.sailorId = sailorUUID;
    RefreshParameters();
    // Fleet totals are sums of ship stats, so they follow the ship's refresh; true also runs the
    // game-over test.
    Grid::userData->team.UpdateData(true);
}

void Ship::AddAncesterEquip(const std::string& id) {
    for (const RoomPtr& room : rooms) {
        // Occupied rooms are passed over, so when none is empty the call changes nothing.
        if (room->roomTypeId != RoomTypeId::ancestorEquip || room->equip) continue;
        room->equip = std::make_shared<Equip>("equip_" + id);
        RefreshParameters();
        return;
    }
}

RoomPtr Ship::FirstRoom(RoomTypeId kind) const {
    for (const RoomPtr& room : rooms)
        if (room->roomTypeId == kind) return room;
    return nullptr;
}

std::string Ship::GetCaptain() const {
    RoomPtr room = FirstRoom(RoomTypeId::captain);
    // An empty string covers both a ship without a captain room and a captain room with nobody in
    // it; GetCap turns either into null.
    return room ? room->sailorId : std::string();
}

std::shared_ptr<Sailor> Ship::GetCap() const {
    std::string id = GetCaptain();
    if (id.empty() || !Grid::userData) return nullptr;
    return Grid::userData->GetSailorByUUID(id);
}

std::optional<Skill> Ship::GetSkill() const {
    // Test mode bypasses the captain, so the answer is what SetTestSkill stored, or none if
    // nothing was set.
    if (FleetHooks::BattleTestMode()) return testSkill;
    auto cap = GetCap();
    if (!cap) return std::nullopt;
    return cap->sailorConf.skill;
}

std::string Ship::GetCapName() const {
    if (FleetHooks::BattleTestMode()) return "测试船长";
    auto cap = GetCap();
    return cap ? cap->sailorConf.name : std::string();
}

std::string Ship::GetCapIcon() const {
    // Unlike GetCapName, this looks up the real captain in test mode too.
    auto cap = GetCap();
    return cap ? cap->sailorConf.icon : std::string();
}

void Ship::SetTestSkill(const std::string& id) {
    if (!FleetHooks::BattleTestMode()) {
        eng::Log::Warning("非测试模式下，不能进行此操作");
        return;
    }
    testSkill = Skill::ById(id);
}

bool Ship::ExistRoomNotHaveSailor() const {
    for (const RoomPtr& room : rooms) {
        int32_t kind = static_cast<int32_t>(room->roomTypeId);
        // A kind in Global::RoomTypeIdList works without a sailor; a kind missing from that list
        // is treated as one that must be manned.
        bool needsNone = std::find(Global::RoomTypeIdList.begin(), Global::RoomTypeIdList.end(), kind) !=
                         Global::RoomTypeIdList.end();
        if (!needsNone && room->sailorId.empty()) return true;
    }
    return false;
}
