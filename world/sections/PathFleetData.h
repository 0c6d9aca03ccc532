#pragma once
// A merchant or war fleet that follows a path, kept by its place in the layout list across loads.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "world/MerchantSaveState.h"

class PathFleetData {
public:
    int16_t type = 0;
    std::string id;  // "mfleet" row for a merchant, "wfleet" for a war fleet
    int16_t quality = 0;
    float x = 0;  // start, world units
    float y = 0;
    int16_t row = 0;
    int16_t col = 0;
    nlohmann::ordered_json path = nlohmann::ordered_json::array();  // the layout's path points, in order
    std::string key;  // place in the layout list, "0", "1", ...
    // The same object as the section's saved entry under `key`.
    std::shared_ptr<MerchantSaveState> merchantSaveState;
    float sp = 0;  // speed per frame
};
