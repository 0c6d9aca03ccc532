#pragma once
// The removal dialog of a street building. So far only the refund it pays, which giving up a
// developed port pays as well.
#include "data/save/SaveTypes.h"

class PortBuild;

class RemoveBuildConfirm {
public:
    RemoveBuildConfirm() = delete;

    // 40 % of each requirement amount of every "PortBuild" row of the building's kind up to its
    // level, truncated per amount and summed per item; money is not refunded. Empty, after an error
    // line, when the building's row or the table cannot be read.
    static SaveMap<int32_t> GetAllRequirementData(const PortBuild& building);
};
