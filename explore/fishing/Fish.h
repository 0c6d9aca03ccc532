#pragma once
// A fishing spot on the sea map: its grade and its fish list, set by the map view from the
// section's fish record. The fish contact's start-fishing choice opens the fishing panel here.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/sections/FishingRank.h"

class Fish : public eng::Behaviour {
    ENG_COMPONENT(Fish)
public:
    FishingRank fishingRank = FishingRank::SS;
    std::string type;  // ","-list of "fish" rows

    // Closes the start-fishing chat, opens the fishing panels and gives back the chat's pause
    // level (the yes path's only release).
    void InitFishingPlay();
    // The listed fish of the spot: "fish_1" and empty entries dropped, and so is an id that table
    // "fish" does not have (an error line); nothing left gives the common fish alone.
    std::vector<std::string> GetFishsId() const;
};
