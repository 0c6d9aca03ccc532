// The section layouts (assets MapData/) against table "map" and the fleet, monster, village, fish
// and terrain tables: one layout per section and back, every entry readable, keys that are the
// entry's tile, tiles 100 x 100 of known kinds, paths, the start and treasure sites on open sea,
// ports only in their own section; and the section grid and entry needs of table "map".
#include <map>
#include <set>
#include <string>

#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "shell/core/Global.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/sections/LocationUtil.h"
#include "world/sections/MapLayout.h"

namespace rows {
namespace {

// Rows and columns of a full section, and the inclusive upper bound of the 1-based tile numbers.
// The messages below spell out 100 and 51 as plain text, so changing either constant means
// changing those strings too.
constexpr int kSide = 100;
constexpr int kLastTileKind = 51;

// Checks one layout. It keeps references to the RefChecks and the JSON, so both must outlive it.
// Make a new instance for each layout: seenPorts_ is never cleared, and a second Run() would
// report every port with a non-"0" type as listed twice.
class LayoutCheck {
public:
    LayoutCheck(RefChecks& r, std::string id, const Json& layout) : r_(r), id_(std::move(id)), layout_(layout) {}

    // A layout that MapLayout::Read refuses gives one error and ends the run, because all later
    // checks work on the typed result. After that the checks are independent: a failed one is
    // reported and the next still runs.
    void Run() {
        std::string error;
        auto read = MapLayout::Read(layout_, error);
        if (!read) return Err(error);
        const MapLayout& l = *read;
        Tiles(l);
        // Ports are named in messages by their zero-based position in the list, since several may
        // share the type id "0".
        for (size_t i = 0; i < l.ports.size(); ++i) Port(l.ports[i], i);
        for (auto& c : l.cities) {
            Tile("cities", c.villageId, c.row, c.col);
            if (!r_.Has("village", c.villageId)) Err("\"cities\" village \"" + CutCell(c.villageId) + "\" is no row of table \"village\"");
        }
        for (auto& [key, f] : l.floatings) Keyed("floatings", key, f.row, f.col);
        for (auto& [key, p] : l.pirates) Fleet("pirates", key, p.id, p.row, p.col, "pfleet");
        // Treasures, royals and war fleets are optional in a layout; leaving one out is no error.
        if (l.treasures)
            for (auto& [key, t] : *l.treasures) Fleet("treasures", key, t.id, t.row, t.col, "tfleet");
        if (l.royals)
            for (auto& [key, k] : *l.royals) Fleet("royals", key, k.id, k.row, k.col, "kfleet");
        for (auto& [key, m] : l.monsters) {
            Keyed("monsters", key, m.row, m.col);
            if (!r_.Has("monster", m.id))
                Err(Entry("monsters", key) + "monster \"" + CutCell(m.id) + "\" is no row of table \"monster\"");
        }
        for (auto& [key, f] : l.fishings) {
            // Only the position is checked here, not the key: unlike monsters and floatings, a
            // fishing entry may have a key that differs from its tile.
            Tile("fishings", key, f.row, f.col);
            // The type is a comma-separated list, so "a,b" leads to two lookups and possibly two
            // errors.
            for (auto& fish : SplitComma(f.type))
                if (!r_.Has("fish", fish))
                    Err(Entry("fishings", key) + "fish \"" + CutCell(fish) + "\" is no row of table \"fish\"");
        }
        for (auto& f : l.merchants) PathFleet("merchants", f, "mfleet", l);
        if (l.warFleets)
            for (auto& f : *l.warFleets) PathFleet("warFleet", f, "wfleet", l);
    }

    // Whether tile (row, col) is open sea in this layout.
    bool OpenSea(const MapLayout& l, int row, int col) const {
        // Bounds come from the table as read, not from kSide: Tiles() reports a short table but
        // Run() goes on, and a missing cell must not be indexed. Row 1 is tiles[0]; without the
        // lower test, row 0 would wrap to a huge index.
        if (row < 1 || col < 1 || static_cast<size_t>(row) > l.tiles.size()) return false;
        const auto& cells = l.tiles[static_cast<size_t>(row - 1)];
        // The comparison is on text, so only the exact kind "0" counts as open sea. A tile outside
        // the table counts as not open sea.
        return static_cast<size_t>(col) <= cells.size() && cells[static_cast<size_t>(col - 1)] == "0";
    }

