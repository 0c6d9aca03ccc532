#pragma once
// How an NPC fleet looks on the sea map.
#include <cstdint>

enum class ShipType : int32_t { Pirate = 1, Merchant = 2, Warship = 3, Treasure = 4, Poose = 5 };
