/*
 * Fills the battle's title bar and result panels from the scene manager's totals, and pays out the
 * drops of a win. Each Init method pushes its panel and builds the bag through which the later
 * refresh and update calls find their parts, so it has to run first; without the panel those calls
 * return or change nothing on it. UpdateWinUI stores the rolled drops here and copies them to the
 * normal exit button. Both exits pay through Grant, and the button's used flag keeps them from
 * both paying.
 */
#include "battle/ui/BattleSceneUI.h"

#include <algorithm>
#include <limits>

#include "battle/BattleSceneManager.h"
#include "battle/ui/EndBattleBtn.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "explore/map/TileMapUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/PortUtil.h"

namespace {
const std::string kPrefix = "Prefabs/UI/";

void SetSlider(const DecendantsBag& bag, const std::string& panel, const std::string& part, float value) {
    eng::GameObject* go = DialogParts::Find(bag, kPrefix + panel, part);
    if (!go) return;
    // Set without notifying, so listeners on the slider do not take a refresh for player input.
    // The callers pass 0 to 100, not 0 to 1.
    if (auto* slider = go->GetComponent<eng::Slider>()) slider->SetValueWithoutNotify(value);
    else tLog::LogError("UI resource " + kPrefix + panel + ": part \"" + part + "\" has no Slider", "");
}

void SetImage(const DecendantsBag& bag, const std::string& panel, const std::string& part, const std::string& sprite) {
    eng::GameObject* go = DialogParts::Find(bag, kPrefix + panel, part);
    auto* image = go ? go->GetComponent<eng::Image>() : nullptr;
    if (!image) return;
    // A missing picture keeps the panel's own.
    if (auto s = SpritesDataManager::getSprite(sprite)) image->SetSprite(s);
}

// The part when it is there, quietly: for the optional parts of a panel that may be gone.
eng::GameObject* Quiet(const DecendantsBag& bag, const char* part) { return UIHelper::Get(bag, part); }
}  // namespace

std::string BattleSceneUI::TitleText(int64_t current, int64_t maximum) {
    return std::to_string(current) + "/" + std::to_string(maximum);
}

float BattleSceneUI::Percent(int64_t current, int64_t maximum) {
    if (maximum == 0) return 0;
    // Both numbers become floats before the division; in integers 45 / 60 would be 0, while here
    // it gives 75.
    return static_cast<float>(current) / static_cast<float>(maximum) * 100.0f;
}

void BattleSceneUI::InitTitleUI() {
    eng::GameObject* panel = UIManager::PushUI(kTitlePanel, &BattleSceneUI::DestroyInstance);
    TitleUI = panel;
    if (!panel) {
        tLog::LogError(std::string("BattleSceneUI: no \"") + kPrefix + kTitlePanel + "\"; the battle has no title bar", "");
        return;
    }
    TitleUIDecendantsBag = UIHelper::BuildDecendantsBag(panel, nullptr, false);
    if (const auto& fleet = BattleSceneInitData::npcFleet)
        DialogParts::SetText(TitleUIDecendantsBag, kPrefix + kTitlePanel, "enemyteamname_text", LanguageUtil::get(fleet->name));
    // Our side's name is replaced only in a story battle that is not real and has an extra fleet;
    // otherwise the panel's own text stays.
    if (BattleSceneInitData::isStoryBattle && !BattleSceneInitData::isReal && BattleSceneInitData::npcFleetExtra)
        DialogParts::SetText(TitleUIDecendantsBag, kPrefix + kTitlePanel, "ourteamname_text",
                             LanguageUtil::get(BattleSceneInitData::npcFleetExtra->name));
}

