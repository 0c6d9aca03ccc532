#pragma once
// One arrest patrol, a row of table "jship".
#include <optional>
#include <string>

#include "data/rows/Cells.h"

class JshipConf {
public:
    inline static const std::string kTable = "jship";

    std::string id;
    double portpercent = 0;  // chance of a strike when the player enters a port
    std::string npc;         // the patrol's fleet
    double robpercent = 0;   // chance of a strike at sea
    int32_t num = 0;         // arrest number from which the row applies

    JshipConf() = default;
    static std::optional<JshipConf> ById(const std::string& id);
    bool InitConf(const rows::Json& row);

    void Read(rows::RowReader& r);
};
