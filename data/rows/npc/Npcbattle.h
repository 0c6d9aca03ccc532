#pragma once
// The multipliers of one battle level, a row of table "npcbattle" keyed by the level in decimal.
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class Npcbattle {
public:
    inline static const std::string kTable = "npcbattle";

    std::string id;
    int32_t lv = 0;
    float fp = 0;
    float fgt = 0;
    float end = 0;
    int32_t sn = 0;  // an integer here, a float in Npcboat and NpcType
    float amr = 0;
    float fprange = 0;
    float fpsp = 0;
    float kper = 0;
    float fdatk = 0;
    float fddef = 0;
    float dmper = 0;
    float cdatk = 0;
    float cddef = 0;
    float farequipatk = 0;
    float nearequipatk = 0;
    float farequipdef = 0;
    float nearequipdef = 0;

    Npcbattle() = default;
    bool InitNpcbattle(const rows::Json& row);
    static std::optional<Npcbattle> ById(const std::string& id);
    // The row of a level (fights ask for max(minlevel, the section's battle level)).
    static std::optional<Npcbattle> ByLevel(int32_t level) { return ById(std::to_string(level)); }

    void Read(rows::RowReader& r);
};