    // Public so that CheckLayouts can add its own findings under the same layout prefix. The error
    // goes straight to the context because it concerns a layout rather than a table row.
    void Err(const std::string& problem) { r_.context().Error(Where() + ": " + problem); }
    std::string Where() const { return "layout \"" + Global::mapPathBase + id_ + "\""; }

private:
    static std::string Entry(const char* key, const std::string& entry) {
        return std::string("\"") + key + "\" entry \"" + CutCell(entry) + "\": ";
    }

    // Wrong row or column counts are reported but do not stop the scan, which covers whatever
    // cells exist. The first bad kind does stop it, so the sizes of later rows then go unreported.
    void Tiles(const MapLayout& l) {
        if (l.tiles.size() != static_cast<size_t>(kSide))
            Err("\"tiles\" has " + std::to_string(l.tiles.size()) + " rows, not 100");
        for (size_t i = 0; i < l.tiles.size(); ++i) {
            if (l.tiles[i].size() != static_cast<size_t>(kSide))
                Err("\"tiles\" row " + std::to_string(i + 1) + " has " + std::to_string(l.tiles[i].size()) + " columns, not 100");
            for (size_t j = 0; j < l.tiles[i].size(); ++j) {
                const std::string& kind = l.tiles[i][j];
                auto v = ReadInt(kind);
                // Printing the number back must give the same text. This refuses spellings such as
                // "07", which would print as "7", and matters because OpenSea compares text: a
                // "00" would not be taken for sea.
                if (!v || *v < 0 || *v > kLastTileKind || std::to_string(*v) != kind) {
                    Err("\"tiles\" row " + std::to_string(i + 1) + " column " + std::to_string(j + 1) + ": \"typeId\" \"" +
                        CutCell(kind) + "\" is no tile kind \"0\" to \"51\"");
                    return;  // one line for a broken table, not ten thousand
                }
            }
        }
    }

    // Both ends are inclusive: 1 and 100 pass, 0 and 101 fail. The result lets Keyed() skip its
    // second test.
    bool Tile(const char* key, const std::string& entry, int row, int col) {
        if (row >= 1 && row <= kSide && col >= 1 && col <= kSide) return true;
        Err(Entry(key, entry) + "tile (" + std::to_string(row) + ", " + std::to_string(col) + ") is off the section (1 to 100)");
        return false;
    }

    void Keyed(const char* key, const std::string& entry, int row, int col) {
        // A tile off the section is already reported, so comparing the key as well would give two
        // errors for one bad coordinate.
        if (!Tile(key, entry, row, col)) return;
        const std::string tile = MapLayout::TileText(row, col);
        if (entry != tile) Err(Entry(key, entry) + "the key is not its tile \"" + tile + "\"");
    }

    // The position and the fleet id are judged separately, so one entry can yield an error for
    // each. The table name is both where the id is looked up and what the message shows.
    void Fleet(const char* key, const std::string& entry, const std::string& fleet, int row, int col, const char* table) {
        Keyed(key, entry, row, col);
        if (!r_.Has(table, fleet))
            Err(Entry(key, entry) + "fleet \"" + CutCell(fleet) + "\" is no row of table \"" + table + "\"");
    }

