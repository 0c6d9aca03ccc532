#include "story/GirlUI.h"

#include <utility>

#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

void GirlUI::ClearGirlUpUI() {
    if (UIManager::GetSpecifiedUI("marketNPC3")) UIManager::PopSpecifiedUIAndUpper("marketNPC3");
    if (Grid::role) Grid::role->streetFlag = false;
}

void GirlUI::SeeChat(bool) {
    static bool said = false;
    if (!std::exchange(said, true)) tLog::Log("GirlUI::SeeChat: not built yet", "", 1);
}
