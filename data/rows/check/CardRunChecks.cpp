// The card run's tables as a whole: what their keys name, that skill chains end, that the run's
// placement fits the ports, that every rank drawn can be offered and that every band set sums to 1.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/rows/TableRegistry.h"
#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"

namespace rows {
namespace {

// Checks the card run's tables against one another and against the ports, talks, texts and panels
// they name. The registered function at the end reads the starting cards once and hands them to
// the card and drop checks, which must agree on them. Skills, cards, battles and events are then
// checked row by row, while the placement check adds up demand and supply of ports per area, once
// for the street run and once for the trial. Findings become error lines and the walk goes on, so
// one pass reports as much as it can. The tables are read, not changed.
constexpr const char* kCards = "roguelikecardconf";
constexpr const char* kCardsUp = "roguelikecardlvupconf";
constexpr const char* kCardSkills = "roguelikecardskill";
constexpr const char* kEnemySkills = "roguelikecardenemyskill";
constexpr const char* kBattles = "roguelikecardbattleconf";
constexpr const char* kTrialBattles = "newcardbattle";
constexpr const char* kDrops = "roguelikecarddrop";
// The headers are area ids with a ".0" tail. Placement cuts off the last two characters to get the
// id used in "areaid", so a new column must keep a tail of that length.
constexpr const char* kAreaColumns[] = {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "14.0", "15.0", "16.0", "17.0"};
constexpr int kMaxPortsPerArea = 25;

// Treats a missing cell, an empty one and "0" alike, as naming nothing.
bool None(const std::optional<std::string>& v) { return !v || v->empty() || *v == "0"; }

// Gives the fallback both for a missing cell and for one that is no integer, so a caller can't
// tell these apart. Battles passes 0 for "hp", which makes either case an error there.
int IntOr(const Json& row, const char* column, int fallback) {
    auto v = RefChecks::Cell(row, column);
    if (!v) return fallback;
    auto n = ReadInt(*v);
    return n ? *n : fallback;
}

// A skill chain must end: the first id met twice is reported.
void Chains(RefChecks& r, const char* table) {
    // Starts a walk at each row. `seen` keeps the ids in the order met, with the starting row
    // first, which both reports below depend on.
    r.Each(table, [&](const std::string& key, const Json& row) {
        std::vector<std::string> seen{key};
        const Json* at = &row;
        while (true) {
            auto next = RefChecks::Cell(*at, "nextskill");
            if (None(next)) return;
            if (!r.Has(table, *next)) {
                // The error names the row that holds the bad id, not the one the walk began at.
                // Several walks can reach the same row and give the same line; CheckData folds
                // these into one.
                r.Err(table, seen.back(), "nextskill", "\"" + CutCell(*next) + "\" is no row of table \"" + table + "\"");
                return;
            }
            if (std::find(seen.begin(), seen.end(), *next) != seen.end()) {
                // A loop is reported from the rows that lie on it. With A to B to C to B, the walk
                // from A stops silently, while those from B and C come back to their own start and
                // report.
                if (seen.front() == *next)
                    r.Err(table, key, "nextskill", "the chain comes back to \"" + CutCell(*next) + "\"; it never ends");
                return;
            }
            seen.push_back(*next);
            // Has was asked first because at() throws on a missing key.
            at = &r.context().Table(table)->at(*next);
        }
    });
}

// Runs the same checks over the base and the levelled table, with `levelled` turning the rule for
// the name around. Each table is compared with the other, so a card without its partner is found
// whichever side lacks it.
void Cards(RefChecks& r, const std::vector<std::string>& initial) {
    for (const char* table : {kCards, kCardsUp}) {
        const bool levelled = table == std::string(kCardsUp);
        const char* other = levelled ? kCards : kCardsUp;
        r.Each(table, [&](const std::string& key, const Json& row) {
            auto skill = RefChecks::Cell(row, "skillid");
            if (None(skill)) r.Err(table, key, "skillid", "names no skill; a card in battle needs one");
            else r.Ref(table, key, "skillid", *skill, kCardSkills);
            if (!r.Has(other, key)) r.Err(table, key, "", std::string("has no row of the same id in table \"") + other + "\"");
            auto id = RefChecks::Cell(row, "id");
            if (id && *id != key) r.Err(table, key, "id", "\"" + CutCell(*id) + "\" differs from the row's key");
            // A levelled row is known by the "+" in its shown name.
            if (auto name = RefChecks::Cell(row, "name")) {
                // The cell is a text id where a language table holds it, else the shown name
                // itself. The first language table in registry order that has the id as a string
                // decides, and the search for "+" then runs on that text.
                std::string shown = *name;
                for (const auto& info : TableRegistry::Tables()) {
                    if (info.kind != TableKind::Language) continue;
                    if (const Json* t = r.context().Table(info.name); t && t->contains(*name) && (*t)[*name].is_string()) {
                        shown = (*t)[*name].get<std::string>();
                        break;
                    }
                }
                const bool plus = shown.find('+') != std::string::npos;
                if (plus != levelled)
                    r.Err(table, key, "name", levelled ? "a levelled card's name must hold \"+\"" : "a base card's name must not hold \"+\"");
            }
        });
    }
    // Starting cards must be base cards: an id found in the levelled table alone is reported.
    for (const std::string& id : initial)
        if (!r.Has(kCards, id)) r.Err("newcardCfg", "InitialCards", "value", "\"" + CutCell(id) + "\" is no row of table \"" + kCards + "\"");
}

// Checks the street and trial enemies by the same rules, then that each trial enemy has a street
// row in the same area. Placement relies on that second part, as it takes the areas from the
// street table.
void Battles(RefChecks& r) {
    for (const char* table : {kBattles, kTrialBattles}) {
        r.Each(table, [&](const std::string& key, const Json& row) {
            auto skills = RefChecks::Cell(row, "skill");
            if (None(skills)) r.Err(table, key, "skill", "names no skill; an enemy in battle needs one");
            else
                for (const std::string& s : SplitComma(*skills)) r.Ref(table, key, "skill", s, kEnemySkills);
            // A missing or unreadable cell counts as 0 and is reported here too.
            if (IntOr(row, "hp", 0) <= 0) r.Err(table, key, "hp", "an enemy needs more than 0 HP");
            auto type = RefChecks::Cell(row, "type");
            // A row without this column is passed over; the check is for wrong values.
            if (type && *type != "1" && *type != "2" && *type != "3") r.Err(table, key, "type", "\"" + CutCell(*type) + "\" is not 1, 2 or 3");
            for (const char* talk : {"battlebefore", "battlewin", "battlelose", "battlegiveup"})
                r.RefCell(table, key, row, talk, "elsetalk", {"0", ""});
        });
    }
    // The trial takes its enemies' rows from the street table, where each must stand in the same area.
    r.Each(kTrialBattles, [&](const std::string& key, const Json& row) {
        if (!r.Has(kBattles, key)) {
            r.Err(kTrialBattles, key, "", std::string("is no row of table \"") + kBattles + "\"; the trial reads its enemies there");
            // Leaving here keeps at() below from throwing on the missing key.
            return;
        }
        auto area = RefChecks::Cell(row, "area");
        auto street = RefChecks::Cell(r.context().Table(kBattles)->at(key), "area");
        // The areas are compared as text, and only when both rows have one.
        if (area && street && *area != *street)
            r.Err(kTrialBattles, key, "area", "\"" + CutCell(*area) + "\" but the street row is in area \"" + CutCell(*street) + "\"");
    });
    r.Each(kEnemySkills, [&](const std::string& key, const Json& row) {
        for (const char* c : {"attacknum", "defense"})
            if (auto v = RefChecks::Cell(row, c)) r.Int(kEnemySkills, key, c, *v, "the amount");
    });
}

// "0" and an empty cell stand for no talk; other values must be rows of "elsetalk".
void Events(RefChecks& r) {
    for (const char* table : {"roguelikecardevent", "newcardevent"})
        r.Each(table, [&](const std::string& key, const Json& row) {
            for (const char* talk : {"eventbefore", "eventafter", "eventgiveup"}) r.RefCell(table, key, row, talk, "elsetalk", {"0", ""});
        });
}

// The run places every enemy and every fixed event on a free run port of its area.
void Placement(RefChecks& r, bool trial) {
    // Compares, area by area, the ports open to the run with the places its enemies and fixed
    // events take up. An area needs at least as many ports as the sum of both, since they do not
    // share a port.
    std::map<std::string, int> ports, need;
    r.Each("port", [&](const std::string&, const Json& row) {
        if (RefChecks::Cell(row, "newcardNPC") == std::optional<std::string>("1"))
            if (auto area = RefChecks::Cell(row, "areaid")) ++ports[*area];
    });
    const char* battles = trial ? kTrialBattles : kBattles;
    const char* events = trial ? "newcardevent" : "roguelikecardevent";
    std::string firstArea;
    r.Each(battles, [&](const std::string& key, const Json&) {
        // A trial enemy without a street row has no area to count, and Battles has reported it.
        // For the street table itself this test passes.
        if (!r.Has(kBattles, key)) return;
        if (auto area = RefChecks::Cell(r.context().Table(kBattles)->at(key), "area")) {
            ++need[*area];
            if (key == "enemy_1") firstArea = *area;
        }
    });
    if (!r.Has(battles, "enemy_1")) r.Err(battles, "enemy_1", "", "is missing; every run begins with it at port \"32229\"");
    // The order matters: `p` is tested for null and for the key before [] is used, because [] on a
    // const object must not meet a missing key.
    if (const Json* p = r.context().Table("port"); !p || !p->contains("32229") ||
                                                   RefChecks::Cell((*p)["32229"], "newcardNPC") != std::optional<std::string>("1")) {
        r.Err("port", "32229", "newcardNPC", "must be \"1\": the card run is bought there and holds \"enemy_1\"");
    } else if (!firstArea.empty() && RefChecks::Cell((*p)["32229"], "areaid") != std::optional<std::string>(firstArea)) {
        r.Err("port", "32229", "areaid", "must be \"" + firstArea + "\", the area of \"enemy_1\"");
    }
    r.Each(events, [&](const std::string& key, const Json& row) {
        bool placed = false;
        // Counts the rows "event_1" to "event_12"; other rows of the table take no part in the
        // sums.
        for (int n = 1; n <= 12; ++n) placed = placed || key == "event_" + std::to_string(n);
        if (!placed) return;
        int fixed = 0;
        for (const char* c : kAreaColumns) {
            const int n = IntOr(row, c, 0);
            // Cells of 0 or less, unreadable ones and 99 add nothing to the port demand or to the
            // fixed total.
            if (n <= 0 || n == 99) continue;
            fixed += n;
            std::string area(c);
            // "14.0" loses its last two characters and adds to area "14", the same key that the
            // enemies above use.
            need[area.substr(0, area.size() - 2)] += n;
        }
        // The row's total must cover its fixed ports: with 2 in one area and 1 in another, `fixed`
        // is 3 and a "count" of 2 is reported.
        if (IntOr(row, "count", 0) < fixed)
            r.Err(events, key, "count", std::to_string(IntOr(row, "count", 0)) + " is below the " + std::to_string(fixed) + " ports fixed in its areas");
    });
    // For an area with no run port, ports[area] adds an entry of 0, so the area is reported as
    // having 0. The loop after this one passes over such entries.
    for (const auto& [area, n] : need)
        if (ports[area] < n)
            r.Err(battles, "", "area", "area \"" + area + "\" needs " + std::to_string(n) + " run ports for its enemies and fixed events but has " +
                                            std::to_string(ports[area]));
    for (const auto& [area, n] : ports)
        if (n > kMaxPortsPerArea)
            r.Err("port", "", "areaid", "area \"" + area + "\" has " + std::to_string(n) + " run ports; the trial map holds " +
                                          std::to_string(kMaxPortsPerArea));
}

// Checks the bands of each drop row while gathering the ranks they name, then counts the cards to
// offer once for each distinct rank.
void Drops(RefChecks& r, const std::vector<std::string>& initial) {
    std::set<std::string> ranks;
    r.Each(kDrops, [&](const std::string& key, const Json& row) {
        double sum = 0;
        int widths = 0;
        for (const char* c : {"cdp1", "cdp2", "cdp3"})
            if (auto v = RefChecks::Cell(row, c))
                if (auto f = ReadFloat(*v)) {
                    sum += *f;
                    // Each probability is rounded to whole ten-thousandths, so that the sum can be
                    // compared exactly. 0.33, 0.33 and 0.34 give 3300 + 3300 + 3400 = 10000 and
                    // pass; three times 0.333 gives 9990 and is reported. A missing or unreadable
                    // cell adds nothing.
                    widths += static_cast<int>(*f * 10000.0f + 0.5f);
                }
        if (widths != 10000) r.Err(kDrops, key, "cdp1", "the band probabilities sum to " + std::to_string(sum) + ", not 1");
        for (const char* c : {"carddrop_1", "carddrop_2", "carddrop_3"})
            if (auto v = RefChecks::Cell(row, c)) ranks.insert(*v);
    });
    // Every rank a band can draw needs three cards to offer that are no starting card.
    for (const std::string& rank : ranks) {
        // Cards with "unlock" set to "1" are left out of the count as well, so a rank can look
        // full in the table and still fall short here.
        int n = 0;
        r.Each(kCards, [&](const std::string& key, const Json& row) {
            if (RefChecks::Cell(row, "rare") != std::optional<std::string>(rank)) return;
            if (RefChecks::Cell(row, "unlock") == std::optional<std::string>("1")) return;
            if (std::find(initial.begin(), initial.end(), key) != initial.end()) return;
            ++n;
        });
        if (n < 3) r.Err(kDrops, "", "carddrop_1", "rank \"" + CutCell(rank) + "\" has " + std::to_string(n) + " cards to offer; a reward needs 3");
    }
}

// A milestone may give a card, a secret weapon or neither; "0" and an empty cell stand for nothing
// given.
void Unlocks(RefChecks& r) {
    r.Each("roguelikeunlock", [&](const std::string& key, const Json& row) {
        r.RefCell("roguelikeunlock", key, row, "card", kCards, {"0", ""});
        r.RefCell("roguelikeunlock", key, row, "secretweapon", "secretweapon", {"0", ""});
    });
}

// The run-over and victory panels hold a box pair per milestone one run can pass: all of them.
void BoxPairs(CheckContext& c) {
    const Json* unlocks = c.Table("roguelikeunlock");
    if (!unlocks || !unlocks->is_object()) return;
    // A folder of tables alone (a test's copy of them) carries no prefabs to check.
    if (!eng::Files::IsDirectory(eng::Files::Join(eng::Resources::root(), "Prefabs/UI/RLCard"))) return;
    for (const char* path : {"Prefabs/UI/RLCard/gameover", "Prefabs/UI/RLCard/gamepass"}) {
        auto prefab = eng::Resources::LoadPrefab(path);
        if (!prefab || !prefab->root.is_object()) {
            c.Error(std::string(path) + ": missing; a run would end without its panel");
            continue;
        }
        std::set<std::string> names;
        // Walks the tree with a list of its own instead of recursion. The pointers go into
        // `prefab`, which has to stay alive until the walk is done.
        std::vector<const nlohmann::json*> todo = {&prefab->root};
        while (!todo.empty()) {
            const nlohmann::json* node = todo.back();
            todo.pop_back();
            if (auto n = node->find("name"); n != node->end() && n->is_string()) names.insert(n->get<std::string>());
            if (auto kids = node->find("children"); kids != node->end() && kids->is_array())
                for (const auto& kid : *kids) todo.push_back(&kid);
        }
        // Pairs are counted from 1 up to the first number that lacks either box. With
        // "TreasureBox01", "TreasureBox11" and "TreasureBox02" but no "TreasureBox12", the count
        // is 1, even if a third pair exists.
        size_t pairs = 0;
        while (names.count("TreasureBox0" + std::to_string(pairs + 1)) && names.count("TreasureBox1" + std::to_string(pairs + 1))) ++pairs;
        // More pairs than milestones are accepted; too few are not.
        if (pairs < unlocks->size())
            c.Error(std::string(path) + ": " + std::to_string(pairs) + " treasure box pairs for the " + std::to_string(unlocks->size()) +
                    " rows of table \"roguelikeunlock\"");
    }
}

// Building this object adds the function to the list that CheckData works through, so nothing has
// to call it by name.
const RegisterReferenceCheck kCardRunChecks([](CheckContext& c) {
    RefChecks r(c);
    std::vector<std::string> initial;
    if (const Json* cfg = c.Table("newcardCfg"); cfg && cfg->contains("InitialCards") && (*cfg)["InitialCards"].is_object())
        if (auto v = RefChecks::Cell((*cfg)["InitialCards"], "value"); v && !v->empty()) initial = SplitComma(*v);
    // A missing list matters when there are cards at all; without card rows it is passed over.
    if (c.Table(kCards) && !c.Table(kCards)->empty() && initial.empty())
        r.Err("newcardCfg", "InitialCards", "value", "missing: a run would start without cards");
    Chains(r, kCardSkills);
    Chains(r, kEnemySkills);
    Cards(r, initial);
    Battles(r);
    Events(r);
    // Placement insists on "enemy_1" and on its port, so without street battles it is left out
    // rather than reporting a card run that the data does not have.
    if (c.Table(kBattles) && !c.Table(kBattles)->empty()) {
        Placement(r, false);
        Placement(r, true);
    }
    Drops(r, initial);
    Unlocks(r);
    BoxPairs(c);
});

}  // namespace
}  // namespace rows
