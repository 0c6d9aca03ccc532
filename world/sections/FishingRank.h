#pragma once
// Rank of a section's fishing spot. Note the order: SS is 0, the layout's "quality" runs the other way.
#include <cstdint>

enum class FishingRank : int32_t { SS = 0, S = 1, A = 2, B = 3, C = 4 };
