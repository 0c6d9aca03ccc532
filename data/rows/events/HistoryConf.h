#pragma once
// One dated history event, a row of table "history".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class HistoryConf {
public:
    inline static const std::string kTable = "history";

    std::string id;
    std::string icon;
    std::string name;
    std::string beginText;
    std::string endText;
    std::string date;  // "Y-M-D", the key the calendar looks the day up by
    std::string beginDiag;
    std::string endDiag;

    HistoryConf() = default;
    bool Init(const rows::Json& row);
    static std::optional<HistoryConf> ById(const std::string& id);

    void Read(rows::RowReader& r);
};
