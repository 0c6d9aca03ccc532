#include "explore/FishingHarvesUI.h"

#include "data/TimePause.h"
#include "data/player/SecretTreasure.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"

void FishingHarvesUI::InitTreasure(const SecretTreasure& item, Global::CallBack callback) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<FishingHarvesUI>::DestroyInstance);
    if (!panel) return;
    fishingHarvesUI = panel;
    fishingHarvesUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = fishingHarvesUIDecendantsBag;
    DialogParts::SetText(bag, PanelPath, "Tid_002", LanguageUtil::get("Tid_927"));
    if (eng::GameObject* icon = DialogParts::Find(bag, PanelPath, "icon"))
        if (auto* image = icon->GetComponent<eng::Image>()) image->SetSprite(item.GetIcon());
    const SecretTreasureConf* conf = item.GetConf();
    DialogParts::SetText(bag, PanelPath, "nameTxt", conf ? LanguageUtil::get(conf->name) : item.id);
    DialogParts::SetText(bag, PanelPath, "descTxt", conf ? LanguageUtil::get(conf->info) : "");
    DialogParts::SetText(bag, PanelPath, "Tid_001", LanguageUtil::get("Tid_905"));
    DialogParts::SetActive(bag, PanelPath, "Tid_003", false);
    DialogParts::SetActive(bag, PanelPath, "rareTxt", false);
    DialogParts::OnClick(bag, PanelPath, "reportBtn", [callback] {
        if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
        TimePause::Reduce();
        if (callback) callback();
    });
}
