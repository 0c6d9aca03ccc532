/*
 * Shows the secret treasures, the details of the selected one, and its use or level-up. Init
 * stores the panel, a pointer to the player's treasure list and the shared pictures, then
 * SetScript fills and binds the buttons and ClickItem(0) makes the first selection. ClickItem
 * stores the index in data, and RefreshUI draws either the acquired or the unacquired view from
 * it. Use acts on the same selection and branches by treasure id. The list belongs to the
 * backpack, so changes made through Selected are changes to the player's own data.
 */
#include "governance/captain/SecretTreasureUI.h"

#include "data/player/UserData.h"
#include "data/rows/items/SecretTreasureButtons.h"
#include "engine/res/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "explore/cards/CardParts.h"
#include "explore/hud/WindSecretTreasureUI.h"
#include "governance/HeadUI.h"
#include "port/CommonUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string& P() { return SecretTreasureUI::PanelPath; }
// The colour of a required amount that is covered, as opposed to Global::InsufficentRed. It is
// written as byte values over 255 because colours here run from 0 to 1.
const eng::Color kEnough{61.0f / 255, 159.0f / 255, 36.0f / 255, 1};
}  // namespace

void SecretTreasureUI::Init() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<SecretTreasureUI>::DestroyInstance);
    if (!panel) return;
    SecretTreasureUI& t = *GetInstance();
    t.ui = panel;
    t.uiBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Address of the backpack's own list, not a copy. Without a game it is null, which Count and
    // Selected turn into 0 and null.
    t.allTreasures = Grid::userData ? &Grid::userData->backpack.GetAllSecretTreasures() : nullptr;
    t.selectBox = DialogParts::Find(t.uiBag, P(), "selectBox");
    t.roleIcon = DialogParts::Find(t.uiBag, P(), "roleIcon");
    // These three pictures must be loaded before SetScript, since ShowIcon picks from them for
    // treasures not yet acquired.
    t.treasureMap = eng::Resources::LoadSprite("Sprites/icon/treasure/treasureMap");
    t.noFindIcon = eng::Resources::LoadSprite("Sprites/icon/treasure/noFind");
    t.dibrusIcon = eng::Resources::LoadSprite("Sprites/icon/treasure/treasure_0");
    t.SetScript();
    t.ClickItem(0);
}

// Caps the number of usable treasures at the number of buttons, which bounds both the filling in
// SetScript and the index accepted by ClickItem. It logs on each call while the table is too long.
int SecretTreasureUI::Count() const {
    if (!allTreasures) return 0;
    const int rows = static_cast<int>(allTreasures->size());
    if (rows > kSecretTreasureButtons)
        tLog::LogError("SecretTreasureUI: table \"treasure\" has " + std::to_string(rows) + " rows, more than the " +
                           std::to_string(kSecretTreasureButtons) + " buttons; the rest are not shown",
                       "");
    return std::min(rows, kSecretTreasureButtons);
}

// Returns a pointer into the live list, or null when there is no list or data lies outside it.
// Callers use it at once and do not store it.
SecretTreasure* SecretTreasureUI::Selected() const {
    if (!allTreasures || data < 0 || static_cast<size_t>(data) >= allTreasures->size()) return nullptr;
    return &(*allTreasures)[static_cast<size_t>(data)];
}

void SecretTreasureUI::SetPicture(const std::string& part, std::shared_ptr<eng::Sprite> sprite) {
    cards::SetImage(uiBag, P(), part, std::move(sprite));
}

// Fills the buttons by index, so "Button_0" stands for entry 0 of the list. Each handler captures
// its own index by value, as the loop variable is gone when the click comes.
void SecretTreasureUI::SetScript() {
    const int count = Count();
    for (int i = 0; i < kSecretTreasureButtons; ++i) {
        const std::string name = "Button_" + std::to_string(i);
        if (i >= count) {
            // A sample with fewer treasures than buttons leaves the rest hidden.
            if (eng::GameObject* g = UIHelper::Get(uiBag, name)) g->SetActive(false);
            continue;
        }
        ShowIcon(i);
        DialogParts::SetActive(uiBag, P(), name, true);
        DialogParts::OnClick(uiBag, P(), name, [i] { SecretTreasureUI::GetInstance()->ClickItem(i); });
    }
    DialogParts::OnClick(uiBag, P(), "Button_Use", [] { SecretTreasureUI::GetInstance()->Use(); });
}

// Chooses among four pictures. With 5 fragments needed, 0 held gives noFindIcon, 3 gives
// dibrusIcon and 5 gives treasureMap; an acquired treasure shows its own icon whatever the count.
// If the configuration row is missing, any fragments count as incomplete.
void SecretTreasureUI::ShowIcon(int i) {
    if (!allTreasures || i < 0 || static_cast<size_t>(i) >= allTreasures->size()) return;
    const SecretTreasure& s = (*allTreasures)[static_cast<size_t>(i)];
    const SecretTreasureConf* c = s.GetConf();
    std::shared_ptr<eng::Sprite> picture;
    if (s.isAcquire) picture = s.GetIcon();
    else if (s.debrisNumber <= 0) picture = noFindIcon;
    else if (!c || s.debrisNumber < c->debrisNeedNumber) picture = dibrusIcon;
    else picture = treasureMap;
    SetPicture("Button_" + std::to_string(i), picture);
}

