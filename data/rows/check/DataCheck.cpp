/*
 * Checks a whole assets folder and returns what is wrong with it as lines of text, along with
 * counts of the tables, rows and prefabs seen. CheckData points the engine at the folder, empties
 * the caches, runs one Checker and then puts the old path back. The Checker parses the tables
 * first; its later steps read that parsed copy and the set of text ids taken from it. Checks in
 * other files join through RegisterReferenceCheck and see the same tables through CheckContext. A
 * finding adds a line and the run goes on, so one fault can show up in several steps.
 */
#include "data/rows/check/DataCheck.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "data/rows/Cells.h"
#include "data/rows/Enums.h"
#include "data/rows/TableRegistry.h"
#include "data/rows/check/TableShape.h"
#include "engine/core/Files.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"

namespace rows {

namespace {

// Gives the key under which names that differ only in case meet. The parameter is unsigned char
// because tolower is undefined for negative values, which a plain char can hold for non-ASCII
// bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The length is compared first, since the subtraction would wrap around for a name shorter than
// the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The item ids that are no material or gem row and still stand in item lists.
bool IsSpecialItem(const std::string& id) {
    // An id listed here passes as an item without a row in any table. A new item of this sort is
    // reported wherever an item list names it until it is added.
    static const std::set<std::string> kSpecial{"6093", "6091", "6092", "6701", "6702", "6780", "6601", "1",
                                                "6901", "6902", "6903", "6904", "6905", "6906", "6907"};
    return kSpecial.count(id) > 0;
}

// The list lives inside a function because objects in other files add to it during static
// initialization, in an order the language leaves open between files. This way it is built on
// first use, whichever file comes first.
std::vector<ReferenceCheck>& ReferenceChecks() {
    static std::vector<ReferenceCheck> checks;
    return checks;
}

// Does the work of one run and serves as the CheckContext of the registered checks. It holds the
// report by reference, so the report must outlive it.
class Checker final : public CheckContext {
public:
    Checker(std::string dir, DataCheckReport& report) : dir_(std::move(dir)), report_(report) {}

    // The order counts: Tables fills the parsed tables and the text ids that the steps after it
    // read. Files looks at folder names alone and needs neither.
    void Run(const std::vector<NamedId>& namedIds) {
        Files();
        Tables();
        Rows();
        Enumerations();
        References();
        Chains();
        // Registered checks run in the order of registration, which is not fixed between files, so
        // none should count on another having run.
        for (auto& check : ReferenceChecks()) check(*this);
        // These are ids that the code itself names, handed in by the caller; a row missing here
        // would not show up as a broken reference between tables.
        for (auto& n : namedIds)
            if (!Has(n.table, n.id)) Err(ErrorLine(n.table, n.id, "", "no such row, but the code names it"));
        Prefabs();
        CaseTwins("Sprites");
        CaseTwins("Prefabs");
    }

    const Json* Table(const std::string& name) const override { return Tab(name); }
    bool KnowsText(const std::string& id) const override { return texts_.count(id) > 0; }
    bool IsItem(const std::string& id) const override { return IsSpecialItem(id) || Has("material", id) || Has("gem", id); }
    void Error(std::string line) override { Err(std::move(line)); }

private:
    void Err(std::string line) { report_.errors.push_back(std::move(line)); }

