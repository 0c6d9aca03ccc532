#pragma once
// The named parts of the wharf's, the dock's and the gate's resources, checked with the port's.
#include <vector>

#include "port/PortParts.h"

class WharfParts {
public:
    WharfParts() = delete;
    static const std::vector<PortParts::Resource>& RequiredParts();
};
