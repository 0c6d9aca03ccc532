#pragma once
// One duel card, a row of table "card". The player's card bag and duel deck hold cards in saved
// fields, and the save keeps only `id`: a card read from a save refills itself with InitCard().
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"
#include "data/rows/cards/CardEffect.h"

class Card {
public:
    inline static const std::string kTable = "card";

    std::string get;
    std::string rare;
    std::string job;  // sailor job code
    int32_t cost = 0;
    int32_t pow = 0;
    int32_t atk = 0;
    std::string trigger;  // "5": always; else the opposing card's job
    std::string info;
    std::string name;
    std::string skillmessage;
    std::string getinfo;
    std::vector<CardEffect> effect;  // fastest first; equal speeds keep the row's order
    std::string port;
    std::string area;
    std::string skillinfo;
    std::string skill;
    std::string id;
    std::string icon;

    Card() = default;
    static std::optional<Card> ById(const std::string& id);
    static std::optional<Card> ByRow(const rows::Json& row);
    // Fill by row, or by id; no id means the card's own `id`. False leaves the card as it was.
    bool InitCard(const rows::Json& row);
    bool InitCard(const std::string& rowId);
    bool InitCard(const char* rowId) { return InitCard(std::string(rowId)); }
    bool InitCard() { return InitCard(std::string(id)); }

    void Read(rows::RowReader& r);

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("id", self.id); }
};
