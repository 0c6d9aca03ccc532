#include "governance/HeadUI.h"

#include "engine/core/Log.h"

void HeadUI::UpdateMoneyUI() {
    static bool said = false;
    if (!said) eng::Log::Info("HeadUI::UpdateMoneyUI: not built yet");
    said = true;
}

void HeadUI::RefreshSkillState() {
    static bool said = false;
    if (!said) eng::Log::Info("HeadUI::RefreshSkillState: not built yet");
    said = true;
}
