/*
 * Counts each message by level, keeps the last one, and passes it to the sink or, when none is
 * set, to stderr. Write does not test the level itself; Enabled is the check for that.
 */
#include "engine/core/Log.h"

#include "engine/core/LogCount.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;
uint64_t g_counts[4] = {0, 0, 0, 0};
std::string g_last[4];
std::mutex g_countMutex;  // requests on worker threads may log too
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "[error] ";
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Info: return "";
        case LogLevel::Debug: return "[debug] ";
    }
    return "";
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::GetLevel() { return g_level; }
bool Log::Enabled(LogLevel level) { return static_cast<int>(level) <= static_cast<int>(g_level); }

// Matching is case-sensitive, and `out` is left alone when the text is unknown.
bool Log::ParseLevel(std::string_view t, LogLevel& out) {
    if (t == "error" || t == "0") out = LogLevel::Error;
    else if (t == "warning" || t == "warn" || t == "1") out = LogLevel::Warning;
    else if (t == "info" || t == "2") out = LogLevel::Info;
    else if (t == "debug" || t == "3") out = LogLevel::Debug;
    else return false;
    return true;
}

void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

void Log::Write(LogLevel level, const std::string& message) {
    if (int i = static_cast<int>(level); i >= 0 && i < 4) {
        std::lock_guard<std::mutex> lock(g_countMutex);
        ++g_counts[i];
        g_last[i] = message;
    }
    // Called after the lock is released, so a sink may log or read LogCount without blocking on
    // itself.
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    std::string line = Prefix(level);
    line += message;
    line += '\n';
    // The line goes out in one call, which keeps its prefix, text and newline together.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

uint64_t LogCount::Lines(LogLevel level) {
    int i = static_cast<int>(level);
    std::lock_guard<std::mutex> lock(g_countMutex);
    return i >= 0 && i < 4 ? g_counts[i] : 0;
}

std::string LogCount::LastLine(LogLevel level) {
    int i = static_cast<int>(level);
    std::lock_guard<std::mutex> lock(g_countMutex);
    return i >= 0 && i < 4 ? g_last[i] : std::string();
}

// The sink holds `this`, so the capture must stay where it was made. Nested captures have to end
// in reverse order, since each puts back the sink it found.
LogCapture::LogCapture() {
    previous_ = g_sink;
    g_sink = [this](LogLevel level, const std::string& m) {
        text_ += Prefix(level);
        text_ += m;
        text_ += '\n';
    };
}
LogCapture::~LogCapture() { g_sink = previous_; }

}  // namespace eng
