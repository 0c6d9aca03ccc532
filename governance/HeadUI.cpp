#include "governance/HeadUI.h"

#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"

namespace {
void NotBuiltYet(bool& said, const char* what) {
    if (said) return;
    said = true;
    eng::Log::Info("HeadUI::", what, ": not built yet");
}
}  // namespace

void HeadUI::UpdateMoneyUI() {
    static bool said = false;
    NotBuiltYet(said, "UpdateMoneyUI");
}

void HeadUI::RefreshSkillState() {
    Global::HasNewSkill = Grid::userData && Grid::userData->characterSkill.HasSkillLeanrd();
    // The sign itself comes with the head bar and the captain's window.
    static bool said = false;
    NotBuiltYet(said, "RefreshSkillState (the sign)");
}
