/*
 * Shows the haul's icon and count, then, as a second step, arms its button to hand over to the
 * catch card. `Init` must come first, since `InitButton` works on the panel and parts it stored
 * and does nothing without a panel.
 */
#include "explore/cards/FishingHarvesticonUI.h"

#include "explore/FishingHarvesUI.h"
#include "explore/cards/CardParts.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"

void FishingHarvesticonUI::Init(const std::string& id, int num) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<FishingHarvesticonUI>::DestroyInstance);
    if (!panel) return;
    fishingHarvesticonUI = panel;
    fishingHarvesticonUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = fishingHarvesticonUIDecendantsBag;
    cards::SetImage(bag, PanelPath, "icon", cards::Picture<FishIconManager>(panel, "fish", id));
    DialogParts::SetActive(bag, PanelPath, "Text1", true);
    DialogParts::SetActive(bag, PanelPath, "Text2", true);
    DialogParts::SetText(bag, PanelPath, "Text2", std::to_string(num));
}

void FishingHarvesticonUI::InitButton(const std::string& id, int num, Global::CallBack callback) {
    // The closure holds this very panel and copies of its arguments, not the popup, because
    // closing the panel lets the singleton go.
    eng::Ref<eng::GameObject> self = fishingHarvesticonUI;
    if (!self) return;
    DialogParts::OnClick(fishingHarvesticonUIDecendantsBag, PanelPath, "btn", [self, id, num, callback] {
        if (!self) return;
        FishingHarvesUI::GetInstance()->Init(id, num, callback);
        cards::CloseOwn(self);
    });
}
