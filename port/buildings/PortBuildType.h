#pragma once
// The four modes of the building panel.
#include <cstdint>

enum class PortBuildType : int32_t { PUB_LEVELUP = 1, PUB_BUILD = 2, ANC_LEVELUP = 3, ANC_BUILD = 4 };
