#pragma once
// The captain's window has a button for each secret treasure up to this many; check-data holds
// table "treasure" to it.
#include <cstdint>

inline constexpr int32_t kSecretTreasureButtons = 10;
