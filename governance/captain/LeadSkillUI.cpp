/*
 * Lists the captain's skills and lets the player learn one through a detail panel.
 * LeadSkillUI::Refresh fills the buttons from the player's skill list; a click goes through
 * InitPanel to SkillInfoUI, which shows state, price and required skill. LearnSkill there checks
 * the conditions, records the skill, takes the price, refreshes the list if it is open and closes
 * the detail panel. Both classes read the same CharacterSkill object in Grid::userData, so neither
 * keeps a skill state of its own.
 */
#include "governance/captain/LeadSkillUI.h"

#include "data/player/CharacterSkill.h"
#include "data/player/UserData.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/cards/CardParts.h"
#include "port/CommonUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"

namespace {
// The file name ends in the skill's id, so id 7 loads "characterskill_7".
std::shared_ptr<eng::Sprite> SkillIcon(int32_t id) {
    return eng::Resources::LoadSprite("Sprites/icon/characterskillIcon/characterskill_" + std::to_string(id));
}

// Points at the live skill data, so learning through it is seen by the next Refresh. Null while
// there is no game.
CharacterSkill* Skills() { return Grid::userData ? &Grid::userData->characterSkill : nullptr; }
}  // namespace

std::string LeadSkillUI::GroupTitle(int32_t skillId) { return skillId > 12 ? "Tid_794" : "Tid_795"; }

void LeadSkillUI::InitLeadSkillUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<LeadSkillUI>::DestroyInstance);
    if (!panel) return;
    LeadSkillUI& ui = *GetInstance();
    ui.leadSkillUI = panel;
    ui.LeadSkillUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui.Refresh();
}

void LeadSkillUI::Refresh() {
    const CharacterSkill* skills = Skills();
    if (!skills) return;
    if (skills->characterSkills.size() < static_cast<size_t>(kButtons))
        tLog::LogError("LeadSkillUI: table \"CharacterSkill\" has " + std::to_string(skills->characterSkills.size()) +
                           " rows, fewer than the " + std::to_string(kButtons) + " buttons; the rest are hidden",
                       "");
    // Buttons count from 1 and the list from 0, so "Button1" shows entry 0. With 20 rows, buttons
    // 21 to 24 are hidden and not filled.
    for (int n = 1; n <= kButtons; ++n) {
        eng::GameObject* btn = DialogParts::Find(LeadSkillUIDecendantsBag, PanelPath, "Button" + std::to_string(n));
        if (!btn) continue;
        const bool has = static_cast<size_t>(n) <= skills->characterSkills.size();
        btn->SetActive(has);
        if (has) InitItem(btn, n);
    }
}

void LeadSkillUI::InitItem(eng::GameObject* btn, int skillNum) {
    const CharacterSkill* skills = Skills();
    if (!skills || skillNum < 1 || static_cast<size_t>(skillNum) > skills->characterSkills.size()) return;
    // A copy, because the click handler below captures it and runs long after this call; it must
    // not lean on an element of the list.
    const CharacterSkillConf conf = skills->characterSkills[static_cast<size_t>(skillNum - 1)];
    const DecendantsBag& bag = LeadSkillUIDecendantsBag;
    // Turns "Button5" into "Image5", whose two marks are "Image5_1" for not learnt and "Image5_2"
    // for learnt. Exactly one of them is shown.
    std::string marks = btn->name;
    StringUtil::ReplaceAll(marks, "Button", "Image");
    const bool learnt = skills->GetcharacterSkillStatus(conf.id) == CharacterSkillStatus::haveLearned;
    DialogParts::SetActive(bag, PanelPath, marks + "_1", !learnt);
    DialogParts::SetActive(bag, PanelPath, marks + "_2", learnt);
    if (auto* b = btn->GetComponent<eng::Button>()) {
        // Refresh runs again after a skill is learnt, so without the clearing one click would open
        // the detail panel several times.
        b->onClick.Clear();
        b->onClick.Add([conf] { LeadSkillUI::InitPanel(conf); });
    }
    // The image part is named by the button's number, but the picture is chosen by the skill's id.
    // The two need not be equal.
    cards::SetImage(bag, PanelPath, "icon" + std::to_string(skillNum), SkillIcon(conf.id));
}

