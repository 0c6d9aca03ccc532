/*
 * Finds a girl's event at a given position by linking her table rows through "lastev", then reads
 * just the chosen row into an object. Create gathers her rows with TextMember, which looks at raw
 * cells without a RowReader, puts them in order, and hands the chosen one to ByRow for the full
 * read. The candidates point into the loaded table, so it must stay unchanged until ByRow is done.
 */
#include "data/rows/story/GirlEvent.h"

#include <vector>

namespace {

// The result points at the string inside the row and is valid only as long as that row is; an
// absent member or one that is not a text gives nullptr.
const std::string* TextMember(const rows::Json& row, const char* column) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(column);
    if (it == row.end() || !it->is_string()) return nullptr;
    return it->get_ptr<const std::string*>();
}

}  // namespace

void GirlEvent::Read(rows::RowReader& r) {
    r.Text("id", id);
    r.Text("chatid", chatid);
    r.Text("chooseA", chooseA);
    r.Text("chooseB", chooseB);
    r.Text("chooseAtalk", chooseAtalk);
    r.Text("chooseBtalk", chooseBtalk);
    r.Int("chooseAnum", chooseAnum);
    r.Int("chooseBnum", chooseBnum);
    r.Require("girlID");
    r.Require("taskid");
    r.Require("condition");
    r.Require("lastev");
}

std::optional<GirlEvent> GirlEvent::ByRow(const rows::Json& row) {
    GirlEvent e;
    if (!rows::FillFromRow(e, kTable, row)) return std::nullopt;
    return e;
}

std::optional<GirlEvent> GirlEvent::Create(const std::string& girlId, int index) {
    if (index < 0) return std::nullopt;
    auto table = JsonDataManager::getData(kTable);
    if (!table || !table->is_object()) {
        rows::ReportError(rows::ErrorLine(kTable, "", "", "the table cannot be read as an object"));
        return std::nullopt;
    }
    struct Candidate {
        const rows::Json* row;
        std::string id;
        std::string lastev;
        bool placed = false;
    };
    std::vector<Candidate> hers;
    for (const auto& [key, row] : table->items()) {
        const std::string* girl = TextMember(row, "girlID");
        if (!girl || *girl != girlId) continue;
        const std::string* rid = TextMember(row, "id");
        const std::string* last = TextMember(row, "lastev");
        // A row without a text id goes by its table key. One without "lastev" gets an empty
        // string, which differs from "null", so it cannot start the chain.
        hers.push_back({&row, rid ? *rid : key, last ? *last : std::string()});
    }

    // Sweep in table order, following "lastev" from "null", until every row is placed. A sweep
    // that places nothing means the rest can never be reached; stop there instead of spinning.
    std::vector<const Candidate*> chain;
    // The chain holds pointers into hers, so hers must not grow from here on.
    std::string p = "null";
    while (chain.size() < hers.size()) {
        size_t before = chain.size();
        for (auto& c : hers) {
            // p moves on within a sweep, so rows already in order are placed in one pass. If row
            // "8" follows "7" but stands before it, the first sweep places "7" and the second "8".
            // Of two rows naming the same predecessor, the first in table order is taken.
            if (c.placed || c.lastev != p) continue;
            c.placed = true;
            chain.push_back(&c);
            p = c.id;
        }
        if (chain.size() == before) break;
    }
    if (chain.size() < hers.size())
        rows::ReportError(rows::ErrorLine(kTable, "", "lastev",
                                          "the events of girl \"" + rows::CutCell(girlId) + "\" do not form one chain from \"null\": " +
                                              std::to_string(chain.size()) + " of " + std::to_string(hers.size()) +
                                              " rows are reachable"));

    // A negative index was turned away at the top, so the cast is sound. With three events in the
    // chain, index 3 needs four and gives none.
    if (chain.size() < static_cast<size_t>(index) + 1) return std::nullopt;
    auto event = ByRow(*chain[static_cast<size_t>(index)]->row);
    if (!event) return std::nullopt;
    // The position is not a column, so it is set after the row has been read.
    event->index = index;
    return event;
}
