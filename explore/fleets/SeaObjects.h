#pragma once
// The sea map's fishing spots in the least form the map view needs until
// their own behaviour is built: each carries the entry it was made from, and what it would do
// says once that it is not there yet.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/sections/FishingRank.h"

// A fishing spot.
class Fish : public eng::Behaviour {
    ENG_COMPONENT(Fish)
public:
    std::string type;  // ","-list of "fish" rows
    FishingRank fishingRank = FishingRank::SS;
    // Opens the fishing game; until it is built the chat's pause level is given back here.
    void InitFishingPlay();
};
