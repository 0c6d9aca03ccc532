/*
 * Fills a two-page effect window, secret weapons on one page and statuses on the other. ShowUI
 * stores the lists, opens the frame and calls RefreshUI, which sets the toggles, hooks them up and
 * builds the first page. From then on a toggle leads through onValueChanged to one of the two Add
 * methods, which replaces the open page and fills it from the stored lists. Both pages share
 * infoPanel and infoPanelBag, so the old page has to go before the new one is pushed.
 */
#include "cards/battle/ui/SecretWeaponAndBuffUI.h"

#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/CardBuffUI.h"
#include "data/rows/cards/RoguelikeBuffInfo.h"
#include "engine/ui/Toggle.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/ui/UIManager.h"

namespace {
// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, since an empty text is found at every position.
void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
}
}  // namespace

// Zero falls on the 减益效果 side; only a sum of 1 or more gives 增益效果.
std::string SecretWeaponAndBuffUI::getString(int num) { return num <= 0 ? "减益效果" : "增益效果"; }

void SecretWeaponAndBuffUI::ShowUI(const std::vector<std::shared_ptr<SecretWeapon>>& weapons, const CardMap<int32_t>& buffs, int page,
                                   int type) {
    // The values are stored before the frame opens because RefreshUI and later toggle events read
    // them from the fields.
    secretWeaponList = weapons;
    buffList = buffs;
    defaultPage = page;
    // No destroy callback: the close button takes the frame and its page away by name.
    if (!BattleUi::Push(kFrame, messageBGBag, nullptr)) return;
    BattleUi::SetText(messageBGBag, kFrame, "Title", LanguageUtil::get(type == 1 ? "玩家效果说明" : "敌方效果说明"));
    RefreshUI();
}

// A missing part or one without a Toggle counts as off.
bool SecretWeaponAndBuffUI::ToggleOn(const std::string& name) const {
    eng::GameObject* g = UIHelper::Get(messageBGBag, name);
    auto* t = g ? g->GetComponent<eng::Toggle>() : nullptr;
    return t && t->isOn();
}

void SecretWeaponAndBuffUI::RefreshUI() {
    eng::GameObject* t1 = BattleUi::Part(messageBGBag, kFrame, "Toggle_1");
    eng::GameObject* t2 = BattleUi::Part(messageBGBag, kFrame, "Toggle_2");
    if (t1) t1->SetActive(true);
    if (t2) t2->SetActive(true);
    auto* toggle1 = t1 ? t1->GetComponent<eng::Toggle>() : nullptr;
    auto* toggle2 = t2 ? t2->GetComponent<eng::Toggle>() : nullptr;
    // Any page other than 1 opens the second. The toggles are set without notifying, and for page
    // 1 they keep the state the frame came with.
    if (defaultPage != 1 && toggle1 && toggle2) {
        toggle1->SetIsOnWithoutNotify(false);
        toggle2->SetIsOnWithoutNotify(true);
    }
    // A switch of page fires both toggles, so the page is built twice and the second build stands.
    for (eng::Toggle* t : {toggle1, toggle2})
        if (t) t->onValueChanged.Add([](bool) {
            // The handler captures nothing and goes through the singleton, so it holds no pointer
            // that could outlive the object.
            if (HasInstance()) GetInstance()->onValueChanged();
        });
    BattleUi::OnTap(BattleUi::Part(messageBGBag, kFrame, "Button_1"), kFrame, [] {
        UIManager::PopSpecifiedUI(kWeapons);
        UIManager::PopSpecifiedUI(kBuffs);
        UIManager::PopSpecifiedUI(kFrame);
    });
    // No event has fired so far, so the first page is built by this direct call.
    onValueChanged();
}

