#include "governance/HeadUI.h"

#include "data/player/UserData.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

void HeadUI::UpdateMoneyUI() {
    NotBuiltYet("HeadUI::UpdateMoneyUI");
}

void HeadUI::RefreshSkillState() {
    Global::HasNewSkill = Grid::userData && Grid::userData->characterSkill.HasSkillLeanrd();
    // The sign itself comes with the head bar and the captain's window.
    NotBuiltYet("HeadUI::RefreshSkillState (the sign)");
}

std::string HeadUI::GetNumText(int num) {
    if (num < 2000) return std::to_string(num);
    if (num < 20000) return std::to_string(num / 1000) + "K";
    return std::to_string(num / 10000) + "W";
}
void HeadUI::Refresh() { NotBuiltYet("HeadUI::Refresh"); }
