/*
 * Opens the address held in the setting storePage.url through the platform's URL opener; a reset
 * hook registered at static initialization supplies the default address, and an empty setting ends
 * in an error line.
 */
#include "shell/util/GiveStar.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "shell/log/tLog.h"

namespace {
const bool kDefaultsHooked = [] {
    eng::Engine::AddResetHook(
        [] { eng::Settings::AddDefaults({{"storePage", {{"url", "https://example.com/tidemark/store"}}}}); });
    return true;
}();
}  // namespace

void GiveStar::Do() {
    const std::string url = eng::Settings::GetString("storePage.url");
    if (url.empty()) {
        tLog::LogError("GiveStar::Do: the setting storePage.url is empty; no page to open", "");
        return;
    }
    eng::Application::OpenURL(url);
}
