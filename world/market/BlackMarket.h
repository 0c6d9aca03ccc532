#pragma once
// A component that names the black market's goods; the black market panel does not use it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class BlackMarket : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BlackMarket)
public:
    std::string shopGoodID;
};
