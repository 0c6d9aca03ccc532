#pragma once
// One regional war, a row of table "battleevent".
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class BattleEventConf {
public:
    inline static const std::string kTable = "battleevent";

    std::string id;
    std::string icon;
    std::string name;
    std::string beginText;
    std::string endText;
    std::string date;       // "M-D": the day of the year the war can start
    std::string yearStart;  // decimal text
    std::string yearEnd;
    std::string beginDiag;  // "elsetalk" ids, or "0"
    std::string endDiag;
    std::string isRandomArea;  // "0": one of the areas; anything else: all of them
    std::string battleStartDiag;
    std::string battleEndDiag;
    std::string fleetId;  // "hfleet" row
    std::string finishedEvent;  // "eventfinish" rows
    std::string failureEvent;
    // Fixed for every war, whatever its columns.
    int32_t triggerInterval = 2;  // years between the years the war can start
    int32_t persistTime = 12;     // months a war lasts
    std::vector<std::string> triggerArea;  // map sections

    BattleEventConf() = default;
    bool Init(const rows::Json& row);
    static std::optional<BattleEventConf> ById(const std::string& id);
    static std::optional<BattleEventConf> ByRow(const rows::Json& row);

    // A new list: one area drawn from `triggerArea` (clock-seeded) when `isRandomArea` is "0",
    // else every area in order. An area cell that was empty gives its one empty entry.
    std::vector<std::string> GetTriggerArea() const;

    void Read(rows::RowReader& r);
};
