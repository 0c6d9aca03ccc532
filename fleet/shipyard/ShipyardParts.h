#pragma once
// The parts the shipyard's code looks up in its own resources (the hub, the level-up list and the
// ship diagram), for the resource tests. The hub's doors each carry a "Text" and the lists repeat
// "item0"..., so these stay apart from the port's list of resources with names of their own.
#include <vector>

#include "port/PortParts.h"

class ShipyardParts {
public:
    ShipyardParts() = delete;
    static const std::vector<PortParts::Resource>& RequiredParts();
};
