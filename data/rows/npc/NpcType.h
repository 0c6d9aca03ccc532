#pragma once
// The multipliers of one fleet type, a row of table "npctype" keyed by a fleet's `npctype`.
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class NpcType {
public:
    inline static const std::string kTable = "npctype";

    std::string id;
    std::string type;
    float fp = 0;
    float fgt = 0;
    float end = 0;
    float sn = 0;
    float amr = 0;
    float fprange = 0;
    float fpsp = 0;

    NpcType() = default;
    bool InitNpcType(const rows::Json& row);
    static std::optional<NpcType> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