    // The fleet's own tile need only lie within the section, while each point of its path must be
    // open sea. An empty path passes.
    void PathFleet(const char* key, const PathFleetData& f, const char* table, const MapLayout& l) {
        Tile(key, f.key, f.row, f.col);
        if (!r_.Has(table, f.id))
            Err(Entry(key, f.key) + "fleet \"" + CutCell(f.id) + "\" is no row of table \"" + table + "\"");
        for (size_t i = 0; i < f.path.size(); ++i) {
            const Json& point = f.path[i];
            // Both stay empty when the point is no object, lacks the cell or holds something other
            // than a number, so all these cases end in the same error below.
            std::optional<int32_t> row, col;
            if (point.is_object()) {
                auto pr = RefChecks::Cell(point, "row"), pc = RefChecks::Cell(point, "col");
                if (pr) row = ReadInt(*pr);
                if (pc) col = ReadInt(*pc);
            }
            const std::string at = Entry(key, f.key) + "path point " + std::to_string(i);
            // Short-circuiting matters: the numbers are dereferenced only when both were read.
            // Points off the section need no test of their own, since OpenSea is false for them;
            // (0, 5) is reported as not open sea.
            if (!row || !col) Err(at + " is not {\"row\", \"col\"} whole numbers");
            else if (!OpenSea(l, *row, *col))
                Err(at + " (" + std::to_string(*row) + ", " + std::to_string(*col) + ") is not open sea");
        }
    }

    void Port(const MapPort& p, size_t index) {
        const std::string entry = std::to_string(index);
        Tile("ports", entry, p.row, p.col);
        if (p.portTypeId == "0") return;  // a supply port has no row
        // Supply ports have returned before this insert, so "0" may repeat. The set covers one
        // layout only; a port listed in two sections is caught by the area test below, as its area
        // can match just one of them. A duplicate still goes through the remaining tests.
        if (!seenPorts_.insert(p.portTypeId).second)
            Err(Entry("ports", entry) + "port \"" + CutCell(p.portTypeId) + "\" is listed twice");
        const Json* ports = r_.context().Table("port");
        // A missing table and a missing row both give null here, and so the same error.
        const Json* row = ports && ports->contains(p.portTypeId) ? &ports->at(p.portTypeId) : nullptr;
        if (!row || !row->is_object()) {
            Err(Entry("ports", entry) + "port \"" + CutCell(p.portTypeId) + "\" is no row of table \"port\"");
            return;
        }
        auto area = RefChecks::Cell(*row, "area");
        // A port row without a readable area is passed over; only an area that names another
        // section is an error.
        if (area && *area != id_)
            Err(Entry("ports", entry) + "port \"" + CutCell(p.portTypeId) + "\" belongs to section \"" + CutCell(*area) + "\"");
    }

    RefChecks& r_;
    std::string id_;
    const Json& layout_;
    std::set<std::string> seenPorts_;
};

// Maps each grid cell to the first section that claimed it, so every later claimant is reported
// against that first one.
void CheckGrid(RefChecks& r) {
    std::map<std::string, std::string> cells;
    r.Each("map", [&](const std::string& key, const Json& row) {
        if (auto part = RefChecks::Cell(row, "part")) {
            auto f = SplitComma(*part);
            // The size test must come first, as it guards f[0] and f[1]. The cell name in the next
            // branch is built from the parsed numbers, not the raw text, so "3,4" becomes "3_4"
            // and differences in spelling cannot hide a clash.
            if (f.size() != 2 || !ReadInt(f[0]) || !ReadInt(f[1]))
                r.Err("map", key, "part", "\"" + CutCell(*part) + "\" is not two whole numbers x,y");
            else if (auto [it, fresh] = cells.emplace(std::to_string(*ReadInt(f[0])) + "_" + std::to_string(*ReadInt(f[1])), key); !fresh)
                r.Err("map", key, "part", "\"" + CutCell(*part) + "\" is also the cell of section \"" + it->second + "\"");
        }
        // A missing or empty cell means no entry need. Otherwise each ";" entry must be a pair
        // such as "a,5"; the kind must not be empty but is not looked up in a table.
        if (auto need = RefChecks::Cell(row, "popneed"); need && !need->empty())
            for (auto& entry : Split(*need, ';')) {
                auto f = SplitComma(entry);
                if (f.size() != 2 || f[0].empty() || !ReadInt(f[1]))
                    r.Err("map", key, "popneed", "entry \"" + CutCell(entry) + "\" is not kind,whole number");
            }
    });
}

// Compares files and table rows in both directions, then reads each layout that has both. Treasure
// sites and the start tile are gathered first, because they come from other tables and are needed
// once per section.
void CheckLayouts(RefChecks& r) {
    const std::string folder = eng::Files::Join(eng::Application::dataPath(), "MapData");
    std::set<std::string> files;
    // "12.json" is kept as "12", the form of the keys in table "map". The length test leaves out a
    // file called just ".json", whose id would be empty.
    for (auto& name : eng::Files::ListDir(folder))
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) files.insert(name.substr(0, name.size() - 5));
    for (auto& id : files)
        if (!r.Has("map", id)) r.context().Error("layout \"" + Global::mapPathBase + id + "\": no row of table \"map\"");

