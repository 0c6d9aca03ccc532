#pragma once
// A treasure fleet of table "tfleet".
#include <optional>
#include <string>

#include "data/rows/npc/PathFleet.h"

class Tfleet : public PathFleet {
public:
    inline static const std::string kTable = "tfleet";

    Tfleet() : PathFleet(kTable) {}
    // The constructor by row (the sea map walks the table): none when the row does not read.
    static std::optional<Tfleet> ByRow(const rows::Json& row);
};
