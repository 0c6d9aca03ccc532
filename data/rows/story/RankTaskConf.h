#pragma once
// One nation rank task, a row of table "ranktask".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class RankTaskConf {
public:
    inline static const std::string kTable = "ranktask";

    std::string id;
    int32_t title = 0;  // the nobility title's name number
    std::string getmes;
    std::string finishmes;
    std::string failmes;
    int32_t identityneed = 0;
    std::string name;
    std::string info;
    std::string gift;
    std::string loss;
    std::string nation;
    int32_t contribution = 0;
    int32_t require = 0;
    int32_t timelimit = 0;

    RankTaskConf() = default;
    bool InitRankTaskConf(const rows::Json& row);
    bool InitRankTaskConf(const std::string& rowId);
    bool InitRankTaskConf(const char* rowId) { return InitRankTaskConf(std::string(rowId)); }
    // No id: the row's own `id`; without one there is nothing to fill (false, no error line).
    bool InitRankTaskConf();
    static std::optional<RankTaskConf> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
