#pragma once
// The named parts of the street's resources (the street, its people and plot visuals, the
// building panels, the developed-port list, the drummer's exchange, the ancestor science panels),
// checked with the port's. The two yards repeat names below their lists, so they come apart.
#include <vector>

#include "port/PortParts.h"

class StreetParts {
public:
    StreetParts() = delete;
    static const std::vector<PortParts::Resource>& RequiredParts();
    static const std::vector<PortParts::Resource>& YardParts();
    // Every plot visual the street can show: "PortBuilding" + look.
    static std::vector<std::string> PlotLooks();
};
