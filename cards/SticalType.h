#pragma once
// What waits at a card-run port.
#include <cstdint>

enum class SticalType : int32_t { battle = 1, randEvent = 2, other = 3 };