// An index outside the list leaves the old selection alone, so with no treasures the first call
// from Init draws nothing. data must be set before RefreshUI, which reads the selection from it.
void SecretTreasureUI::ClickItem(int num) {
    if (num < 0 || num >= Count()) return;
    data = num;
    if (eng::GameObject* box = selectBox.get())
        if (eng::GameObject* b = UIHelper::Get(uiBag, "Button_" + std::to_string(num)))
            box->transform()->SetPosition(b->transform()->position());
    RefreshUI();
}

void SecretTreasureUI::RefreshUI() {
    SecretTreasure* s = Selected();
    if (!s) return;
    // Hidden before either view is drawn, because only the branch for "treasure_4" turns it on;
    // otherwise it would linger when another treasure is selected.
    DialogParts::SetActive(uiBag, P(), "elseNum", false);
    if (s->isAcquire) ShowAcquire();
    else ShowNoAcquire();
    DialogParts::SetText(uiBag, P(), "InfoTxt", s->GetInfo());
    DialogParts::SetText(uiBag, P(), "TipTxt", s->GetTips());
}

// Draws the view of an acquired treasure. Both outcomes of each choice are written out, since the
// same texts and button served the previously selected treasure.
void SecretTreasureUI::ShowAcquire() {
    SecretTreasure* s = Selected();
    const SecretTreasureConf* c = s ? s->GetConf() : nullptr;
    if (!c) return;
    SetPicture("roleIcon", s->GetIcon());
    DialogParts::SetText(uiBag, P(), "nameTxt", s->GetName());
    eng::GameObject* use = DialogParts::Find(uiBag, P(), "Button_Use");
    // Zero uses means that there is no counter to show, and the use button is off unless the
    // treasure_5 case below decides otherwise.
    if (c->uses != 0) {
        DialogParts::SetActive(uiBag, P(), "sumTxt", true);
        DialogParts::SetActive(uiBag, P(), "numTxt", true);
        DialogParts::SetText(uiBag, P(), "sumTxt", LanguageUtil::get("Tid_886"));
        DialogParts::SetText(uiBag, P(), "numTxt", std::to_string(s->useNumber) + "/" + std::to_string(c->avaliableNumber));
        if (s->id == "treasure_4") {
            DialogParts::SetActive(uiBag, P(), "elseNum", true);
            DialogParts::SetText(uiBag, P(), "elseNum", LanguageUtil::get("Tid_1066") + std::to_string(s->extraNumber));
        }
        // Either counter is enough: 0 regular uses and 1 extra give a sum of 1, and the button
        // stays on.
        UIHelper::SetButtonEnabled(use, s->useNumber + s->extraNumber != 0);
    } else {
        DialogParts::SetActive(uiBag, P(), "sumTxt", false);
        DialogParts::SetActive(uiBag, P(), "numTxt", false);
        UIHelper::SetButtonEnabled(use, false);
    }
    if (s->id == "treasure_5") {
        // Its button is the level-up: whatever the counters said, only the level counts.
        UIHelper::SetButtonEnabled(use, s->lv < 3);
        DialogParts::SetText(uiBag, P(), "useTxt", LanguageUtil::get("Tid_338"));
    } else {
        DialogParts::SetText(uiBag, P(), "useTxt", LanguageUtil::get("Tid_452"));
    }
    ShowLvUp();
}

void SecretTreasureUI::ShowNoAcquire() {
    DialogParts::SetActive(uiBag, P(), "sumTxt", true);
    DialogParts::SetActive(uiBag, P(), "numTxt", true);
    // Must come after the two activations above: with no fragments it hides "sumTxt" and "numTxt"
    // again, and in the opposite order they would reappear.
    ShowNameAndIcon();
    SecretTreasure* s = Selected();
    const SecretTreasureConf* c = s ? s->GetConf() : nullptr;
    DialogParts::SetText(uiBag, P(), "sumTxt", LanguageUtil::get("Tid_879"));
    DialogParts::SetText(uiBag, P(), "numTxt",
                         std::to_string(s ? s->debrisNumber : 0) + "/" + std::to_string(c ? c->debrisNeedNumber : 0));
    UIHelper::SetButtonEnabled(DialogParts::Find(uiBag, P(), "Button_Use"), false);
    DialogParts::SetActive(uiBag, P(), "LevelUp", false);
    DialogParts::SetText(uiBag, P(), "useTxt", LanguageUtil::get("Tid_452"));
    DialogParts::SetActive(uiBag, P(), "elseNum", false);
}

