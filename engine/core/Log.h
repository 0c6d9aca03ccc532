#pragma once
// Engine log: one line per message on stderr, no timestamps or addresses, so that a headless run
// with a fixed seed prints the same text every time and can be compared as golden output.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel : int { Error = 0, Warning = 1, Info = 2, Debug = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    static bool Enabled(LogLevel level);
    // Parses "error", "warning", "info", "debug" or 0..3; false when unknown.
    static bool ParseLevel(std::string_view text, LogLevel& out);

    // Replaces stderr output (tests capture lines with it); an empty sink restores stderr.
    static void SetSink(Sink sink);

    static void Write(LogLevel level, const std::string& message);

    template <class... A> static void Error(const A&... a) { Emit(LogLevel::Error, a...); }
    template <class... A> static void Warning(const A&... a) { Emit(LogLevel::Warning, a...); }
    template <class... A> static void Info(const A&... a) { Emit(LogLevel::Info, a...); }
    template <class... A> static void Debug(const A&... a) { Emit(LogLevel::Debug, a...); }

private:
    template <class... A> static void Emit(LogLevel level, const A&... a) {
        if (!Enabled(level)) return;
        std::ostringstream s;
        (s << ... << a);
        Write(level, s.str());
    }
};

// Collects log lines for the lifetime of the object; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& text() const { return text_; }
    bool Contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }
    void Clear() { text_.clear(); }

private:
    std::string text_;
    Log::Sink previous_;
};

}  // namespace eng