void LeadSkillUI::InitPanel(const CharacterSkillConf& conf) { SkillInfoUI::InitLeadSkillUI(conf.id); }

void SkillInfoUI::InitLeadSkillUI(int skillId) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<SkillInfoUI>::DestroyInstance);
    if (!panel) return;
    SkillInfoUI& ui = *GetInstance();
    ui.skillInfoUI = panel;
    ui.SkillInfoUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui.InitData(skillId);
}

void SkillInfoUI::Close() {
    if (eng::GameObject* p = skillInfoUI.get()) UIManager::PopSpecifiedUI(p);
}

// Reads the skill by id again instead of taking the caller's row. An unknown id, or no game, is
// logged and ends the method with the panel as it came.
void SkillInfoUI::InitData(int skillId) {
    const DecendantsBag& bag = SkillInfoUIDecendantsBag;
    const CharacterSkill* skills = Skills();
    auto conf = skills ? skills->GetCharacterSkillInformation(skillId) : std::nullopt;
    if (!conf) {
        tLog::LogError("SkillInfoUI: captain skill " + std::to_string(skillId) + " is not in the tree", "");
        return;
    }
    // "skill_1" holds the captain's parts of the shared panel, "skill_2" the ancestor science's.
    DialogParts::SetActive(bag, PanelPath, "skill_1", true);
    DialogParts::SetActive(bag, PanelPath, "skill_2", false);
    DialogParts::OnClick(bag, PanelPath, "Button_1", [] { SkillInfoUI::GetInstance()->Close(); });
    cards::SetImage(bag, PanelPath, "Image", SkillIcon(skillId));
    const bool learnt = skills->GetcharacterSkillStatus(skillId) == CharacterSkillStatus::haveLearned;
    eng::Text* type = DialogParts::FindText(bag, PanelPath, "skillType");
    if (learnt) {
        DialogParts::SetText(bag, PanelPath, "Button_2_Text", LanguageUtil::get("Tid_328"));
        // This is what bars a second purchase of a learnt skill: LearnSkill turns away
        // canNotBeLearn but does not test for haveLearned.
        UIHelper::SetButtonEnabled(DialogParts::Find(bag, PanelPath, "Button_2"), false);
        if (type) type->SetText(LanguageUtil::get("Tid_328"));
    } else {
        // The shared resource leaves the label to its owner.
        DialogParts::SetText(bag, PanelPath, "Button_2_Text", LanguageUtil::get("Tid_506"));
        if (type) {
            if (eng::Text* title = DialogParts::FindText(bag, PanelPath, "Tid_001")) type->color = title->color;
            type->SetText(LanguageUtil::get("Tid_329"));
        }
    }
    DialogParts::SetText(bag, PanelPath, "Tid_001", LanguageUtil::get(LeadSkillUI::GroupTitle(skillId)));
    DialogParts::SetText(bag, PanelPath, "areaTxt", conf->name);
    DialogParts::SetText(bag, PanelPath, "skillInfo", conf->info);
    // A value below 1 means that no earlier skill is required, and the default text stays.
    const int32_t front = CharacterSkill::GetFrontSkill(skillId);
    std::string require = LanguageUtil::get("cmsg_portiinfo_01");
    if (front >= 1) {
        // A front skill the tree lacks still names itself, by its id.
        auto pre = skills->GetCharacterSkillInformation(front);
        require = pre ? pre->name : std::to_string(front);
    }
    DialogParts::SetText(bag, PanelPath, "requireSkill", require);
    // Only the id is captured; LearnSkill looks up the row, the status and the amounts held anew
    // at the click.
    DialogParts::OnClick(bag, PanelPath, "Button_2", [skillId] { SkillInfoUI::GetInstance()->LearnSkill(skillId); });
    ShowRequirement(*conf);
}

