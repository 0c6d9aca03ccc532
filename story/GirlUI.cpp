#include "story/GirlUI.h"

#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/ui/UIManager.h"

void GirlUI::ClearGirlUpUI() {
    if (UIManager::GetSpecifiedUI("marketNPC3")) UIManager::PopSpecifiedUIAndUpper("marketNPC3");
    if (Grid::role) Grid::role->streetFlag = false;
}

void GirlUI::SeeChat(bool) {
    NotBuiltYet("GirlUI::SeeChat");
}

void GirlUI::InitGirlUI(Girl&) { NotBuiltYet("GirlUI::InitGirlUI"); }