    // Treasure sites by section: "section_row_col".
    std::map<std::string, std::vector<std::pair<std::string, std::pair<int, int>>>> sites;
    // "3_40_55" adds row 40, column 55 to section "3". A position without three parts, or without
    // numbers in the last two, is skipped here without an error.
    r.Each("treasure", [&](const std::string& key, const Json& row) {
        auto pos = RefChecks::Cell(row, "position");
        if (!pos) return;
        auto f = Split(*pos, '_');
        if (f.size() == 3 && ReadInt(f[1]) && ReadInt(f[2])) sites[f[0]].push_back({key, {*ReadInt(f[1]), *ReadInt(f[2])}});
    });
    const std::string homePort = PortSceneInitData::kHomePort;
    std::optional<std::string> startSection;
    // The start section is whichever one the home port belongs to. If that port or its area is
    // missing, the start tile test is skipped.
    if (const Json* ports = r.context().Table("port"); ports && ports->contains(homePort))
        startSection = RefChecks::Cell(ports->at(homePort), "area");
    // Converts the start position to a tile. Further down x is passed as the row and y as the
    // column; swapping them would test a different tile.
    const X_Y start = LocationUtil::FindLocation(ExploreSceneInitData::kStartX, ExploreSceneInitData::kStartY);

    r.Each("map", [&](const std::string& id, const Json&) {
        if (!files.count(id)) {
            r.Err("map", id, "", "no section layout \"" + Global::mapPathBase + id + "\"");
            return;
        }
        std::string text;
        Json layout;
        // The file must be read before it is parsed, which the || guarantees. Parsing with
        // exceptions off returns a discarded value for bad JSON, so one broken file does not end
        // the loop.
        if (!eng::Files::ReadFile(eng::Files::Join(folder, id + ".json"), text) ||
            (layout = Json::parse(text, nullptr, false)).is_discarded()) {
            r.context().Error("layout \"" + Global::mapPathBase + id + "\": is not JSON");
            return;
        }
        LayoutCheck check(r, id, layout);
        check.Run();
        std::string error;
        // Read again because Run() keeps its typed layout to itself. A failure has already been
        // reported there, hence the silent return.
        auto read = MapLayout::Read(layout, error);
        if (!read) return;
        if (!r.Has("terrain", read->terrain))
            check.Err("\"terrain\" \"" + CutCell(read->terrain) + "\" is no row of table \"terrain\"");
        if (startSection && *startSection == id && !check.OpenSea(*read, start.x, start.y))
            check.Err("the start tile (" + std::to_string(start.x) + ", " + std::to_string(start.y) + ") is not open sea");
        // For a section without treasures the lookup creates an empty list, so the loop does
        // nothing.
        for (auto& [treasure, tile] : sites[id])
            if (!check.OpenSea(*read, tile.first, tile.second))
                check.Err("the site (" + std::to_string(tile.first) + ", " + std::to_string(tile.second) + ") of treasure \"" +
                          treasure + "\" is not open sea");
    });
}

// The lambda is handed over when this object is constructed at static initialisation; the tables
// are touched only when it is called with a context. Neither check uses a result of the other.
const RegisterReferenceCheck kSectionChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckGrid(r);
    CheckLayouts(r);
});

}  // namespace
}  // namespace rows
