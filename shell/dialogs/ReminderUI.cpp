#include "shell/dialogs/ReminderUI.h"

#include "engine/core/Log.h"

bool ReminderUI::InitReminderUI(const std::string&, const std::string&, Global::CallBack) {
    static bool said = false;
    if (!said) eng::Log::Info("ReminderUI: not built yet");
    said = true;
    return false;
}
