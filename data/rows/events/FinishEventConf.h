#pragma once
// One outcome that closes a regional war, a row of table "eventfinish".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class FinishEventConf {
public:
    inline static const std::string kTable = "eventfinish";

    std::string id;
    std::string icon;
    std::string name;
    std::string beginText;
    std::string endText;
    std::string beginDiag;
    std::string endDiag;
    std::string repay;  // "0", or item id and count pairs

    FinishEventConf() = default;
    bool Init(const rows::Json& row);
    static std::optional<FinishEventConf> ById(const std::string& id);

    // A new map item id -> count, empty for "0"; none (one error line) for an entry without a
    // count, a count that is not an integer or a repeated item, so a bad reward pays nothing.
    std::optional<rows::Dict<int32_t>> GetReapy() const;

    void Read(rows::RowReader& r);
};
