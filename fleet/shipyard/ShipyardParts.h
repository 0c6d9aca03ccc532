#pragma once
// The parts the shipyard's code looks up in its own resources (the hub, the level-up list and the
// ship diagram), for the data check and the resource tests.
#include <vector>

#include "port/PortParts.h"

class ShipyardParts {
public:
    ShipyardParts() = delete;
    static const std::vector<PortParts::Resource>& RequiredParts();
};
