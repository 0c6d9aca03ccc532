// The fleet's tables in the data check: the eight room tables read through their kinds, and the
// rows and stats the fleet cannot do without.
#include <algorithm>
#include <set>
#include <string>

#include "data/fleet/Cannonroom.h"
#include "data/fleet/Captain.h"
#include "data/fleet/Engineroom.h"
#include "data/fleet/Kitchen.h"
#include "data/fleet/Sailor.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Trainingroom.h"
#include "data/fleet/Warehouse.h"
#include "data/fleet/Warroom.h"
#include "data/rows/TableRegistry.h"
#include "data/rows/check/DataCheck.h"

namespace {

using rows::Json;

// A level row read the way the game reads it: through the kind's InitLv.
template <class Kind> rows::TableReader LevelReader(RoomTypeId kind) {
    // The row handed in is not used, because InitLv finds it again by its key; the kind is
    // captured only to name the table in the error line.
    return [kind](const std::string& key, const Json&) {
        auto level = rows::ReadInt(key);
        // The upper bound matters: InitLv(9) would return true without reading anything. The text
        // comparison refuses a key such as "01", which reads as 1 but which the game, looking rows
        // up by std::to_string(level), would never find.
        if (!level || *level < 1 || *level > Room::MaxLevel || std::to_string(*level) != key) {
            rows::ReportError(rows::ErrorLine(RoomTableName(kind), key, "", "room levels are \"1\" to \"8\""));
            return false;
        }
        // A throwaway room: only whether its level loads counts.
        Kind room;
        return room.InitLv(*level);
    };
}

struct RoomTable {
    RoomTypeId kind;
    rows::TableReader reader;
};

// Built on the first call, so the static initialiser below can use the list whatever the order in
// which globals are set up.
const std::vector<RoomTable>& RoomTables() {
    static const std::vector<RoomTable> tables = {
        {RoomTypeId::captain, LevelReader<Captain>(RoomTypeId::captain)},
        {RoomTypeId::warehouse, LevelReader<Warehouse>(RoomTypeId::warehouse)},
        {RoomTypeId::sailorroom, LevelReader<Sailorroom>(RoomTypeId::sailorroom)},
        {RoomTypeId::engineroom, LevelReader<Engineroom>(RoomTypeId::engineroom)},
        {RoomTypeId::cannonroom, LevelReader<Cannonroom>(RoomTypeId::cannonroom)},
        {RoomTypeId::kitchen, LevelReader<Kitchen>(RoomTypeId::kitchen)},
        {RoomTypeId::warroom, LevelReader<Warroom>(RoomTypeId::warroom)},
        {RoomTypeId::trainingroom, LevelReader<Trainingroom>(RoomTypeId::trainingroom)},
    };
    return tables;
}

// Runs during static initialisation for its effect alone; the bool only gives the lambda something
// to initialise.
const bool kReaders = [] {
    for (const RoomTable& t : RoomTables()) rows::TableRegistry::RegisterReader(RoomTableName(t.kind), t.reader);
    return true;
}();

// A missing column and a cell that is not a string both give none, so the checks below pass over
// them.
std::optional<std::string> Cell(const Json& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The stat names of an "e_status" array.
std::set<std::string> StatKeys(const Json& row) {
    std::set<std::string> keys;
    auto it = row.find("e_status");
    if (it == row.end() || !it->is_array()) return keys;
    for (const Json& e : *it)
        if (e.is_string()) {
            auto pieces = rows::SplitComma(e.get<std::string>());
            // An entry "e_sp,12" yields "e_sp"; a name without a value does not count as present.
            if (pieces.size() >= 2) keys.insert(pieces[0]);
        }
    return keys;
}

// Reports each missing stat on its own line: a cannon with only "c_atk" and "c_sp" gets two, for
// "c_rog" and "k_per".
void NeedStats(rows::CheckContext& c, const std::string& id, const Json& row, std::initializer_list<const char*> needed,
               const char* what) {
    std::set<std::string> keys = StatKeys(row);
    for (const char* k : needed)
        if (!keys.count(k))
            c.Error(rows::ErrorLine(EquipConf::kTable, id, "e_status",
                                    std::string("no \"") + k + "\", which " + what + " needs"));
}

// Registered at start-up and run later with the loaded tables. It reports and carries on, so one
// run can list several faults. The ship pass must come before the equipment pass, which uses the
// engine ids gathered there.
const rows::RegisterReferenceCheck kChecks([](rows::CheckContext& c) {
    // Every room kind has its eight levels.
    for (const RoomTable& t : RoomTables()) {
        std::string table = RoomTableName(t.kind);
        if (!c.Table(table)) continue;  // the table check has said so
        for (int lv = 1; lv <= Room::MaxLevel; ++lv)
            if (!c.Has(table, std::to_string(lv)))
                c.Error(rows::ErrorLine(table, std::to_string(lv), "", "missing: a room has levels 1 to 8"));
    }

    // Cabin types as the ship builder reads them: the kind's number exactly.
    std::set<std::string> engines;
    if (const Json* ships = c.Table(ShipConf::kTable))
        for (auto& [key, row] : ships->items()) {
            if (!row.is_object()) continue;
            if (auto cabins = Cell(row, "cabintype"))
                for (const std::string& entry : rows::SplitComma(*cabins)) {
                    auto n = rows::ReadInt(entry);
                    // Catches numbers that mean a room kind but are spelled differently: "02604"
                    // reads as 2604, yet RoomBuilder::Build compares the text and returns no room.
                    // Entries that are no room kind at all are not reported here.
                    if (n && IsRoomKind(*n) && std::to_string(*n) != entry)
                        c.Error(
                            rows::ErrorLine(ShipConf::kTable, key, "cabintype",
                                            "\"" + rows::CutCell(entry) +
                                                "\" is not written as a room kind (2601 to 2611) and builds no room"));
                }
            if (auto engine = Cell(row, "engine")) engines.insert(*engine);
        }

    // Engines need their speed; cannons, the default one included, their four values.
    if (const Json* equip = c.Table(EquipConf::kTable))
        for (auto& [key, row] : equip->items()) {
            if (!row.is_object()) continue;
            auto type = Cell(row, "e_type");
            // An item counts as an engine when a ship names it or when its type says so, so a
            // ship's engine of another type is checked too. A missing type simply compares
            // unequal.
            if (engines.count(key) || type == "2604") NeedStats(c, key, row, {"e_sp"}, "an engine");
            // Not an else branch: an item that is both a ship's engine and a cannon must pass both
            // checks.
            if (key == Equip::DefaultCannonId || type == "2605")
                NeedStats(c, key, row, {"c_atk", "c_rog", "c_sp", "k_per"}, "a cannon");
        }

    // Star rows 1 to 6, and a level row for every level a star allows.
    int32_t highest = 0;
    // Besides checking the stars, this pass collects the greatest "maxlevel" for the next one:
    // limits of 10, 20 and 30 leave highest at 30.
    if (c.Table("sailorrankup"))
        for (int star = 1; star <= Sailor::starMax; ++star) {
            const Json* t = c.Table("sailorrankup");
            auto it = t->find(std::to_string(star));
            if (it == t->end() || !it->is_object()) {
                c.Error(
                    rows::ErrorLine("sailorrankup", std::to_string(star), "", "missing: sailors have stars 1 to 6"));
                // A missing star adds nothing to highest; the remaining stars are still read.
                continue;
            }
            if (auto max = Cell(*it, "maxlevel"))
                if (auto n = rows::ReadInt(*max)) highest = std::max(highest, *n);
        }
    // Sailor::RefreshLimit needs the row of the sailor's current level, so a gap below highest
    // would make it fail there. If no limit could be read, highest is 0 and nothing is checked.
    if (c.Table("sailorlvup"))
        for (int lv = 1; lv <= highest; ++lv)
            if (!c.Has("sailorlvup", std::to_string(lv)))
                c.Error(rows::ErrorLine("sailorlvup", std::to_string(lv), "",
                                        "missing: \"sailorrankup\" allows levels up to " + std::to_string(highest)));
});

}  // namespace