    // Returns null for a table that is missing, failed its shape check or is no object, so callers
    // need one test. The pointer leads into the map and stays good because no table is replaced
    // once Tables is done.
    const Json* Tab(const std::string& name) const {
        auto it = parsed_.find(name);
        return it == parsed_.end() || !it->second.is_object() ? nullptr : &it->second;
    }
    // A table that could not be read has no rows, so references into it are reported one by one on
    // top of the fault of the table itself.
    bool Has(const std::string& table, const std::string& id) const {
        const Json* t = Tab(table);
        return t && t->contains(id);
    }
    // Walks the object rows of a table.
    void Each(const std::string& table, const std::function<void(const std::string&, const Json&)>& fn) const {
        // Rows that are no objects are skipped without an error, as is a table that isn't there.
        if (const Json* t = Tab(table))
            for (auto& [key, row] : t->items())
                if (row.is_object()) fn(key, row);
    }
    // Gives nothing both for a missing column and for a value that is no string, so a bare JSON
    // number counts as absent. Callers pass over such cells.
    static std::optional<std::string> Cell(const Json& row, const char* column) {
        auto it = row.find(column);
        if (it == row.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    }
    // One reference: `value` in (table, key, column) must be a row of `target`.
    void Ref(const std::string& table, const std::string& key, const char* column, const std::string& value,
             const std::string& target) {
        if (!Has(target, value))
            Err(ErrorLine(table, key, column, "\"" + CutCell(value) + "\" is no row of table \"" + target + "\""));
    }
    // `none` lists the values that stand for no reference in this column. It differs from column
    // to column, "0" in some and "null" in others, so each caller states its own.
    void RefCell(const std::string& table, const std::string& key, const Json& row, const char* column,
                 const std::string& target, std::initializer_list<const char*> none = {}) {
        auto v = Cell(row, column);
        if (!v) return;  // the shape check or the reader has said so
        for (const char* n : none)
            if (*v == n) return;
        Ref(table, key, column, *v, target);
    }
    // `none` is compared with the whole cell, not with its entries: with "0" in it, the cell "0"
    // passes, but in "0,12" both "0" and "12" must be rows of the target.
    void RefList(const std::string& table, const std::string& key, const Json& row, const char* column,
                 const std::string& target, std::initializer_list<const char*> none = {}) {
        auto v = Cell(row, column);
        if (!v) return;
        for (const char* n : none)
            if (*v == n) return;
        for (auto& e : SplitComma(*v)) Ref(table, key, column, e, target);
    }
    void Item(const std::string& table, const std::string& key, const char* column, const std::string& id) {
        // The same rule as IsItem, which offers it to the registered checks; change both together.
        if (IsSpecialItem(id) || Has("material", id) || Has("gem", id)) return;
        Err(ErrorLine(table, key, column, "item \"" + CutCell(id) + "\" is no material, gem or special item"));
    }
    // An item list "id,count[,ratio];...": entries of fewer than two fields are skipped as the
    // list reader does; every count must be an integer.
    void ItemList(const std::string& table, const std::string& key, const Json& row, const char* column) {
        auto v = Cell(row, column);
        if (!v || v->empty() || *v == "0" || *v == "null") return;
        // "12,5;30,2,80" gives two entries: items 12 and 30 are looked up, and the counts 5 and 2
        // must be integers. The third field is not looked at here.
        for (auto& entry : Split(*v, ';')) {
            auto f = SplitComma(entry);
            if (f.size() < 2) continue;
            if (!ReadInt(f[1])) Err(ErrorLine(table, key, column, "entry \"" + CutCell(entry) + "\": the count is no integer"));
            // The item is looked up even when its count is wrong, so both faults of an entry show
            // in one run.
            Item(table, key, column, f[0]);
        }
    }

    // Compares the table folder with the registry from the side of the disk: it finds files that
    // belong to no table. Tables looks from the other side and finds tables without a file.
    void Files() {
        std::string folder = eng::Files::Join(dir_, "JsonData");
        if (!eng::Files::IsDirectory(folder)) {
            Err(folder + ": no such folder");
            return;
        }
        std::set<std::string> known;
        // The registry's names are turned into file names first, because several tables may share
        // one file.
        for (auto& t : TableRegistry::Tables()) known.insert(JsonDataManager::FileNameOf(t.name));
        std::map<std::string, std::string> byLower;
        for (auto& name : eng::Files::ListDir(folder)) {
            std::string path = "JsonData/" + name;
            if (eng::Files::IsDirectory(eng::Files::Join(folder, name))) {
                Err(path + ": a stray folder among the tables");
                continue;
            }
            if (!EndsWith(name, ".json")) {
                Err(path + ": a stray file (tables end in .json)");
                continue;
            }
            // 5 is the length of ".json", which the test above has made sure of.
            std::string base = name.substr(0, name.size() - 5);
            if (!known.count(base)) Err(path + ": a stray file, no table of that name");
            // emplace keeps the name that came first. If "Ship.json" is listed before "ship.json",
            // both have the key "ship" and the second is reported against the first.
            auto [it, fresh] = byLower.emplace(Lower(base), name);
            if (!fresh) Err(path + ": differs from JsonData/" + it->second + " only in case");
        }
    }

    // Reads and parses each table file once, then gathers the ids of all language tables. A file
    // that can't be read or parsed costs its table and not the run.
    void Tables() {
        std::set<std::string> done;
        for (auto& info : TableRegistry::Tables()) {
            std::string file = JsonDataManager::FileNameOf(info.name);
            if (!done.insert(file).second) {
                // A further table on the same file gets a copy, so the file's faults are listed
                // once and it counts once. The copy is looked up under the file name, so a table
                // of exactly that name has to come earlier in the registry.
                if (parsed_.count(file)) parsed_[info.name] = parsed_[file];
                continue;
            }
            std::string path = eng::Files::Join(dir_, "JsonData/" + file + ".json");
            std::string text;
            if (!eng::Files::ReadFile(path, text)) {
                Err(ErrorLine(info.name, "", "", "no file JsonData/" + file + ".json"));
                continue;
            }
            // Counts files that could be read, including those that fail the shape check on the
            // next line.
            ++report_.tables;
            // With no result the table stays out of the map, and Tab then returns null for it.
            if (auto t = CheckTableShape(text, info, report_.errors)) parsed_[info.name] = std::move(*t);
        }
        // A separate pass, as it reads the finished map. Values are left aside: a text id counts
        // as known by its key.
        for (auto& info : TableRegistry::Tables())
            if (info.kind == TableKind::Language)
                if (const Json* t = Tab(info.name))
                    for (auto& [key, v] : t->items()) texts_.insert(key);
    }

    // Feeds the object rows to the reader of their table, where there is one, and checks that the
    // columns shown to the player hold known text ids.
    void Rows() {
        // Made before the first reader runs and emptied into the report after the last. It asks
        // KnowsText, so the text ids must be complete by now.
        CollectErrors collect([this](const std::string& id) { return KnowsText(id); });
        for (auto& info : TableRegistry::Tables()) {
            const TableReader* reader = TableRegistry::Reader(info.name);
            Each(info.name, [&](const std::string& key, const Json& row) {
                ++report_.rows;
                // Not every table needs a reader; the rows of one without it are still counted and
                // their shown columns checked.
                if (reader) (*reader)(key, row);
                for (auto& column : info.shownColumns)
                    if (auto v = Cell(row, column.c_str()); v && !v->empty() && *v != "null" && !KnowsText(*v))
                        collect.Add(ErrorLine(info.name, key, column,
                                              "\"" + CutCell(*v) + "\" is a text id that no zh language table holds"));
            });
        }
        // The collector's lines join the report after all tables are read, so they stand together
        // between those of Tables and those of Enumerations.
        for (auto& e : collect.errors()) Err(e);
    }

    // The cast is made before the test, so that IsKnown for the type E decides. The signature is
    // the same for each E, which lets NumberCode take any of them as a member pointer.
    template <class E> void Code(const std::string& table, const std::string& key, const char* column, int32_t v) {
        if (!IsKnown(static_cast<E>(v)))
            Err(ErrorLine(table, key, column, std::to_string(v) + " is outside its enumeration"));
    }
    // A cell that is missing or no integer is passed over; this step judges the numbers that could
    // be read.
    void NumberCode(const std::string& table, const std::string& key, const Json& row, const char* column,
                    void (Checker::*code)(const std::string&, const std::string&, const char*, int32_t)) {
        auto v = Cell(row, column);
        if (!v) return;
        if (auto n = ReadInt(*v)) (this->*code)(table, key, column, *n);
    }

    // Checks that numbers kept in the tables belong to the enumerations the code casts them to.
    // Some columns hold the code itself, others carry it in their last digit, and for "country" it
    // is the row's key.
    void Enumerations() {
        Each("ship", [&](const std::string& key, const Json& row) {
            auto cabins = Cell(row, "cabintype");
            if (!cabins) return;
            auto list = SplitComma(*cabins);
            for (auto& c : list) {
                auto n = ReadInt(c);
                // 0 is refused by a test of its own, whatever IsKnown says about it: a room in the
                // list must be a real one.
                if (!n || *n == 0 || !IsKnown(static_cast<RoomTypeId>(*n)))
                    Err(ErrorLine("ship", key, "cabintype", "\"" + CutCell(c) + "\" is no room kind"));
            }
            // An unreadable "cabinnum" is an empty optional, which is unequal to any number and so
            // reported as well. With three entries in "cabintype", a "cabinnum" of "2" is compared
            // as 2 against 3 and reported.
            if (auto num = Cell(row, "cabinnum"); num && ReadInt(*num) != static_cast<int32_t>(list.size()))
                Err(ErrorLine("ship", key, "cabinnum", "\"" + CutCell(*num) + "\" does not count the " +
                                                           std::to_string(list.size()) + " rooms of \"cabintype\""));
        });
        Each("autoskill", [&](const std::string& key, const Json& row) {
            NumberCode("autoskill", key, row, "roomtype", &Checker::Code<RoomTypeId>);
        });
        Each("shipgoods", [&](const std::string& key, const Json& row) {
            NumberCode("shipgoods", key, row, "nation", &Checker::Code<CountryType>);
        });
        Each("port", [&](const std::string& key, const Json& row) {
            NumberCode("port", key, row, "nation", &Checker::Code<CountryType>);
        });
        Each("country", [&](const std::string& key, const Json&) {
            if (auto n = ReadInt(key); !n || !IsKnown(static_cast<CountryType>(*n)))
                Err(ErrorLine("country", key, "", "the key is no nation of the nation list"));
        });
        Each("gem", [&](const std::string& key, const Json& row) {
            // Only the last digit is the code, so "13" is tested as 3. A value without one is
            // passed over here, while "discovry" below reports it.
            if (auto v = Cell(row, "type"))
                if (auto d = ReadLastDigit(*v)) Code<GiftLike>("gem", key, "type", *d);
        });
        Each("discovry", [&](const std::string& key, const Json& row) {
            if (auto v = Cell(row, "type")) {
                auto d = ReadLastDigit(*v);
                if (!d)
                    Err(ErrorLine("discovry", key, "type", "\"" + CutCell(*v) + "\" does not end in a digit"));
                else
                    Code<SailKnowledge>("discovry", key, "type", *d);
            }
        });
    }

    // Looks up the ids that rows hold of other tables. The helper is chosen by the shape of the
    // cell: RefCell for one id, RefList for a comma list, Item for an id that may be a material, a
    // gem or a special item, and ItemList for items with counts.
    void References() {
        Each("port", [&](const std::string& key, const Json& row) {
            // A card-run port in no sea section (area "0") is met only on the trial's map.
            const bool offSea = row.contains("area") && row["area"] == "0" && row.contains("newcardNPC") && row["newcardNPC"] == "1";
            if (!offSea) RefCell("port", key, row, "area", "map");
            for (const char* c : {"sgoods", "bgoods", "lgood"}) RefList("port", key, row, c, "goods");
            // "null" entries stand for no sailor.
            if (auto v = Cell(row, "smarine"); v && *v != "0")
                for (auto& e : SplitComma(*v))
                    if (e != "null") Ref("port", key, "smarine", e, "sailor");
            RefCell("port", key, row, "tskill", "science", {"null"});
            RefCell("port", key, row, "gem", "gem", {"null"});
            RefCell("port", key, row, "sellfish", "fish", {"0"});
            RefCell("port", key, row, "nation", "country");
            RefList("port", key, row, "drummer", "material", {"0"});
        });
        Each("map", [&](const std::string& key, const Json& row) { RefCell("map", key, row, "area", "areaconfig"); });
        Each("areaconfig", [&](const std::string& key, const Json& row) { RefCell("areaconfig", key, row, "world", "world"); });
        Each("ship", [&](const std::string& key, const Json& row) {
            RefCell("ship", key, row, "engine", "equip");
            ItemList("ship", key, row, "requirement");
        });
        Each("ancestorscience", [&](const std::string& key, const Json& row) {
            RefCell("ancestorscience", key, row, "equipID", "equip");
            // These cells go through Item rather than RefCell because the points need not be rows
            // of "material".
            for (const char* c : {"culturepoint_id", "sciencepoint_id"})
                if (auto v = Cell(row, c)) Item("ancestorscience", key, c, *v);
        });
        Each("sailor", [&](const std::string& key, const Json& row) {
            RefCell("sailor", key, row, "skill", "skill", {"0"});
            RefCell("sailor", key, row, "autoskill", "autoskill", {"0"});
        });
        Each("village", [&](const std::string& key, const Json& row) {
            RefCell("village", key, row, "discoveryid", "discovry");
            RefCell("village", key, row, "gem", "gem");
            RefCell("village", key, row, "debris", "material");
        });
        Each("treasure", [&](const std::string& key, const Json& row) {
            if (auto pos = Cell(row, "position")) {
                // The two numbers are taken from the end, since the section name may hold "_"
                // itself.
                auto parts = Split(*pos, '_');
                if (parts.size() < 3 || !ReadInt(parts[parts.size() - 1]) || !ReadInt(parts[parts.size() - 2])) {
                    Err(ErrorLine("treasure", key, "position", "\"" + CutCell(*pos) + "\" is not section_x_y"));
                } else {
                    std::string section = *pos;
                    // Cuts off both numbers and the two "_" before them. For "a_b_12_7", 8
                    // characters less 1, 2 and 2 leaves 3, so the section is "a_b".
                    section.resize(pos->size() - parts.back().size() - parts[parts.size() - 2].size() - 2);
                    Ref("treasure", key, "position", section, "map");
                }
            }
            ItemList("treasure", key, row, "material_1");
            ItemList("treasure", key, row, "material_2");
        });
        Each("drummer", [&](const std::string& key, const Json& row) {
            RefCell("drummer", key, row, "materialname", "material");
            RefCell("drummer", key, row, "fish", "fish");
        });
        Each("upgradego", [&](const std::string& key, const Json& row) { ItemList("upgradego", key, row, "material"); });
        Each("equip", [&](const std::string& key, const Json& row) { ItemList("equip", key, row, "e_invitaion"); });
        Each("Identity", [&](const std::string& key, const Json& row) { ItemList("Identity", key, row, "award"); });
        Each("PortBuild", [&](const std::string& key, const Json& row) {
            for (const char* c : {"needmaterials_1", "needmaterials_2", "needmaterials_3", "energy", "stone", "materials"})
                if (auto v = Cell(row, c); v && *v != "null") Item("PortBuild", key, c, *v);
        });
        Each("drop", [&](const std::string& key, const Json& row) {
            // The cell is an array, which Cell would treat as absent, so it is fetched directly.
            auto it = row.find("drop");
            if (it == row.end() || !it->is_array()) return;
            for (auto& e : *it) {
                if (!e.is_string() || e.get<std::string>() == "null") continue;
                auto f = SplitComma(e.get<std::string>());
                // The number of fields is tested first, which keeps the reads of f[1] and f[2]
                // within bounds; ReadInt is tested before its result is used in the same way.
                // "12,2,500" fits, "12,2" and a rate of 10001 do not.
                if (f.size() != 3 || !ReadInt(f[1]) || !ReadInt(f[2]) || *ReadInt(f[2]) < 0 || *ReadInt(f[2]) > 10000) {
                    Err(ErrorLine("drop", key, "drop", "\"" + CutCell(e.get<std::string>()) + "\" is not item,count,rate (rate 0 to 10000)"));
                    continue;
                }
                Item("drop", key, "drop", f[0]);
            }
        });
        // The values here are bare strings, not rows, so Each would skip them.
        if (const Json* g = Tab("girlpackage"))
            for (auto& [key, v] : g->items())
                if (v.is_string()) {
                    // Wrapping the string in a row with one cell lets ItemList read it like the
                    // other lists.
                    Json row = {{"award", v}};
                    ItemList("girlpackage", key, row, "award");
                }
    }

    // Checks what a single reference can't show: that level steps are complete, that a building
    // leads to its next level, and that the skills to learn first do not run in a circle.
    void Chains() {
        // Every ship grade has its level steps 1, 2, ... without a gap or a repeat.
        std::set<std::string> ranks;
        Each("ship", [&](const std::string&, const Json& row) {
            if (auto r = Cell(row, "rank")) ranks.insert(*r);
        });
        for (auto& rank : ranks) {
            // Counts the rows per level. The map is sorted, so the loop below meets the levels in
            // rising order, whatever their order in the table.
            std::map<int32_t, int> levels;
            Each("upgradego", [&](const std::string&, const Json& row) {
                if (Cell(row, "rank") == rank)
                    if (auto lv = Cell(row, "shiplv"))
                        if (auto n = ReadInt(*lv)) ++levels[*n];
            });
            // Reported apart, because the loop below would find nothing to complain about in an
            // empty map.
            if (levels.empty()) {
                Err(ErrorLine("upgradego", "", "rank", "no level steps for the ship grade \"" + CutCell(rank) + "\""));
                continue;
            }
            int32_t want = 1;
            for (auto& [lv, count] : levels) {
                // Levels 1, 2, 4 stop at 4, where 3 was wanted; 1, 2, 2 stops at 2, whose count is
                // 2.
                if (lv != want || count != 1) {
                    Err(ErrorLine("upgradego", "", "shiplv", "the steps of grade \"" + CutCell(rank) + "\" are not 1, 2, ... once each (at level " +
                                                                 std::to_string(lv) + ")"));
                    // One line per grade is enough, since after a gap the later levels would be
                    // off as well.
                    break;
                }
                ++want;
            }
        }
        // Building levels: "next_tid" is "0" or the next level of the same kind.
        Each("PortBuild", [&](const std::string& key, const Json& row) {
            auto next = Cell(row, "next_tid");
            if (!next || *next == "0") return;
            // Not null here, as Each is walking this very table.
            const Json* t = Tab("PortBuild");
            auto it = t->find(*next);
            if (it == t->end() || !it->is_object()) {
                Ref("PortBuild", key, "next_tid", *next, "PortBuild");
                return;
            }
            auto lv = ReadInt(Cell(row, "lv").value_or("")), nextLv = ReadInt(Cell(*it, "lv").value_or(""));
            // A building at level 3 must lead to a row of the same "type" at level 4. A level that
            // can't be read on either side is reported the same way.
            if (Cell(row, "type") != Cell(*it, "type") || !lv || !nextLv || *nextLv != *lv + 1)
                Err(ErrorLine("PortBuild", key, "next_tid", "\"" + CutCell(*next) + "\" is not the next level of the same kind"));
        });
        // Skills learned first: "pre_id" is "0" or another row, and following it ends.
        for (const std::string table : {"CharacterSkill", "ancestorscience"}) {
            Each(table, [&](const std::string& key, const Json& row) {
                // Starts with the row itself, so a skill that names itself is caught at the first
                // step.
                std::set<std::string> seen{key};
                auto pre = Cell(row, "pre_id");
                while (pre && *pre != "0") {
                    // This test has to come before the [] below, which must not meet a missing key
                    // on a const object.
                    if (!Has(table, *pre)) {
                        Ref(table, key, "pre_id", *pre, table);
                        return;
                    }
                    if (!seen.insert(*pre).second) {
                        // Reported for each row whose walk ends in the circle, including rows that
                        // lead into it without being part of it.
                        Err(ErrorLine(table, key, "pre_id", "the chain of skills to learn first runs in a circle"));
                        return;
                    }
                    const Json& next = (*Tab(table))[*pre];
                    // A row that is no object has no further skill to name, so the walk ends
                    // there.
                    pre = next.is_object() ? Cell(next, "pre_id") : std::nullopt;
                }
            });
        }
    }

    void Prefabs() {
        // Prefabs name their layers, as the game reads them at start-up.
        if (!eng::Resources::Resolve("Settings/Layers", {".json"}).empty()) eng::Physics2D::LoadLayers();
        // Holds folders still to be read, relative to the assets folder, and so reaches any depth
        // without recursion.
        std::vector<std::string> stack{"Prefabs"};
        while (!stack.empty()) {
            std::string rel = stack.back();
            stack.pop_back();
            std::string full = eng::Files::Join(dir_, rel);
            for (auto& name : eng::Files::ListDir(full)) {
                std::string child = rel + "/" + name;
                if (eng::Files::IsDirectory(eng::Files::Join(full, name))) {
                    stack.push_back(child);
                } else if (EndsWith(name, ".json")) {
                    ++report_.prefabs;
                    // Validate gets the path without ".json" and without the assets folder,
                    // "Prefabs/UI/x" for example, which is why CheckData sets the engine's data
                    // path beforehand.
                    for (auto& e : eng::PrefabReader::Validate(child.substr(0, child.size() - 5))) Err(e);
                }
            }
        }
        // The one prefab read from the assets root: the cheat panel's material list.
        if (eng::Files::Exists(eng::Files::Join(dir_, "MatIdShow.json"))) {
            ++report_.prefabs;
            for (auto& e : eng::PrefabReader::Validate("MatIdShow")) Err(e);
        }
    }

    // Two names in one folder that differ only in case are one file on a case-blind checkout.
    void CaseTwins(const std::string& top) {
        std::vector<std::string> stack{top};
        while (!stack.empty()) {
            std::string rel = stack.back();
            stack.pop_back();
            std::string full = eng::Files::Join(dir_, rel);
            // Made anew for each folder, so equal names in different folders do not clash.
            std::map<std::string, std::string> byLower;
            for (auto& name : eng::Files::ListDir(full)) {
                std::string child = rel + "/" + name;
                if (eng::Files::IsDirectory(eng::Files::Join(full, name))) stack.push_back(child);
                auto [it, fresh] = byLower.emplace(Lower(name), name);
                if (!fresh) Err(child + ": differs from " + rel + "/" + it->second + " only in case");
            }
        }
    }

    // The assets folder, under which the tables, sprites and prefabs lie.
    std::string dir_;
    DataCheckReport& report_;
    // The parsed tables by table name. Tables fills it, and the steps after it read it through
    // Tab.
    std::map<std::string, Json> parsed_;
    // The ids of all language tables together; a text id is known if any one of them holds it.
    std::set<std::string> texts_;
};

}  // namespace

// Meant for objects at namespace scope, whose constructors run before CheckData is called. The
// check is stored and not run here, as there are no tables yet.
RegisterReferenceCheck::RegisterReferenceCheck(ReferenceCheck check) { ReferenceChecks().push_back(std::move(check)); }

// Changes the engine's data path and clears its caches while it runs, so nothing else should load
// assets meanwhile. Afterwards the old path is back and the caches are empty.
DataCheckReport CheckData(const std::string& assetsDir, const std::vector<NamedId>& namedIds) {
    DataCheckReport report;
    const std::string before = eng::Application::dataPath();
    // Called twice: before the run, so that data cached from the old folder is not checked by
    // mistake, and after it, so that data of the checked folder does not stay in use.
    auto fresh = [] {
        eng::Resources::ClearCache();
        JsonDataManager::Clear();
        LanguageUtil::ResetForTest();
    };
    eng::Application::SetDataPath(assetsDir);
    fresh();
    Checker(assetsDir, report).Run(namedIds);
    eng::Application::SetDataPath(before);
    fresh();
    // A fault met through several rows (a skill row read by every sailor naming it) is one line.
    std::set<std::string> seen;
    std::vector<std::string> unique;
    // insert copies the line, so it can be moved out afterwards. The first of equal lines stays,
    // and the order of the findings is kept.
    for (auto& e : report.errors)
        if (seen.insert(e).second) unique.push_back(std::move(e));
    report.errors = std::move(unique);
    return report;
}

}  // namespace rows
