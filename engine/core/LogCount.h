#pragma once
// How many lines the log has written at each level since the process started, whatever sink took
// them, and the last one: for checks that fail a run on an error line.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace eng::LogCount {
uint64_t Lines(LogLevel level);
std::string LastLine(LogLevel level);
}  // namespace eng::LogCount
