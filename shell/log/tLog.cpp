/*
 * Writes the tag and text of a log line to the engine log and fetches the level limit from Global
 * once.
 */
#include "shell/log/tLog.h"

#include "engine/core/Log.h"
#include "shell/core/Global.h"

int tLog::LogLv = 1;

namespace {
bool g_copied = false;
}

void tLog::EnsureLevel() {
    if (g_copied) return;
    // Set before the call, so that a levelled line logged during it would not start the copy
    // again.
    g_copied = true;
    Global::ApplyEngineLogLevel();
    LogLv = Global::LogLv;
}

void tLog::ResetForTest() { g_copied = false; }

void tLog::WriteLog(const std::string& text, std::string_view tag) {
    if (!tag.empty()) eng::Log::Info("<color=#ff0000ff>::::", tag, "::::</color>");
    eng::Log::Info(text);
}

void tLog::WriteError(const std::string& text, std::string_view tag) {
    // The tag goes out as an ordinary line; only the text counts as an error.
    if (!tag.empty()) eng::Log::Info("<color=#ff000000>::::", tag, "::::</color>");
    eng::Log::Error(text);
}