// Handles both prices with one loop over a small table of part names. A cost of 0 hides the cost,
// the amount held and the icon together. With a cost of 50 and 30 held, the texts read "50" in the
// insufficient colour and "/30"; with 50 held the cost is green, as an equal amount is enough.
void SkillInfoUI::ShowRequirement(const CharacterSkillConf& conf) {
    const DecendantsBag& bag = SkillInfoUIDecendantsBag;
    struct Price {
        int32_t cost;
        const std::string& item;
        const char *need, *held, *icon;
    };
    const Price prices[] = {{conf.culturecost, CharacterSkill::CultureId, "moneyTxt0", "needMoneyTxt0", "icon0"},
                            {conf.sciencecost, CharacterSkill::ScienceId, "moneyTxt1", "needMoneyTxt1", "icon1"}};
    for (const Price& p : prices) {
        const bool shown = p.cost > 0;
        for (const char* part : {p.need, p.held, p.icon}) DialogParts::SetActive(bag, PanelPath, part, shown);
        if (!shown) continue;
        const int32_t held = Grid::userData ? Grid::userData->GetMaterialNum(p.item) : 0;
        if (eng::Text* t = DialogParts::FindText(bag, PanelPath, p.need)) {
            t->SetText(std::to_string(p.cost));
            t->color = held < p.cost ? Global::InsufficentRed : eng::Color(0, 1, 0, 1);
        }
        DialogParts::SetText(bag, PanelPath, p.held, "/" + std::to_string(held));
    }
}

// Works through the refusals first: a skill that cannot be learnt yet, or has no row, gets a
// spoken line, and too little of either material gets a reminder. Nothing has been changed when
// one of these returns.
void SkillInfoUI::LearnSkill(int skillId) {
    CharacterSkill* skills = Skills();
    if (!skills) return;
    auto conf = skills->GetCharacterSkillInformation(skillId);
    if (skills->GetcharacterSkillStatus(skillId) == CharacterSkillStatus::canNotBeLearn || !conf) {
        const int32_t front = CharacterSkill::GetFrontSkill(skillId);
        auto pre = skills->GetCharacterSkillInformation(front);
        std::string line = LanguageUtil::get("chatId_453");
        // The line is a template: "a%" becomes the group of the required skill, "s%" its name and
        // "d%" the skill asked for. An id takes the place of a name whose row is not found.
        StringUtil::ReplaceAll(line, "a%", LanguageUtil::get(LeadSkillUI::GroupTitle(front)));
        StringUtil::ReplaceAll(line, "s%", pre ? pre->name : std::to_string(front));
        StringUtil::ReplaceAll(line, "d%", conf ? conf->name : std::to_string(skillId));
        NpcChatControl::ShowNpcChat(line);
        return;
    }
    // Grid::userData needs no test here, because Skills() returned non-null above.
    UserData& user = *Grid::userData;
    // Both amounts are tested before either is taken, so a shortage of the second cannot leave the
    // first already paid.
    if (user.GetMaterialNum(CharacterSkill::CultureId) < conf->culturecost ||
        user.GetMaterialNum(CharacterSkill::ScienceId) < conf->sciencecost) {
        CommonUI::ReminderUIShow("Tid_649");
        return;
    }
    // Learnt first, then paid: each taking redraws the marks, and the last of them must already
    // see the skill learnt. Neither taking can fail once the amounts are held.
    skills->LearnCharacterSkill(skillId);
    user.ChangeMaterialNum(CharacterSkill::CultureId, -conf->culturecost);
    user.ChangeMaterialNum(CharacterSkill::ScienceId, -conf->sciencecost);
    // The list may not be open, as this panel is a separate singleton. When it is, the refresh
    // swaps the marks of the skill just learnt.
    if (LeadSkillUI::HasInstance() && LeadSkillUI::GetInstance()->leadSkillUI) LeadSkillUI::GetInstance()->Refresh();
    Close();
    // The panel was pushed with DestroyInstance as its callback, so after Close only locals are
    // used: the name comes from the local conf, not from a member.
    std::string line = LanguageUtil::get("Tid_778");
    StringUtil::ReplaceAll(line, "d%", conf->name);
    NpcChatControl::ShowNpcChat(line);
}
