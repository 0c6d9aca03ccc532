#pragma once
// One gossip event of a girl's chain, a row of table "GirlEvent".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class GirlEvent {
public:
    inline static const std::string kTable = "GirlEvent";

    std::string id;
    std::string chatid;  // "GirlStory" rows
    std::string chooseA;
    std::string chooseB;
    std::string chooseAtalk;
    std::string chooseBtalk;
    int32_t chooseAnum = 0;
    int32_t chooseBnum = 0;
    int32_t index = 0;  // position in her chain, from 0

    GirlEvent() = default;
    // "girlID", "taskid", "condition" and "lastev" are required and not kept.
    static std::optional<GirlEvent> ByRow(const rows::Json& row);

    // The event at `index` of the girl's chain (her rows ordered by "lastev" from "null"); none
    // past the chain's end or for a girl without events. A chain that branches, loops or leaves a
    // row unreachable is a data error naming the girl; the answer then comes from the part of the
    // chain that could be built.
    static std::optional<GirlEvent> Create(const std::string& girlId, int index);

    void Read(rows::RowReader& r);
};
