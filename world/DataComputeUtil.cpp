/*
 * Turns level values, equipment and sailors into the derived numbers of a ship's rooms, and
 * measures the fleet's free hold. BuildRoom picks a builder by room type; the builders for manned
 * rooms look up the sailor, read a sail skill, add the bonuses of that sailor's room skill and
 * scale the room's own values with them. A room with nobody in it is a normal result and gives
 * true, while false means that a needed value could not be read.
 */
#include "world/DataComputeUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/player/UserData.h"
#include "data/fleet/AncestorEquipRoom.h"
#include "data/fleet/Cannonroom.h"
#include "data/fleet/Captain.h"
#include "data/fleet/CheckedInt.h"
#include "data/fleet/Desk.h"
#include "data/fleet/Engineroom.h"
#include "data/fleet/Figurehead.h"
#include "data/fleet/Kitchen.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Trainingroom.h"
#include "data/fleet/Warroom.h"
#include "shell/core/Grid.h"

// Precision: a step written below with doubles is formed in double from the stored floats and kept
// as a float; every other step stays in single precision. The tuned stats depend on both.
namespace {

// The room's sailor; a UUID that names nobody is cleared from the room.
SailorPtr TakeSailor(Room& room) {
    // With no player state nobody can be looked up, so the room counts as empty but keeps its
    // UUID; it is cleared only after a real lookup fails.
    if (room.sailorId.empty() || !Grid::userData) return nullptr;
    auto sailor = Grid::userData->GetSailorByUUID(room.sailorId);
    if (!sailor) room.sailorId.clear();
    return sailor;
}

// On false, out keeps what it held, so callers that zeroed the field first still have 0 there.
bool SailSkill(const Sailor& s, const char* type, float& out) {
    auto v = s.TryGetSailSkill(type);
    if (!v) return false;
    out = static_cast<float>(*v);
    return true;
}

// The room's A(key): the value under key in the room skill of its sailor, already looked up.
float AutoAdd(const Sailor& s, const char* key) {
    // A missing skill or key adds 0, which leaves the (1 + bonus) factors below at 1.
    if (!s.sailorConf.autoskill) return 0;
    const auto& status = s.sailorConf.autoskill->status;
    auto it = status.find(key);
    return it == status.end() ? 0.0f : it->second;
}

// A per-level factor times the sailor's level plus a flat bonus, from the sailor's room skill.
float LevelBonus(const Sailor& s, const char* perLevel, const char* flat) {
    // With 0.01 per level, level 20 and a flat 0.1 this gives 0.3, a bonus of 30 percent.
    return AutoAdd(s, perLevel) * static_cast<float>(s.lv) + AutoAdd(s, flat);
}


// The bonuses are zeroed before the sailor is looked up, so a captain who has left takes them
// along.
bool BuildCaptain(Captain& c) {
    c.fightAtkAdd = c.cannonAtkAdd = c.lp = c.sa = c.fp = c.kl = 0;
    auto s = TakeSailor(c);
    if (!s) return true;
    if (!SailSkill(*s, "lp", c.lp) || !SailSkill(*s, "sa", c.sa) || !SailSkill(*s, "fp", c.fp) ||
        !SailSkill(*s, "kl", c.kl))
        return false;
    // The skill factor runs from 0.4 at skill 0 to 1 at 300. With lp 150, cratk 100 and a room
    // skill "9" of 0.1: 0.7 x 100 = 70, then x 1.1 = 77.
    c.fightAtkAdd = static_cast<float>((static_cast<double>(c.lp) * 0.6 / 300 + 0.4) * static_cast<double>(c.cratk));
    c.fightAtkAdd = c.fightAtkAdd * (1 + AutoAdd(*s, "9"));
    c.cannonAtkAdd = static_cast<float>((static_cast<double>(c.fp) * 0.6 / 300 + 0.4) * static_cast<double>(c.ccatk));
    c.cannonAtkAdd = c.cannonAtkAdd * (1 + AutoAdd(*s, "10"));
    return true;
}

bool BuildSailorroom(Sailorroom& r, const Ship& ship) {
    r.fightAtk = r.fightAdd = r.fightSkill = r.fightUIAdd = 0;
    auto s = TakeSailor(r);
    if (!s) return true;
    r.fightAdd = LevelBonus(*s, "1", "2");
    if (!SailSkill(*s, "lp", r.fightSkill)) return false;
    // With 100 crew, rmatk 0, skill 150 and fightAdd 0.5: g = 0.1, h = 1.3 and crew = 10, so
    // fightAtk = 0.9 x 10 x 1.3 = 11.7 and fightUIAdd = 0.13.
    float g = static_cast<float>(static_cast<double>(r.fightSkill) * 0.2 / 300);
    float h = static_cast<float>(static_cast<double>(r.fightAdd) * 0.6 + 1);
    double crew = static_cast<double>(ship.sailorNum) * 0.1 * (static_cast<double>(r.rmatk) + 1);
    r.fightAtk = static_cast<float>((static_cast<double>(g) + 0.8) * crew * static_cast<double>(h));
    r.fightUIAdd = static_cast<float>(static_cast<double>(g) * static_cast<double>(h));
    return true;
}

bool BuildEngineroom(Engineroom& e, const Ship& ship) {
    // The base speed, which stands when the room has no equipment or no sailor, or when a later
    // read fails.
    e.speed = 3.0f;
    e.sailSkill = e.speedAdd = 0;
    if (!e.equip) return true;
    auto s = TakeSailor(e);
    if (!s) return true;
    e.speedAdd = LevelBonus(*s, "3", "4");
    if (!SailSkill(*s, "sa", e.sailSkill)) return false;
    float esp = 0;
    if (!DataComputeUtil::RequiredStat(*e.equip, "e_sp", esp)) return false;
    // A ship that needs no crew (no level row, or a crew factor of 0) counts as fully crewed.
    int32_t need = ship.GetRequirementSailor();
    // Testing need first also keeps the division from meeting 0. Crew beyond the requirement
    // brings no extra speed, as the ratio stops at 1.
    float r = need <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(ship.sailorNum) / static_cast<float>(need));
    // With half the crew, no bonuses, skill 150 and e_sp 10: 0.5 x 1.4 x 0.8 x 10 + 0.5 = 6.1. The
    // 0.5 is added last, so no factor scales it.
    e.speed = static_cast<float>(static_cast<double>(r) * 1.4 * (static_cast<double>(e.speedAdd) + 1) *
                                     ((static_cast<double>(e.sailSkill) / 300) * 0.4 + 0.6) * static_cast<double>(esp) *
                                     (static_cast<double>(e.rsp) + 1) +
                                 0.5);
    return true;
}

