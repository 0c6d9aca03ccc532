#pragma once
// The wake under a moving fleet: one picture per ship and heading.
#include <string>

namespace eng {
class GameObject;
}

class WaveUtil {
public:
    WaveUtil() = delete;
    // The wake "Wave/<shipNum>/wave_<num>" as a child of `player`, at the resource's own position
    // (its offset from the ship), drawn below the ship. None (one error line per resource) when
    // the resource is missing.
    static void creatWave(eng::GameObject* player, const std::string& shipNum, const std::string& num,
                          eng::GameObject*& wave);
};
