/*
 * Builds an NPC's duel deck and decodes its gift list. Read turns each id in "card" into a full
 * Card through Card::ById, so a deck depends on the card and effect tables too. The gift stays raw
 * text until GetGift is called, so a malformed list does not stop the deck from reading.
 */
#include "data/rows/cards/Npcdeck.h"

void Npcdeck::Read(rows::RowReader& r) {
    r.Text("id", id);
    // "8000" and "9000" stand for a name the duel fills in; no language table holds them.
    std::string cell;
    if (r.Text("name", cell) && (cell == "8000" || cell == "9000"))
        name = cell;
    else
        r.ShownText("name", name);
    r.Text("icon", icon);
    r.ShownText("talk", talk);
    r.Text("win", win);
    r.Text("lose", lose);
    r.Text("gift", gift);

    std::vector<std::string> ids;
    if (!r.Array("card", ids)) return;
    std::vector<Card> deck;
    deck.reserve(ids.size());
    for (const auto& cid : ids) {
        if (!rows::TableHas(Card::kTable, cid)) {
            r.Fail("card", "names \"" + rows::CutCell(cid) + "\", which table \"card\" lacks");
            continue;
        }
        auto c = Card::ById(cid);
        if (!c) {
            r.FailQuiet();
            continue;
        }
        // An id listed twice gives two separate cards, in the order of the row.
        deck.push_back(std::move(*c));
    }
    cards = std::move(deck);
}

bool Npcdeck::InitNpcdeck(const rows::Json& row) { return rows::FillFromRow(*this, kTable, row); }

std::optional<Npcdeck> Npcdeck::ById(const std::string& rowId) {
    Npcdeck d;
    if (!rows::FillFromId(d, kTable, rowId)) return std::nullopt;
    return d;
}

std::optional<Npcdeck> Npcdeck::ByRow(const rows::Json& row) {
    Npcdeck d;
    if (!d.InitNpcdeck(row)) return std::nullopt;
    return d;
}

rows::Dict<std::string> Npcdeck::GetGift(const std::string& giftStr) const {
    rows::Dict<std::string> out;
    if (giftStr == "0") return out;
    auto fail = [&](const std::string& problem) {
        rows::ReportError(rows::ErrorLine(kTable, id, "gift", "\"" + rows::CutCell(giftStr) + "\" " + problem));
        return rows::Dict<std::string>();
    };
    for (const auto& entry : rows::Split(giftStr, ';')) {
        auto pieces = rows::SplitComma(entry);
        // Any failure returns a new empty map, dropping the entries already parsed. Pieces after
        // the second are ignored.
        if (pieces.size() < 2) return fail("has an entry \"" + rows::CutCell(entry) + "\" without a value");
        if (pieces[0] == "5") {
            // Assignment lets a later "5" win where other codes must be unique: "5,101;5,102;3,20"
            // gives "card" -> "102" and "3" -> "20".
            out["card"] = pieces[1];
            continue;
        }
        if (out.find(pieces[0]) != out.end()) return fail("gives code \"" + rows::CutCell(pieces[0]) + "\" twice");
        out.emplace(std::move(pieces[0]), std::move(pieces[1]));
    }
    return out;
}
