#pragma once
// One card wager of the pub, a row of table "wager".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class Wager {
public:
    inline static const std::string kTable = "wager";

    std::string id;
    std::string port;  // port class (PortConf::classInfo) where it is offered
    std::string level;
    int32_t money = 0;  // stake
    std::string deck;   // "npcdeck" row of the opponent

    Wager() = default;
    bool InitWager(const rows::Json& row);
    static std::optional<Wager> ByRow(const rows::Json& row);

    void Read(rows::RowReader& r);
};
