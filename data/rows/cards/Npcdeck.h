#pragma once
// One NPC's duel deck, a row of table "npcdeck".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/cards/Card.h"

class Npcdeck {
public:
    inline static const std::string kTable = "npcdeck";

    std::string id;
    std::string name;  // shown; "8000" and "9000" stand for a name the caller supplies
    std::string icon;
    std::string talk;
    std::string win;   // talk after a duel the player won
    std::string lose;  // and lost
    std::vector<Card> cards;
    std::string gift;  // "0", or "code,value" entries joined by ";"

    Npcdeck() = default;
    // A deck with a card id the card table lacks does not read: no deck at all.
    bool InitNpcdeck(const rows::Json& row);
    static std::optional<Npcdeck> ById(const std::string& id);
    static std::optional<Npcdeck> ByRow(const rows::Json& row);

    // Reward code -> value, a new map; entries of code "5" go under "card", a later one replacing
    // an earlier. "0" gives an empty map, and so does a broken list (an entry without a value, or
    // another code given twice), with one error line.
    rows::Dict<std::string> GetGift() const { return GetGift(gift); }
    rows::Dict<std::string> GetGift(const std::string& giftStr) const;

    void Read(rows::RowReader& r);
};
