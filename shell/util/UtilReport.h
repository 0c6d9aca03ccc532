#pragma once
// How the helpers report bad data: one error line through the game log, naming the text at fault.
#include <string>

#include "engine/core/Utf8.h"
#include "shell/log/tLog.h"

namespace util_report {
inline void Error(const std::string& line) { tLog::LogError(line, ""); }
inline void Info(const std::string& line) { tLog::Log(line, "", 1); }
// The text in quotes, cut to 200 code points so a huge cell cannot flood the log.
inline std::string Quoted(const std::string& text) {
    std::string s = "\"";
    s += eng::Utf8::Truncate(text, 200);
    s += '"';
    return s;
}
}  // namespace util_report
