#pragma once
// The player's ship at sea, in its least form until the sea map is built: its facing and the
// position the contact tests use.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"

class ExplorePlayer : public eng::Behaviour {
    ENG_COMPONENT(ExplorePlayer)
public:
    std::string forward = "8";  // "1" to "8", the ship's direction frame
    eng::Vec2 checkOffset{0, 0};

    // The ship object's position plus the check offset (z unchanged).
    eng::Vec3 GetPlayerPosition() const;
    // Until the ship sails: the views and the fog around the tile it is put on.
    void Start() override;

    // The rain roll when the ship is put on the sea.
    void WeatherEffect();
    // The talk and reward of a port or village the fog just uncovered.
    void ShowFindPort(const std::string& portTypeId);
    void ShowFindCity(const std::string& villageId);
    // Stops the ship where it is (the search does so before it looks); nothing to stop until it sails.
    void Anchor() {}
};