// Uses the same fragment thresholds as ShowIcon, so a change to one needs the other, or the button
// and the large picture would disagree. It also sets the name to match the stage.
void SecretTreasureUI::ShowNameAndIcon() {
    SecretTreasure* s = Selected();
    if (!s) return;
    const SecretTreasureConf* c = s->GetConf();
    if (s->debrisNumber <= 0) {
        for (const char* part : {"sumTxt", "numTxt", "elseNum"}) DialogParts::SetActive(uiBag, P(), part, false);
        SetPicture("roleIcon", noFindIcon);
        DialogParts::SetText(uiBag, P(), "nameTxt", LanguageUtil::get("treasuredesc_2"));
    } else if (!c || s->debrisNumber < c->debrisNeedNumber) {
        SetPicture("roleIcon", dibrusIcon);
        DialogParts::SetText(uiBag, P(), "nameTxt", LanguageUtil::get("treasuredesc_3"));
    } else {
        SetPicture("roleIcon", treasureMap);
        DialogParts::SetText(uiBag, P(), "nameTxt", LanguageUtil::get("Tid_887"));
    }
}

// Shows the materials for the next level. Both rows are hidden first, so a level needing one
// material does not keep the second row of an earlier drawing.
void SecretTreasureUI::ShowLvUp() {
    for (int i = 0; i < 2; ++i) DialogParts::SetActive(uiBag, P(), "req" + std::to_string(i), false);
    SecretTreasure* s = Selected();
    const SecretTreasureConf* c = s ? s->GetConf() : nullptr;
    if (!c || s->id != "treasure_5" || c->uses != 0) {
        DialogParts::SetActive(uiBag, P(), "LevelUp", false);
        return;
    }
    DialogParts::SetActive(uiBag, P(), "LevelUp", true);
    // Kept in a member because LvUp tests and hands over this very list. It must therefore be
    // drawn for the current level before LvUp runs, which selecting the treasure does.
    require = s->GetRequriement(s->lv);
    int i = 0;
    for (const auto& [id, amount] : require) {
        // Two rows are all that is drawn, but require still holds the whole list, so LvUp also
        // counts the entries left out here.
        if (i == 2) {
            tLog::LogError("SecretTreasureUI: level " + std::to_string(s->lv) + " of \"" + s->id +
                               "\" needs more than two materials; the rest are not shown",
                           "");
            break;
        }
        const std::string n = std::to_string(i++);
        DialogParts::SetActive(uiBag, P(), "req" + n, true);
        SetPicture("req" + n, SpritesDataManager::getSprite("icon/materialIcon/" + id));
        const int32_t held = Grid::userData ? Grid::userData->GetMaterialNum(id) : 0;
        DialogParts::SetText(uiBag, P(), "reqhave" + n, "/" + std::to_string(held));
        if (eng::Text* t = DialogParts::FindText(uiBag, P(), "reqneed" + n)) {
            t->SetText(std::to_string(amount));
            // Holding exactly the amount counts as enough: 10 held of 10 needed is green, 9 is
            // not. CheckMericalEnough makes the actual decision in LvUp.
            t->color = held < amount ? Global::InsufficentRed : kEnough;
        }
    }
    // From level 3 on the block is hidden again, matching the limit of lv < 3 that ShowAcquire
    // puts on the button.
    if (s->lv >= 3) DialogParts::SetActive(uiBag, P(), "LevelUp", false);
}

// Two ids are handled here and the rest go to the treasure's own Use. "treasure_8" opens the wind
// panel only in the scene "Main"; in any other scene it falls through to the common call.
void SecretTreasureUI::Use() {
    SecretTreasure* s = Selected();
    if (!s) return;
    if (s->id == "treasure_5") {
        LvUp();
        // The redraw follows the level-up so that require is rebuilt for the new level. Without it
        // the next click would pay the old level's list again.
        RefreshUI();
        return;
    }
    if (s->id == "treasure_8") {
        eng::Scene* scene = eng::SceneManager::GetActiveScene();
        if (scene && scene->name == "Main") {
            // The window goes first: the wind panel takes its own pause level.
            HeadUI::ClearLeadInfo();
            WindSecretTreasureUI::Init();
            // Returns without touching s or a member, because ClearLeadInfo has taken away the
            // window that this tab lies on.
            return;
        }
    }
    // The gate for "treasure_4"; "treasure_8" away from the sea answers "Tid_1035" there.
    s->Use();
}

// Raises the level only after the materials have been checked and handed over; a shortage shows a
// reminder and changes nothing. There is no level limit here, so it relies on the button being
// disabled from level 3.
void SecretTreasureUI::LvUp() {
    SecretTreasure* s = Selected();
    if (!s || !Grid::userData) return;
    UserData& user = *Grid::userData;
    if (!user.CheckMericalEnough(require)) {
        CommonUI::ReminderUIShow("Tid_649");
        return;
    }
    user.ChangeMaterialByList(require);
    // Comes after the payment, and require still describes the level just left until RefreshUI
    // runs in Use.
    ++s->lv;
    CommonUI::ReminderUIShow("Tid_654");
}
