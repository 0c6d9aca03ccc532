// The NPC decks, their gifts, the wagers, the placeholder names and the deck editor's tables.
#include <set>
#include <string>

#include "data/rows/TableRegistry.h"
#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

void CheckDecks(RefChecks& r) {
    r.Each("npcdeck", [&](const std::string& key, const Json& row) {
        r.RefCell("npcdeck", key, row, "win", "elsetalk");
        r.RefCell("npcdeck", key, row, "lose", "elsetalk");
        if (auto cards = row.find("card"); cards != row.end() && cards->is_array() && cards->size() < 5)
            r.Err("npcdeck", key, "card", "holds " + std::to_string(cards->size()) + " cards; a duel deals five");
        auto gift = RefChecks::Cell(row, "gift");
        if (!gift || *gift == "0") return;
        for (auto& entry : Split(*gift, ';')) {
            auto f = SplitComma(entry);
            if (f.size() < 2) continue;  // the reader reports it
            if (f[0] == "5") {
                r.Ref("npcdeck", key, "gift", f[1], "card");
            } else {
                r.Item("npcdeck", key, "gift", f[0]);
                r.Int("npcdeck", key, "gift", f[1], "the amount");
            }
        }
    });

    std::set<std::string> classes;  // the port classes some port has
    r.Each("port", [&](const std::string&, const Json& row) {
        if (auto c = RefChecks::Cell(row, "class")) classes.insert(*c);
    });
    r.Each("wager", [&](const std::string& key, const Json& row) {
        r.RefCell("wager", key, row, "deck", "npcdeck");
        if (auto port = RefChecks::Cell(row, "port"); port && !classes.count(*port))
            r.Err("wager", key, "port", "\"" + CutCell(*port) + "\" is the class of no port");
    });

    // Deck and chat names are compared with "8000" and "9000" after the text lookup.
    for (auto& info : TableRegistry::Tables()) {
        if (info.kind != TableKind::Language) continue;
        if (const Json* t = r.context().Table(info.name))
            for (const char* id : {"8000", "9000"})
                if (t->contains(id))
                    r.Err(info.name, id, "", "defines a placeholder name: decks and chats that use it would show this text");
    }
}

// The deck editor's view pages through five pages of ten cards beside a deck of ten, and its cost
// tiers panel shows five rows.
void CheckEditor(RefChecks& r) {
    size_t cards = 0;
    r.Each("card", [&](const std::string&, const Json&) { ++cards; });
    if (r.context().Table("card") && cards < 60)
        r.Err("card", "", "", "holds " + std::to_string(cards) + " rows; the deck editor's five pages need 60");
    if (const Json* t = r.context().Table("deckcost"))
        for (const char* k : {"1", "2", "3", "4", "5"}) {
            if (!t->contains(k)) {
                r.Err("deckcost", k, "", "is missing; the cost tiers panel shows rows \"1\" to \"5\"");
                continue;
            }
            for (const char* col : {"cost", "info"})
                if (!RefChecks::Cell(t->at(k), col)) r.Err("deckcost", k, col, "is missing");
        }
}

const RegisterReferenceCheck kCardChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckDecks(r);
    CheckEditor(r);
});

}  // namespace
}  // namespace rows
