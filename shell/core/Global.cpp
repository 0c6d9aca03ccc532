#include "shell/core/Global.h"

#include <algorithm>

#include "engine/core/Log.h"

std::string Global::CheckAndSetUserLanguage() {
    language = "zh";
    return language;
}

void Global::SetLang(const std::string& lan) { language = lan; }

void Global::ApplyEngineLogLevel() {
    // Level 3 is where the server client and the identity check put their details.
    if (eng::Log::GetLevel() == eng::LogLevel::Debug) LogLv = std::max(LogLv, 3);
}
