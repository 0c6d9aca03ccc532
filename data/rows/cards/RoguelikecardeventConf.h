#pragma once
// One event of the card run, a row of "roguelikecardevent" (street runs) or "newcardevent"
// (trial runs). An id its table lacks reads "event_1" instead, with an error line.
#include <optional>
#include <string>

#include "cards/CardMap.h"
#include "data/rows/Cells.h"

class RoguelikecardeventConf {
public:
    inline static const std::string kTable = "roguelikecardevent";
    inline static const std::string kTrialTable = "newcardevent";
    // The areas of `distribute`, in their order; the column of area "4" is "4.0".
    static constexpr const char* kAreas[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "14", "15", "16", "17"};
    static constexpr int kPool = 99;

    std::string id;
    std::string name;
    std::string info;
    int32_t count = 0;
    std::string eventbefore;
    std::string eventafter;
    std::string eventgiveup;
    CardMap<int32_t> distribute;  // area → fixed ports there; 0 none; 99 the area is in the pool

    RoguelikecardeventConf() = default;
    static std::optional<RoguelikecardeventConf> ById(const std::string& id, bool isTryTrain);
    bool Init(const rows::Json& row, bool isTryTrain = false);
    void Read(rows::RowReader& r);
};
