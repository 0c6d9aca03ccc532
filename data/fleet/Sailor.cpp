/*
 * Creates crew members and answers questions about their limits, stats and posting. Limits and
 * stats come from the star and level tables, read afresh by number on each call. The posting is
 * not stored as a link: the fleet's rooms are searched for one that names this sailor's UUID,
 * while the shown room name relies on roomType alone.
 */
#include "data/fleet/Sailor.h"

#include "data/player/UserData.h"
#include "data/fleet/CheckedInt.h"
#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "shell/core/Grid.h"
#include "shell/util/UniqueNumber.h"

namespace {
const std::string kRankTable = "sailorrankup";
const std::string kLevelTable = "sailorlvup";

// One cell of a raw row keyed by a number.
template <class T, class Read>
bool ReadNumberedCell(const std::string& table, int32_t key, const char* column, T& out, Read read) {
    auto found = rows::FindRow(table, std::to_string(key));
    if (!found) return false;
    rows::RowReader r(table, *found->row, std::to_string(key));
    return read(r, column, out);
}
bool ReadIntCell(const std::string& table, int32_t key, const char* column, int32_t& out) {
    return ReadNumberedCell(table, key, column, out,
                            [](rows::RowReader& r, const char* c, int32_t& o) { return r.Int(c, o); });
}
bool ReadFloatCell(const std::string& table, int32_t key, const char* column, float& out) {
    return ReadNumberedCell(table, key, column, out,
                            [](rows::RowReader& r, const char* c, float& o) { return r.Float(c, o); });
}
}  // namespace

std::shared_ptr<Sailor> Sailor::Create(const std::string& id) {
    auto conf = SailorConf::ById(id);
    if (!conf) return nullptr;
    auto s = std::make_shared<Sailor>();
    s->sailorConf = std::move(*conf);
    s->exp = 0;
    s->lv = 1;
    s->star = 1;
    // Level and star must be set before this call, which uses them as row keys.
    if (!s->RefreshLimit()) return nullptr;
    s->roomType = RoomTypeId::none;
    s->UUID = UniqueNumber::UniqueGuidNumber();
    return s;
}

bool Sailor::RefreshLimit() {
    int32_t nextLvMax = 0, nextExpMax = 0;
    // Both cells are read into locals before either field changes, so the two limits never come
    // from different states.
    if (!ReadIntCell(kRankTable, star, "maxlevel", nextLvMax)) return false;
    if (!ReadIntCell(kLevelTable, lv, "expneed", nextExpMax)) return false;
    lvMax = nextLvMax;
    expMax = nextExpMax;
    return true;
}

bool Sailor::Equals(const Sailor& other) const {
    // Testing the other side is enough: if only this sailor is of the clone row, the row ids
    // differ and the answer is false.
    if (other.sailorConf.id == CloneRowId) return UUID == other.UUID;
    return sailorConf.id == other.sailorConf.id;
}

// An unknown type gives 0 without touching the table; none is kept for a star row that could not
// be read.
std::optional<int32_t> Sailor::SkillAtStar(const std::string& type, int32_t starRow) const {
    const SailorConf& c = sailorConf;
    float base = 0, gain = 0;
    if (type == "lp")
        base = c.lp, gain = c.lplvup;
    else if (type == "sa")
        base = c.sa, gain = c.salvup;
    else if (type == "fp")
        base = c.fp, gain = c.fplvup;
    else if (type == "kl")
        base = c.kl, gain = c.kllvup;
    else
        return 0;
    float p = 0;
    if (!ReadFloatCell(kRankTable, starRow, "statusper", p)) return std::nullopt;
    // The product stays single precision and only the rounding half is added in double: the stats
    // players compare were tuned on exactly this.
    float product = p * (base + gain * static_cast<float>(lv));
    // With a factor of 1.25, base 10, gain 1 and level 4, the product is 17.5, and adding the half
    // gives 18.
    return fleetnum::Trunc<int32_t>(static_cast<double>(product) + 0.5, "sailor " + c.id + " stat " + type);
}

std::optional<int32_t> Sailor::TryGetSailSkill(const std::string& type) const { return SkillAtStar(type, star); }

// At star 6 this asks for row "7"; when the table has none, the preview is 0.
int32_t Sailor::GetNextStarSkill(const std::string& type) const { return SkillAtStar(type, star + 1).value_or(0); }

std::string Sailor::GetRoomName() const {
    std::string table = RoomTableName(roomType);
    if (table.empty()) return {};
    // Level 1 stands for the kind, so the name does not follow the room's actual level and no
    // fleet search is needed.
    auto found = rows::FindRow(table, "1");
    if (!found) return {};
    rows::RowReader r(table, *found->row, "1");
    std::string name;
    r.ShownText("roomname", name);
    return name;
}

int32_t Sailor::GetShipIndex() const {
    // An empty UUID must not reach the search: it would match the first room without a sailor,
    // whose sailorId is empty too.
    if (!Grid::userData || UUID.empty()) return -1;
    const auto& ships = Grid::userData->team.ships;
    for (size_t i = 0; i < ships.size(); ++i)
        for (const auto& room : ships[i]->rooms)
            if (room->sailorId == UUID) return static_cast<int32_t>(i);
    return -1;
}

// The same search as GetShipIndex, but it hands out the fleet's own room, not a copy, so changes
// made through it reach the ship.
std::shared_ptr<Room> Sailor::GetRoom() const {
    if (!Grid::userData || UUID.empty()) return nullptr;
    for (const auto& ship : Grid::userData->team.ships)
        for (const auto& room : ship->rooms)
            if (room->sailorId == UUID) return room;
    return nullptr;
}
