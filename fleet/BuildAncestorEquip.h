#pragma once
// The build check of the ancestor equipment yard.
#include <cstdint>

#include "data/save/SaveTypes.h"

class BuildAncestorEquip {
public:
    // 2 when the player's money is below `money`; else 1 when the material bag lacks part of the
    // requirement; else 0. Takes nothing.
    int Build(const SaveMap<int32_t>& requirement, int64_t money) const;
};