void BattleSceneUI::refreshTitleUI() {
    const BattleSceneManager* m = Grid::battleSceneManager.get();
    // Callable at any time: before the title bar exists, or once the battle's manager is gone,
    // there is nothing to refresh.
    if (!m || !TitleUI) return;
    const DecendantsBag& bag = TitleUIDecendantsBag;
    const std::string res = kPrefix + kTitlePanel;
    DialogParts::SetText(bag, res, "oursailor_text", TitleText(m->ourTeamSailorNum, m->ourTeamMaxSailorNum));
    DialogParts::SetText(bag, res, "ourhp_text", TitleText(m->ourTeamHP, m->ourTeamMaxHP));
    DialogParts::SetText(bag, res, "enemysailor_text", TitleText(m->enemyTeamSailorNum, m->enemyTeamMaxSailorNum));
    DialogParts::SetText(bag, res, "enemyhp_text", TitleText(m->enemyTeamHP, m->enemyTeamMaxHP));
    SetSlider(bag, kTitlePanel, "oursailor_image", Percent(m->ourTeamSailorNum, m->ourTeamMaxSailorNum));
    SetSlider(bag, kTitlePanel, "ourhp_image", Percent(m->ourTeamHP, m->ourTeamMaxHP));
    SetSlider(bag, kTitlePanel, "enemysailor_image", Percent(m->enemyTeamSailorNum, m->enemyTeamMaxSailorNum));
    SetSlider(bag, kTitlePanel, "enemyhp_image", Percent(m->enemyTeamHP, m->enemyTeamMaxHP));
}

void BattleSceneUI::InitWin() {
    eng::GameObject* panel = UIManager::PushUI(kWinPanel, &BattleSceneUI::DestroyInstance);
    Win = panel;
    if (!panel) {
        tLog::LogError(std::string("BattleSceneUI: no \"") + kPrefix + kWinPanel + "\"", "");
        return;
    }
    WinDecendantsBag = UIHelper::BuildDecendantsBag(panel, nullptr, false);
    const std::string res = kPrefix + kWinPanel;
    // The component is kept in endbattle because UpdateWinUI hands it the drops later and
    // _Get3timeRwd shares its used flag. It is added before the player state check, so the normal
    // way out exists even without a player.
    if (eng::GameObject* yes = DialogParts::Find(WinDecendantsBag, res, "Yes_Btn")) endbattle = yes->AddComponent<EndBattleBtn>();
    if (!Grid::userData) return;
    DialogParts::SetText(WinDecendantsBag, res, "AD_Btn_Text", LanguageUtil::get("Tid_1245"));
    DialogParts::SetText(WinDecendantsBag, res, "TipText", LanguageUtil::get("Tid_1246"));
    const bool adOver = Grid::userData->isAdOver;
    // The bonus is refused in story battles and against attackPortFleet, whatever the state of
    // isAdOver.
    const bool noBonus = BattleSceneInitData::isStoryBattle ||
                         BattleSceneInitData::enemyShipType == NpcTypeName_TypeId::attackPortFleet;
    if (eng::GameObject* ad = DialogParts::Find(WinDecendantsBag, res, "AD_Btn")) {
        auto* button = ad->GetComponent<eng::Button>();
        const bool on = !adOver && !noBonus;
        if (button) button->interactable = on;
        // The press effect makes any button look usable: a refused bonus is greyed by hand.
        if (auto* image = ad->GetComponent<eng::Image>(); image && !on) image->color = eng::Color{0.55f, 0.55f, 0.55f, 1};
        // A refused bonus gets no click handler at all, so it does not depend on interactable
        // alone.
        if (button && on) {
            // The handler holds only a weak reference: the button neither keeps this singleton
            // alive nor calls into it after it is destroyed.
            std::weak_ptr<BattleSceneUI> self = weak_from_this();
            button->onClick.Add([self] {
                if (auto ui = self.lock()) ui->_Get3timeRwd();
            });
        }
    }
    if (adOver) DialogParts::SetText(WinDecendantsBag, res, "TipText", LanguageUtil::get("Tid_1025"));
    // Comes after the isAdOver text on purpose: when both reasons hold, this one overwrites it and
    // is the tip shown.
    if (noBonus) DialogParts::SetText(WinDecendantsBag, res, "TipText", LanguageUtil::get("Tid_1249"));
}

