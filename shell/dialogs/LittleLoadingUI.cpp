#include "shell/dialogs/LittleLoadingUI.h"

#include "engine/core/Log.h"

namespace {
void SayOnce() {
    static bool said = false;
    if (!said) eng::Log::Info("LittleLoadingUI: not built yet");
    said = true;
}
}  // namespace

void LittleLoadingUI::Init(const std::string&) { SayOnce(); }

void LittleLoadingUI::PopAndDestroy() { SayOnce(); }
