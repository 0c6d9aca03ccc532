#pragma once
// What the sea monsters' weapons share: their animated child, their fire points, and the volley
// that spreads a number of shots over the living opponents.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class BattleShipController;
class WeaponBase;

namespace monster {
// The monster's first child with an animator (the body that plays the attack clips), or none.
eng::GameObject* AnimatedChild(eng::GameObject* ship);
// Where a shot starts: the named child's position, else the ship's (an error once per monster and
// child).
eng::Vec3 FirePoint(const WeaponBase& weapon, const std::string& child);
// The targets of a volley of `n` shots, in firing order: every living opponent while there are at
// most `n` (some more than once when fewer), else `n` of them drawn at random, one shot each. Empty
// when no opponent lives.
std::vector<BattleShipController*> Volley(const WeaponBase& weapon, int n);
}  // namespace monster
