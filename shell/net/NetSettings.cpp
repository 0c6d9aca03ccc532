/*
 * Answers the client's network questions from the settings and registers the defaults they start
 * from. Each function reads its setting anew on every call. A port, timeout or save size out of
 * range is logged and replaced by its built-in default.
 */
#include "shell/net/NetSettings.h"

#include <cmath>

#include "common/Cipher.h"
#include "common/ServerDefaults.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {

namespace SD = tidemark::ServerDefaults;

// In before every settings load, so a new tidemark.json holds the whole server block and both
// programs read the same numbers from it.
const bool kDefaultsHooked = [] {
    // The lambda runs at each reset, not at registration, so the random hashSecret default is
    // drawn anew each time.
    eng::Engine::AddResetHook([] {
        eng::Settings::AddDefaults({
            {"net", {{"entranceUrl", ""}, {"timeoutSeconds", SD::kClientTimeoutSeconds}}},
            {"server",
             {{"port", SD::kPort},
              {"database", ""},
              {"maxSaveBytes", SD::kMaxSaveBytes},
              {"maxMiniBytes", SD::kMaxMiniBytes},
              {"minVersion", ""},
              {"hashSecret", tidemark::RandomHex(32)},
              {"advertiseHost", ""},
              {"advertisePort", 0}}},
        });
    });
    return true;
}();

}  // namespace

std::string NetSettings::EntranceUrl() {
    std::string url = eng::Settings::GetString("net.entranceUrl");
    // A filled address is returned as written, and server.port is then not looked at.
    if (!url.empty()) return url;
    int port = eng::Settings::GetInt("server.port", SD::kPort);
    if (port < 1 || port > 65535) {
        tLog::LogError("Settings: server.port must be from 1 to 65535; using " + std::to_string(SD::kPort), "");
        port = SD::kPort;
    }
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

float NetSettings::TimeoutSeconds() {
    float t = eng::Settings::GetFloat("net.timeoutSeconds", static_cast<float>(SD::kClientTimeoutSeconds));
    // The isfinite test is needed besides t > 0, because infinity would pass that comparison.
    if (std::isfinite(t) && t > 0) return t;
    tLog::LogError("Settings: net.timeoutSeconds must be a positive number of seconds; using 30", "");
    return static_cast<float>(SD::kClientTimeoutSeconds);
}

size_t NetSettings::MaxReplyBytes() {
    int save = eng::Settings::GetInt("server.maxSaveBytes", static_cast<int>(SD::kMaxSaveBytes));
    if (save <= 0) {
        tLog::LogError("Settings: server.maxSaveBytes must be positive; using the default", "");
        save = static_cast<int>(SD::kMaxSaveBytes);
    }
    // Both factors are widened before multiplying: 1500000000 doubled is 3000000000, beyond what a
    // 32-bit int holds.
    return static_cast<size_t>(save) * static_cast<size_t>(SD::kReplyFactor);
}
