// The pub and the school: how many sailors a pub offers, its stakes, what its sailors can say,
// and a science tree the school's panels can show.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/rows/check/RefChecks.h"
#include "data/rows/world/PubSailors.h"

namespace rows {
namespace {

// Every (action, friendliness, honour outcome) the officer panel asks "barsailor" for.
const int kCalls[][3] = {{1, 2, 2}, {2, 0, 2}, {2, 1, 2}, {3, 0, 2}, {3, 1, 0}, {3, 1, 1}};
constexpr int kTreeCells = 5;  // cells of each panel of the research tree
// Largest number of well-formed entries a science's "material" cell may hold before CheckScience
// reports it.
constexpr int kCostSlots = 2;

// Works by collecting first and comparing afterwards: port classes against stakes, then the
// sailors' "sexual" values against the talks that "barsailor" covers. Each set must be complete
// before the loop that compares it.
void CheckPub(RefChecks& r) {
    std::set<std::string> classes;
    r.Each("port", [&](const std::string& key, const Json& row) {
        if (auto c = RefChecks::Cell(row, "class")) classes.insert(*c);
        size_t offers = 1;  // the common sailor, until recruited there
        // "0" stands for no list, and "null" entries take no place. A cell "12,null,15" thus
        // brings the count from 1 to 3.
        if (auto v = RefChecks::Cell(row, "smarine"); v && *v != "0")
            for (const std::string& e : SplitComma(*v))
                if (e != "null") ++offers;
        // Special sailors come from the PubSailors code and not from the port's row, so changing
        // that list can push a port over the limit without any change to the table.
        for (const auto& [sailor, port] : PubSailors::SpecialSailorPorts())
            if (port == key) ++offers;
        if (offers > PubSailors::kMaxOffers)
            r.Err("port", key, "smarine",
                  "the pub offers " + std::to_string(offers) + " free sailors (with the special and the common one); it has " +
                      std::to_string(PubSailors::kMaxOffers) + " places");
    });
    // Keyed by port class: the wager's "port" cell is matched with the "class" of a port, not with
    // its row key.
    std::map<std::string, int> stakes;
    r.Each("wager", [&](const std::string&, const Json& row) {
        if (auto p = RefChecks::Cell(row, "port")) ++stakes[*p];
    });
    // Looking up a class without a stake inserts it with 0, so it is reported like a class with
    // one or two. Classes that no port uses are not examined.
    for (const std::string& c : classes)
        if (stakes[c] < 3)
            r.Err("wager", "", "port", "port class \"" + CutCell(c) + "\" has " + std::to_string(stakes[c]) +
                                           " stakes; the pub offers three");

    std::set<std::string> sexuals;
    r.Each("sailor", [&](const std::string&, const Json& row) {
        if (auto s = RefChecks::Cell(row, "sexual")) sexuals.insert(*s);
    });
    std::set<std::string> covered;
    r.Each("barsailor", [&](const std::string& key, const Json& row) {
        auto sexual = RefChecks::Cell(row, "sexual");
        auto act = RefChecks::Cell(row, "acttype");
        auto friendly = RefChecks::Cell(row, "friendly");
        auto pop = RefChecks::Cell(row, "poptype");
        // Absent cells are passed over here; such a row simply covers no combination below.
        for (auto [v, col] : {std::pair{act, "acttype"}, std::pair{friendly, "friendly"}, std::pair{pop, "poptype"}})
            if (v) r.Int("barsailor", key, col, *v, "the number");
        r.RefCell("barsailor", key, row, "npctalkid", "npcchat");
        // The four cells are joined as raw text, while the lookup below builds its numbers with
        // to_string. A cell "01" would therefore not cover a call with 1.
        if (sexual && act && friendly && pop) covered.insert(*sexual + "/" + *act + "/" + *friendly + "/" + *pop);
        auto talk = RefChecks::Cell(row, "npctalkid");
        if (!talk) return;
        // Searches for the row by walking the table, so an unknown id does nothing here; RefCell
        // has already reported it.
        r.Each("npcchat", [&](const std::string& chat, const Json& crow) {
            if (chat != *talk) return;
            auto m = crow.find("message");
            // One text line other than "null" is enough. A "message" that is absent or not an
            // array leaves this false and is reported.
            bool said = false;
            if (m != crow.end() && m->is_array())
                for (const auto& line : *m)
                    if (line.is_string() && line.get<std::string>() != "null") said = true;
            if (!said) r.Err("npcchat", chat, "message", "a pub sailor's talk with no line but \"null\"");
        });
    });
    // Asks for the full product of values and calls: a sailor with "sexual" 1 needs "1/1/2/2",
    // "1/2/0/2" and the other four keys built from kCalls.
    for (const std::string& s : sexuals)
        for (const auto& c : kCalls) {
            const std::string k = s + "/" + std::to_string(c[0]) + "/" + std::to_string(c[1]) + "/" + std::to_string(c[2]);
            if (!covered.count(k))
                r.Err("barsailor", "", "", "no talk for sexual \"" + CutCell(s) + "\", acttype " + std::to_string(c[0]) +
                                               ", friendly " + std::to_string(c[1]) + ", poptype " + std::to_string(c[2]));
        }
}

void CheckScience(RefChecks& r) {
    // Counts rows per type, so a type with 6 sciences gives one error for the whole type instead
    // of one for a row.
    std::map<std::string, int> perType;
    r.Each("science", [&](const std::string& key, const Json& row) {
        r.RefCell("science", key, row, "requirement", "science", {"null"});
        if (auto t = RefChecks::Cell(row, "type")) ++perType[*t];
        if (auto m = RefChecks::Cell(row, "material")) {
            int entries = 0;
            // Only entries with at least two comma-separated parts count as costs:
            // "11,5;12,3;13,1" gives 3 and is reported, while "11,5;12" gives 1.
            for (const std::string& e : Split(*m, ';'))
                if (SplitComma(e).size() >= 2) ++entries;
            if (entries > kCostSlots)
                r.Err("science", key, "material", std::to_string(entries) + " cost entries; the school shows " +
                                                      std::to_string(kCostSlots));
        }
    });
    for (const auto& [type, n] : perType)
        if (n > kTreeCells)
            r.Err("science", "", "type", "type \"" + CutCell(type) + "\" has " + std::to_string(n) +
                                             " sciences; the tree has " + std::to_string(kTreeCells) + " cells a panel");
}

// Registers both checks through its constructor; they keep their own local collections, so neither
// depends on the other having run.
const RegisterReferenceCheck kPubChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckPub(r);
    CheckScience(r);
});

}  // namespace
}  // namespace rows
