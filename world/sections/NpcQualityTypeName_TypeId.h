#pragma once
// Quality of a sea-map object; the sea scene picks a floating object's figure by it.
#include <cstdint>

enum class NpcQualityTypeName_TypeId : int32_t { D = -1, C = 0, B = 1, A = 2, S = 3, SS = 4 };