void BattleSceneUI::UpdateWinUI() {
    // An ordered map keeps the roll's order, which the goods slots follow; it is built, not assigned.
    DropList.clear();
    for (const auto& [id, count] : PortUtil::GetDrop()) DropList[id] = count;
    UpdateDrop();
    // The button gets its own copy, so later changes to this DropList do not reach it. Until this
    // call its DropList is empty and a click leaves without granting anything.
    if (EndBattleBtn* b = endbattle.get()) b->DropList.emplace(DropList);
}

void BattleSceneUI::UpdateDrop() {
    if (!Win) return;
    const DecendantsBag& bag = WinDecendantsBag;
    const std::string res = kPrefix + kWinPanel;
    ContentUIHelp(bag, kWinPanel);
    // All slots are hidden first, so a shorter drop list leaves no goods showing from an earlier
    // call or from the panel's own layout.
    for (int n = 1; n <= kGoodSlots; ++n) {
        DialogParts::SetActive(bag, res, "good_" + std::to_string(n), false);
        DialogParts::SetActive(bag, res, "goodText_" + std::to_string(n), false);
    }
    int slot = 1;
    for (const auto& [id, count] : DropList) {
        if (id == "1") continue;  // a sailor is granted, not shown
        // Goods beyond the seventh are not shown, but they stay in DropList and are still granted.
        if (slot > kGoodSlots) break;
        // These two ids have their own texts below and use up no slot. With drops in the order
        // "1", "6093", "5001", "5002", slot 1 shows "5001" and slot 2 shows "5002".
        if (id == "6093" || id == "6702") continue;
        const std::string n = std::to_string(slot);
        DialogParts::SetActive(bag, res, "good_" + n, true);
        SetImage(bag, kWinPanel, "good_" + n, "icon/materialIcon/" + id);
        DialogParts::SetActive(bag, res, "goodText_" + n, true);
        DialogParts::SetText(bag, res, "goodText_" + n, "x" + std::to_string(count));
        ++slot;
    }
    // Looked up apart from the loop, since the loop may break before reaching them. An id that did
    // not drop leaves its text as it was.
    if (auto it = DropList.find("6093"); it != DropList.end())
        DialogParts::SetText(bag, res, "moneyText_2", "x" + std::to_string(it->second));
    if (auto it = DropList.find("6702"); it != DropList.end())
        DialogParts::SetText(bag, res, "preText_2", "x" + std::to_string(it->second));
}

void BattleSceneUI::InitLose() {
    eng::GameObject* panel = UIManager::PushUI(kLosePanel, &BattleSceneUI::DestroyInstance);
    Lose = panel;
    if (!panel) {
        tLog::LogError(std::string("BattleSceneUI: no \"") + kPrefix + kLosePanel + "\"", "");
        return;
    }
    LoseDecendantsBag = UIHelper::BuildDecendantsBag(panel, nullptr, false);
    if (eng::GameObject* yes = DialogParts::Find(LoseDecendantsBag, kPrefix + kLosePanel, "Yes_Btn"))
        yes->AddComponent<EndBattleBtn>();
}

void BattleSceneUI::UpdateLoseUI() {
    if (!Lose) return;
    const BattleSceneManager* m = Grid::battleSceneManager.get();
    // The translated sentence carries two placeholders, which are replaced in this local copy;
    // without a manager both losses read 0.
    std::string text = LanguageUtil::get("chatId_291");
    StringUtil::ReplaceAll(text, "{totallossHp}", std::to_string(m ? m->totallossHp : 0));
    StringUtil::ReplaceAll(text, "{totallossSailor}", std::to_string(m ? m->totallossSailor : 0));
    DialogParts::SetText(LoseDecendantsBag, kPrefix + kLosePanel, "remindText_2", text);
    ContentUIHelp(LoseDecendantsBag, kLosePanel);
}

