#pragma once
// The ship models a port's yard offers: those whose grade its industry reaches and whose sea
// areas hold the port's, in the order of table "ship".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/world/PortConf.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"

class Ship;

class BuildShip : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BuildShip)
public:
    std::vector<std::shared_ptr<Ship>> dataArray;
    JsonDataManager::Table configData;
    JsonDataManager::Table currentArea;

    // Nothing offered, after an error line, when the port's row, its map row or its grade is bad.
    std::vector<std::shared_ptr<Ship>> GetData(const PortConf& conf);
    // The row of the port the game is in; none, after an error line, outside a known port.
    static std::optional<PortConf> CurrentPort();
    std::optional<int> GetPortQuality() const;
    // Whether the comma list names the port's sea area as a whole entry ("11" is not "1").
    bool ShipInArea(const std::string& shipArea) const;
};
