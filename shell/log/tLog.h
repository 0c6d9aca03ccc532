#pragma once
// Levelled game log over the engine console. A line shows when its level is at most LogLv
// (1 in the product: level-3 details stay silent); errors always show.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

class tLog {
public:
    tLog() = delete;

    // Copied from Global::LogLv on first use.
    static int LogLv;

    template <class T> static void Log(const T& logob, std::string_view tag, int lv) {
        EnsureLevel();
        if (lv > LogLv) return;
        WriteLog(ToText(logob), tag);
    }
    template <class T> static void LogError(const T& logob, std::string_view tag) { WriteError(ToText(logob), tag); }

    // Forgets the copy, so the next line copies Global::LogLv again (tests).
    static void ResetForTest();

private:
    template <class T> static std::string ToText(const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else {
            std::ostringstream s;
            s << v;
            return s.str();
        }
    }
    static void EnsureLevel();
    static void WriteLog(const std::string& text, std::string_view tag);
    static void WriteError(const std::string& text, std::string_view tag);
};
