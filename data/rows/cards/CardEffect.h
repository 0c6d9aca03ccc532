#pragma once
// One effect of a duel card, a row of table "cardeffect".
#include <string>

#include "data/rows/Cells.h"

class CardEffect {
public:
    inline static const std::string kTable = "cardeffect";

    std::string info;
    int32_t target = 0;  // 1: the side that played the card; else the other side
    float para = 0;
    int32_t speed = 0;     // a card's effects run fastest first
    int32_t paratype = 0;  // 1–6
    int32_t type = 0;      // 1 attack, 2 power, 3 HP
    std::string id;

    CardEffect() = default;
    bool InitCardEffect(const rows::Json& row);

    void Read(rows::RowReader& r);
};