bool BuildCannonroom(Cannonroom& c) {
    c.cannonAtk = c.cannonAdd = c.cannonSkill = 0;
    if (!c.equip) return true;
    auto s = TakeSailor(c);
    if (!s) return true;
    c.cannonAdd = LevelBonus(*s, "5", "6");
    if (!SailSkill(*s, "fp", c.cannonSkill)) return false;
    float atk = 0;
    if (!DataComputeUtil::RequiredStat(*c.equip, "c_atk", atk)) return false;
    // The item's attack loses its fraction before any factor applies. With c_atk 50.9, rcatk 0.1,
    // skill 150 and cannonAdd 0.2: 1.1 x 50 x 0.9 = 49.5, then x 1.2 = 59.4. The skill factor here
    // reaches 1.4 at 300, not 1.
    c.cannonAtk = (c.cannonAdd + 1) * ((c.rcatk + 1) * std::trunc(atk) * (c.cannonSkill / 300.0f + 0.4f));
    c.cannonUIAdd = c.cannonSkill / 300.0f * (c.cannonAdd + 1);
    return true;
}

bool BuildKitchen(Kitchen& k) {
    auto s = TakeSailor(k);
    if (!s) {
        k.skillAdd = k.sailSkill = k.lossPer = 0;
        return true;
    }
    k.skillAdd = LevelBonus(*s, "7", "8");
    if (!SailSkill(*s, "kl", k.sailSkill)) return false;
    // With skill 150, consume 0.2 and skillAdd 0.5: 0.75 x 0.2 x 1.5 = 0.225.
    k.lossPer = static_cast<float>(((static_cast<double>(k.sailSkill) / 300) * 0.5 + 0.5) *
                                   static_cast<double>(k.consume) * (static_cast<double>(k.skillAdd) + 1));
    return true;
}

bool BuildWarroom(Warroom& w) {
    w.sailSkill = w.fightDown = w.cannonDown = 0;
    auto s = TakeSailor(w);
    if (!s) return true;
    if (!SailSkill(*s, "kl", w.sailSkill)) return false;
    double L = s->lv;
    float o = static_cast<float>((static_cast<double>(w.sailSkill) / 300) * 0.5 + 0.5);
    double a15 = AutoAdd(*s, "15"), a16 = AutoAdd(*s, "16");
    double a17 = AutoAdd(*s, "17"), a18 = AutoAdd(*s, "18");
    // Keys "15" and "17" count per level, "16" and "18" are flat. At level 10 with 0.01 and 0.1,
    // skill 150 and rtdef 0.1: 1.2 x 0.75 x 0.1 = 0.09.
    w.fightDown = static_cast<float>((1 + a15 * L + a16) * static_cast<double>(o) * static_cast<double>(w.rtdef));
    w.cannonDown = static_cast<float>((1 + a17 * L + a18) * static_cast<double>(o) * static_cast<double>(w.rcdef));
    return true;
}

