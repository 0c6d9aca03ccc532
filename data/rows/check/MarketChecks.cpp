// The market's tables: a port's lists name goods that exist and at most the three regular goods
// its lists have rows for, and the five bargaining decks with their talk.
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

constexpr int kMarketRows = 3;  // rows of the goods list

void CheckPortGoods(RefChecks& r) {
    r.Each("port", [&](const std::string& key, const Json& row) {
        for (const char* column : {"sgoods", "bgoods", "lgood"}) {
            auto cell = RefChecks::Cell(row, column);
            if (!cell) continue;
            int listed = 0;
            for (const std::string& id : SplitComma(*cell)) {
                if (id == "0") continue;
                ++listed;
                r.Ref("port", key, column, id, "goods");
            }
            if (std::string(column) == "sgoods" && listed > kMarketRows)
                r.Err("port", key, column, "\"" + CutCell(*cell) + "\" lists " + std::to_string(listed) +
                                               " goods; the market lists at most 3");
        }
    });
}

void CheckBargainDecks(RefChecks& r) {
    for (const char* cls : {"C", "B", "A", "S", "SS"}) {
        const std::string key = std::string("market_") + cls;
        if (!r.Has("npcdeck", key)) {
            r.Err("npcdeck", key, "", "the market's bargaining deck has no row");
            continue;
        }
        const Json& row = r.context().Table("npcdeck")->at(key);
        r.RefCell("npcdeck", key, row, "win", "elsetalk");
        r.RefCell("npcdeck", key, row, "lose", "elsetalk");
        if (auto talk = RefChecks::Cell(row, "talk"); talk && !r.context().KnowsText(*talk))
            r.Err("npcdeck", key, "talk", "\"" + CutCell(*talk) + "\" is no text id");
    }
}

const RegisterReferenceCheck kMarketChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckPortGoods(r);
    CheckBargainDecks(r);
});

}  // namespace
}  // namespace rows
