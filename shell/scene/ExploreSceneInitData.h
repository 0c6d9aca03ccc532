#pragma once
// What the scene "Main" (the sea map) reads when it starts: the section and where the ship stands.
// Process-wide, never saved: a save keeps them in its slot summary and a load copies them back.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "shell/util/StandInHook.h"

namespace eng {
class GameObject;
}
class MiniSave;

class ExploreSceneInitData {
public:
    ExploreSceneInitData() = delete;

    // Where a new game's ship starts, in the home port's section.
    static constexpr float kStartX = 36.9f;
    static constexpr float kStartY = 38.05f;

    inline static float player_x = 0;
    inline static float player_y = 0;
    inline static std::optional<std::string> forward;  // "1" to "8", the ship's direction frame
    inline static std::optional<std::string> mapNum;   // "map" row of the section

    // The new-game start: facing "8" at (36.9, 38.05) in the section of PortSceneInitData.portTypeId.
    static void InitData();
    // Section, position and facing from a slot summary; none changes nothing.
    static void Refresh(const MiniSave* miniSave);
    // Where the ship stands as the game leaves the sea map for a battle or a port: the ship
    // object's own position (not its contact probe) and facing, and the loaded section; what is
    // not there is left as it was.
    static void StorePlayerLocation();

    // The sea map's ship (ExplorePlayer) installs these at registration: its facing, and its
    // position as the sea map keeps it; none for an object that is not that ship.
    inline static StandInHook<std::optional<std::string>(eng::GameObject& ship)> shipForward;
    inline static StandInHook<std::optional<eng::Vec3>(eng::GameObject& ship)> shipPosition;
    static std::optional<std::string> ShipForward(eng::GameObject& ship) {
        return shipForward ? shipForward(ship) : std::nullopt;
    }
};