// Reads the toggles' state instead of the event's value. If both are on, the second page is built
// last and stays; if both are off, nothing changes.
void SecretWeaponAndBuffUI::onValueChanged() {
    if (ToggleOn("Toggle_1")) {
        AddSecretweaponinfoUI();
        BattleUi::Show(messageBGBag, kFrame, "Checkmark_2", false);
        BattleUi::Show(messageBGBag, kFrame, "Checkmark_1", true);
    }
    if (ToggleOn("Toggle_2")) {
        AddBuffInfoUI();
        BattleUi::Show(messageBGBag, kFrame, "Checkmark_1", false);
        BattleUi::Show(messageBGBag, kFrame, "Checkmark_2", true);
    }
}

void SecretWeaponAndBuffUI::AddSecretweaponinfoUI() {
    // Both names are popped, whichever page is open, so a rebuild of the same page does not stack
    // a second one.
    UIManager::PopSpecifiedUI(kWeapons);
    UIManager::PopSpecifiedUI(kBuffs);
    infoPanel = BattleUi::Push(kWeapons, infoPanelBag, nullptr);
    if (infoPanel) InitWeapon();
}

void SecretWeaponAndBuffUI::AddBuffInfoUI() {
    UIManager::PopSpecifiedUI(kWeapons);
    UIManager::PopSpecifiedUI(kBuffs);
    infoPanel = BattleUi::Push(kBuffs, infoPanelBag, nullptr);
    if (infoPanel) InitBuff();
}

void SecretWeaponAndBuffUI::InitWeapon() {
    // All eight slots are hidden first, so only those with a weapon show.
    for (int k = 1; k <= 8; ++k) BattleUi::Show(infoPanelBag, kWeapons, "ImageBG_" + std::to_string(k), false);
    for (size_t i = 0; i < secretWeaponList.size() && i < 8; ++i) {
        // A null entry leaves its slot hidden, and later weapons keep their own numbers: with
        // index 1 null, index 2 still fills slot 3.
        if (!secretWeaponList[i]) continue;
        const std::string k = std::to_string(i + 1);
        const SecretWeaponConf& conf = secretWeaponList[i]->GetConf();
        BattleUi::Show(infoPanelBag, kWeapons, "ImageBG_" + k, true);
        // The name part has a space before its last 1 ("text_3 1"), the explanation an underscore
        // ("text_3_2"); both must match the resource.
        BattleUi::SetText(infoPanelBag, kWeapons, "text_" + k + " 1", LanguageUtil::get(conf.name));
        BattleUi::SetText(infoPanelBag, kWeapons, "text_" + k + "_2", LanguageUtil::get(conf.info));
        BattleUi::SetSprite(BattleUi::Part(infoPanelBag, kWeapons, "secretweapon_" + k), conf.icon);
    }
}

void SecretWeaponAndBuffUI::InitBuff() {
    const auto keys = CardBuffUI::Group(buffList);
    for (int k = 1; k <= 13; ++k) BattleUi::Show(infoPanelBag, kBuffs, "buffBG_" + std::to_string(k), false);
    // Groups beyond the thirteenth are not shown.
    for (size_t i = 0; i < keys.size() && i < 13; ++i) {
        const std::string k = std::to_string(i + 1);
        const int sum = keys[i].second;
        BattleUi::Show(infoPanelBag, kBuffs, "buffBG_" + k, true);
        const auto row = RoguelikeBuffInfo::ById("buff_" + std::to_string(keys[i].first));
        if (!row) continue;
        BattleUi::SetSprite(BattleUi::Part(infoPanelBag, kBuffs, "bufficon_" + k), row->icon);
        std::string info = LanguageUtil::get(row->info);
        // The percent sign belongs to the marker and vanishes with it. For a sum of 3, "a%"
        // becomes "3" and "b%" becomes 增益效果.
        ReplaceAll(info, "a%", std::to_string(sum));
        ReplaceAll(info, "b%", getString(sum));
        BattleUi::SetText(infoPanelBag, kBuffs, "bufftext_" + k, info);
    }
}