void BattleSceneUI::ContentUIHelp(const DecendantsBag& bag, const std::string& panel) {
    const BattleSceneManager* m = Grid::battleSceneManager.get();
    const std::string res = kPrefix + panel;
    for (int i = 1; i <= kFleetRows; ++i) {
        const std::string n = std::to_string(i);
        // Rows count from 1 and ourShips from 0, so row 1 shows ourShips[0]. A row without a ship
        // record, or every row without a manager, has its five parts hidden.
        const BattleShipController* c = m ? BattleShipController::Of(m->ourShips[static_cast<size_t>(i - 1)].get()) : nullptr;
        const std::string parts[] = {"sink_" + n, "flag_" + n, "ship_" + n, "ship_" + n + "_sailorslider",
                                     "ship_" + n + "_hpslider"};
        if (!c) {
            for (const std::string& p : parts) DialogParts::SetActive(bag, res, p, false);
            continue;
        }
        for (const std::string& p : parts) DialogParts::SetActive(bag, res, p, true);
        // Has to follow the loop that shows all five parts, or the sink mark would come back on a
        // ship that is still afloat.
        if (c->m_hp > 0) DialogParts::SetActive(bag, res, "sink_" + n, false);
        SetImage(bag, panel, "ship_" + n, "icon/shipIcon/" + c->shipId);
        SetSlider(bag, panel, "ship_" + n + "_sailorslider", Percent(c->m_sailorNum, c->m_maxSailorNum));
        SetSlider(bag, panel, "ship_" + n + "_hpslider", Percent(c->m_hp, c->m_maxHp));
    }
}

void BattleSceneUI::HiddenWinContent() {
    if (!Win) return;
    DialogParts::SetActive(WinDecendantsBag, kPrefix + kWinPanel, "content_box", false);
    DialogParts::SetActive(WinDecendantsBag, kPrefix + kWinPanel, "title", false);
}

void BattleSceneUI::HiddenLoseContent() {
    if (!Lose) return;
    eng::GameObject* box = Quiet(LoseDecendantsBag, "content_box");
    eng::GameObject* title = Quiet(LoseDecendantsBag, "title");
    if (box) box->SetActive(false);
    if (title) title->SetActive(false);
}

bool BattleSceneUI::LosePanelIsShow() const {
    if (!Lose) return false;
    const eng::GameObject* box = UIHelper::Get(LoseDecendantsBag, "content_box");
    // Asks for the state in the hierarchy, so the answer is also false when the box itself is on
    // but a parent is hidden, and after HiddenLoseContent.
    return box && box->activeInHierarchy();
}

void BattleSceneUI::Grant(const rows::Dict<int32_t>& drops, int times) {
    if (!Grid::userData) {
        tLog::LogError("BattleSceneUI: no player state to grant the drops to", "");
        return;
    }
    UserData& user = *Grid::userData;
    for (const auto& [id, count] : drops) {
        // For this entry the count is the id of a sailor, not an amount, so it is passed on as
        // text and times is left out; multiplying would name another sailor.
        if (id == "1") {
            user.AddSailor(std::to_string(count));
            continue;
        }
        // Multiplied in 64 bits and then clamped, as the result must fit the 32-bit cast below:
        // 1000000000 times 3 is 3000000000, which is granted as 2147483647 instead of wrapping to
        // a negative number.
        const int64_t n = std::clamp<int64_t>(int64_t{count} * times, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
        user.ChangeMaterialNum(id, static_cast<int32_t>(n), true);
    }
}

void BattleSceneUI::_Get3timeRwd() {
    EndBattleBtn* normal = endbattle.get();
    // Two guards: rewarded_ stops a second tap on the bonus even when there is no normal button,
    // and used stops the bonus after the normal button has already paid.
    if (rewarded_ || (normal && normal->used)) return;
    rewarded_ = true;
    // The normal button must not pay the same drops again on the way out.
    if (normal) normal->used = true;
    // With nothing to triple, isAdOver stays unset and the bonus is not spent. Once it is set,
    // InitWin greys the button on later win panels.
    if (!DropList.empty()) {
        Grant(DropList, 3);
        if (Grid::userData) Grid::userData->isAdOver = true;
    }
    TileMapUtil::EndBattleScene();
}
