#pragma once
// How an NPC fleet of the sea map is moving; the sea scene owns what each state does.
#include <cstdint>

enum class MoveState : int32_t { guard = 0, chase = 1, back = 2, inPort = 3, onTheWay = 4 };
