#pragma once
// The fishing panel's states and the fish's tempers in the pull game, values as stored.
#include <cstdint>

#include "world/sections/FishingRank.h"

enum class FishingState : int32_t { preparation = 0, fallingnet = 1, wait = 2, eat = 3, bracingwire = 4, game = 5, result = 6 };

enum class FishAIRank : int32_t { S = 0, A = 1, B = 2 };
