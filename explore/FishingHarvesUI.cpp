/*
 * Fills the catch card for a fish or a secret treasure and wires its one button. Both entry points
 * push the panel through Push, write its parts by name and return true once the button has its
 * handler. The pause level is only given back here, never taken, so the caller must hold one
 * before the card opens. On false neither the level nor the callback has been touched, and both
 * stay with the caller.
 */
#include "explore/FishingHarvesUI.h"

#include "data/TimePause.h"
#include "data/player/SecretTreasure.h"
#include "data/rows/items/FishConf.h"
#include "explore/DetailUI.h"
#include "explore/cards/CardParts.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

// Stores the new panel and its part lookup in the members, which the Init methods read right
// afterwards; on failure the members keep their former values.
eng::GameObject* FishingHarvesUI::Push() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<FishingHarvesUI>::DestroyInstance);
    if (!panel) return nullptr;
    fishingHarvesUI = panel;
    fishingHarvesUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    return panel;
}

// The row is looked up before anything is pushed, so an unknown id leaves the panel stack as it
// was.
bool FishingHarvesUI::Init(const std::string& id, int num, Global::CallBack callback) {
    std::optional<FishConf> fish = FishConf::ById(id);
    if (!fish) {
        tLog::LogError("FishingHarvesUI::Init: table \"fish\" has no row \"" + id + "\"; no card", "");
        return false;
    }
    eng::GameObject* panel = Push();
    if (!panel) return false;
    const DecendantsBag& bag = fishingHarvesUIDecendantsBag;
    cards::SetImage(bag, PanelPath, "icon", cards::Picture<FishIconManager>(panel, "fish", id));
    DialogParts::SetText(bag, PanelPath, "rareTxt", fish->rare);
    DialogParts::SetText(bag, PanelPath, "nameTxt", LanguageUtil::get(fish->name));
    DialogParts::SetText(bag, PanelPath, "descTxt", LanguageUtil::get(fish->info));
    DialogParts::SetActive(bag, PanelPath, "Text1", true);
    DialogParts::SetActive(bag, PanelPath, "Text2", true);
    DialogParts::SetText(bag, PanelPath, "Text2", std::to_string(num));
    // The handler keeps its own reference to this card instead of reading the member, which a
    // later Push overwrites.
    eng::Ref<eng::GameObject> self = panel;
    DialogParts::OnClick(bag, PanelPath, "reportBtn", [self, id, callback] {
        // A press on a card that has already gone ends here, so the pause level is not given back
        // twice.
        if (!cards::CloseOwn(self)) return;
        TimePause::Reduce();
        DetailUI::UpdateMoveUI();
        // The grant first, so a story step that looks at the fish bag sees the new fish.
        if (callback) callback();
        TaskBag::CheckStory("7", id, "", nullptr, CountryType::Country_None, true);
    });
    return true;
}

bool FishingHarvesUI::InitTreasure(const SecretTreasure& item, Global::CallBack callback) {
    eng::GameObject* panel = Push();
    if (!panel) return false;
    const DecendantsBag& bag = fishingHarvesUIDecendantsBag;
    DialogParts::SetText(bag, PanelPath, "Tid_002", LanguageUtil::get("Tid_927"));
    cards::SetImage(bag, PanelPath, "icon", item.GetIcon());
    const SecretTreasureConf* conf = item.GetConf();
    // A treasure without a row still gets a card, showing its raw id as the name and an empty
    // description.
    DialogParts::SetText(bag, PanelPath, "nameTxt", conf ? LanguageUtil::get(conf->name) : item.id);
    DialogParts::SetText(bag, PanelPath, "descTxt", conf ? LanguageUtil::get(conf->info) : "");
    DialogParts::SetText(bag, PanelPath, "Tid_001", LanguageUtil::get("Tid_905"));
    DialogParts::SetActive(bag, PanelPath, "Tid_003", false);
    DialogParts::SetActive(bag, PanelPath, "rareTxt", false);
    eng::Ref<eng::GameObject> self = panel;
    // Same close order as the fish card, but no story event is reported.
    DialogParts::OnClick(bag, PanelPath, "reportBtn", [self, callback] {
        if (!cards::CloseOwn(self)) return;
        TimePause::Reduce();
        DetailUI::UpdateMoveUI();
        if (callback) callback();
    });
    return true;
}
