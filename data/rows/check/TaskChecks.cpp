// The side stories' chains and duels, the rank tasks' losses and the yearly tasks' draws.
#include <charconv>
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

// The whole text must be digits that fit. "4294967295" passes; "4294967296" overflows, "12a"
// leaves a rest unread, and "-1", "+1" and an empty text fail as well.
bool Unsigned32(const std::string& s) {
    uint32_t n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// A nation may be written as its name or as its number, and either must match exactly, upper and
// lower case included.
bool Nation(const std::string& s) {
    static const char* const kNations[][2] = {{"Country_Ice", "31001"},   {"Country_Peace", "31002"},
                                              {"Country_God", "31003"},   {"Country_Free", "31004"},
                                              {"Country_PengLai", "31005"}, {"Country_NewCountry", "31011"}};
    for (const auto& n : kNations)
        if (s == n[0] || s == n[1]) return true;
    return false;
}

void CheckSideStories(RefChecks& r) {
    const std::string t = "sidestory";
    r.Each(t, [&](const std::string& key, const Json& row) {
        auto stype = RefChecks::Cell(row, "stype");
        auto next = RefChecks::Cell(row, "nextstory");
        // A step that begins and does not close its chain hands over to its next step.
        if (stype && *stype != "2" && next && *next == "0")
            r.Err(t, key, "nextstory", "a step of kind \"" + CutCell(*stype) + "\" runs on: it needs a next step, not \"0\"");
        auto card = RefChecks::Cell(row, "cardmission");
        auto gift = RefChecks::Cell(row, "gift");
        if (card && *card == "1") {
            // A missing gift becomes an empty list, so it fails the duel test below and is
            // reported like a wrong one.
            auto entries = gift ? Split(*gift, ';') : std::vector<std::string>{};
            // "6,12" is one entry with two pieces led by "6", so "12" is looked up as the deck.
            // "6,12;1,5" has two entries and is refused. The size tests come first, as they guard
            // the indexing here and below.
            const bool duelOnly = entries.size() == 1 && SplitComma(entries[0]).size() >= 2 && SplitComma(entries[0])[0] == "6";
            if (!duelOnly)
                r.Err(t, key, "gift", "a card-duel step's gift is its one \"6,deck\" entry, not \"" + CutCell(gift.value_or("")) + "\"");
            else
                r.Ref(t, key, "gift", SplitComma(entries[0])[1], "npcdeck");
        }
    });
}

void CheckRankLosses(RefChecks& r) {
    const std::string t = "ranktask";
    r.Each(t, [&](const std::string& key, const Json& row) {
        auto loss = RefChecks::Cell(row, "loss");
        if (!loss) return;
        auto f = SplitComma(*loss);
        // The amount stays empty unless there are exactly two pieces, so f[1] is never read out of
        // range.
        auto amount = f.size() == 2 ? ReadInt(f[1]) : std::nullopt;
        // The search for ";" is needed on its own: "1;2,5" splits at the comma into two pieces
        // with a good amount, 5, and would otherwise pass. An amount of 0 or less is refused too.
        if (loss->find(';') != std::string::npos || f.size() != 2 || !amount || *amount <= 0)
            r.Err(t, key, "loss", "\"" + CutCell(*loss) + "\" is not one code,amount with a positive whole amount (the game deducts it)");
    });
}

void CheckYearlyTasks(RefChecks& r) {
    const std::string t = "assesstask";
    r.Each(t, [&](const std::string& key, const Json& row) {
        if (auto num = RefChecks::Cell(row, "num"))
            for (const std::string& n : SplitComma(*num))
                if (!Unsigned32(n)) r.Err(t, key, "num", "\"" + CutCell(n) + "\" is no unsigned 32-bit number");
        // These two rows alone have their goods read as nations; the goods of other rows are not
        // looked at here.
        if (key == "assesstask_4" || key == "assesstask_6")
            if (auto goods = RefChecks::Cell(row, "goods"))
                for (const std::string& g : SplitComma(*goods))
                    if (!Nation(g)) r.Err(t, key, "goods", "\"" + CutCell(g) + "\" names no nation");
    });
}

// The three checks share one context but do not depend on each other, so their order affects just
// the order of the errors.
const RegisterReferenceCheck kTaskChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckSideStories(r);
    CheckRankLosses(r);
    CheckYearlyTasks(r);
});

}  // namespace
}  // namespace rows
