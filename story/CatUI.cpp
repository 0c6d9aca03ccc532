#include "story/CatUI.h"

#include "shell/core/Global.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/ui/UIManager.h"

void CatUI::RefreshBlackSign() {
    eng::GameObject* panel = UIManager::GetSpecifiedUI(PanelName);
    if (!panel) return;
    if (eng::GameObject* sign = panel->FindDeep("black_sign")) sign->SetActive(Global::NewBlackStroy);
}

void CatUI::InitCatUI() { NotBuiltYet("CatUI::InitCatUI"); }