bool BuildTrainingroom(Trainingroom& t) {
    // canSkillAdd is left as it was: the panel keeps showing the last gunner's bonus.
    t.fightUp = t.hpPer = t.cannonUp = t.skillAdd = t.sailSkill = 0;
    auto s = TakeSailor(t);
    if (!s) return true;
    t.skillAdd = LevelBonus(*s, "19", "20");
    if (!SailSkill(*s, "lp", t.sailSkill)) return false;
    // Rounded to float before it is widened again, so all three results below share the same
    // single-precision factor, such as 0.75 at skill 150.
    double l = static_cast<float>((static_cast<double>(t.sailSkill) / 300) * 0.5 + 0.5);
    t.fightUp = static_cast<float>(l * static_cast<double>(t.rtatk) * (static_cast<double>(t.skillAdd) + 1));
    // Only the sailor's skill scales hpPer; the room-skill bonus does not enter it.
    t.hpPer = static_cast<float>(l * static_cast<double>(t.rtcatk));
    t.canSkillAdd = LevelBonus(*s, "21", "22");
    // The cannon factor scales with "rtatk" like the melee one.
    t.cannonUp = static_cast<float>(l * static_cast<double>(t.rtatk) * (static_cast<double>(t.canSkillAdd) + 1));
    return true;
}

// An item-only room's optional stats; false only when the item's row cannot be read.
template <class Apply> bool WithItemStats(Room& room, Apply apply) {
    // An item with an empty UUID counts as no item: apply is not run, and the zeros set by the
    // caller stay.
    if (!room.equip || room.equip->UUID.empty()) return true;
    const EquipConf* conf = room.equip->GetConf();
    if (!conf) return false;
    apply(conf->e_status);
    return true;
}

// Both stats are optional, so an item without one leaves it at 0 and the build still succeeds.
bool BuildFigurehead(Figurehead& f) {
    f.h_can_atk = f.h_fgt_atk = 0;
    return WithItemStats(f, [&](const rows::Dict<float>& st) {
        if (auto it = st.find("h_can_atk"); it != st.end()) f.h_can_atk = it->second;
        if (auto it = st.find("h_fgt_atk"); it != st.end()) f.h_fgt_atk = it->second;
    });
}

bool BuildDesk(Desk& d) {
    d.deskArmor = d.deskHp = 0;
    return WithItemStats(d, [&](const rows::Dict<float>& st) {
        if (auto it = st.find("e_arm"); it != st.end())
            d.deskArmor = fleetnum::Trunc<int32_t>(it->second, "desk e_arm");
        if (auto it = st.find("e_edc"); it != st.end()) d.deskHp = fleetnum::Trunc<int32_t>(it->second, "desk e_edc");
    });
}

template <class Kind, class Build> bool As(Room* room, Build build) {
    // A plain room (a save not yet rebuilt) has no kind values to compute.
    auto* kind = dynamic_cast<Kind*>(room);
    // A room whose class does not match its roomTypeId is left untouched and reported as a
    // success.
    return kind ? build(*kind) : true;
}

}  // namespace

// The sailors' room and the engine room read the ship's crew count, so ship.sailorNum must be
// current before they are built.
bool DataComputeUtil::BuildRoom(Room* room, const Ship& ship) {
    if (!room) return true;
    switch (room->roomTypeId) {
        case RoomTypeId::captain:
            return As<Captain>(room, BuildCaptain);
        case RoomTypeId::sailorroom:
            return As<Sailorroom>(room, [&](Sailorroom& r) { return BuildSailorroom(r, ship); });
        case RoomTypeId::engineroom:
            return As<Engineroom>(room, [&](Engineroom& r) { return BuildEngineroom(r, ship); });
        case RoomTypeId::cannonroom:
            return As<Cannonroom>(room, BuildCannonroom);
        case RoomTypeId::kitchen:
            return As<Kitchen>(room, BuildKitchen);
        case RoomTypeId::warroom:
            return As<Warroom>(room, BuildWarroom);
        case RoomTypeId::trainingroom:
            return As<Trainingroom>(room, BuildTrainingroom);
        case RoomTypeId::figurehead:
            return As<Figurehead>(room, BuildFigurehead);
        case RoomTypeId::desk:
            return As<Desk>(room, BuildDesk);
        default:
            return true;  // warehouse and ancestor room: their values are their level row's
    }
}

// Leaves out unchanged on failure. The error line for a missing key is written here; for a missing
// row this only passes on the null from GetConf.
bool DataComputeUtil::RequiredStat(Equip& equip, const char* key, float& out) {
    const EquipConf* conf = equip.GetConf();
    if (!conf) return false;
    auto it = conf->e_status.find(key);
    if (it == conf->e_status.end()) {
        rows::ReportError(
            rows::ErrorLine(EquipConf::kTable, equip.equipId, "e_status", std::string("no \"") + key + "\""));
        return false;
    }
    out = it->second;
    return true;
}

int32_t DataComputeUtil::CountStorage(int32_t num) {
    if (!Grid::userData) return 0;
    const Team& t = Grid::userData->team;
    // With a hold of 1000, num 50, food and water 200 each and 300 goods, 250 is left; with 600
    // goods it is -50.
    const int64_t free = t.totalStorageNum - num - t.getMaxFoodNum(-1) - t.getMaxWaterNum(-1) - t.GetTotalGoodsNum();
    // The clamp comes before the cast, so a total beyond int32_t stops at its limit instead of
    // wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(free, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
