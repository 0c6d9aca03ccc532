/*
 * Opens the fishing guide, keeps the panel with its parts and wires its button; if no panel comes
 * back, nothing is stored or wired.
 */
#include "explore/cards/FishingGuideUI.h"

#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"

void FishingGuideUI::Init() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    if (!panel) return;
    FishingUI = panel;
    FishingUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(FishingUIBag, PanelPath, "Btn", [] { Exit(); });
}

void FishingGuideUI::Exit() { UIManager::PopSpecifiedUI("FishingGuide"); }
