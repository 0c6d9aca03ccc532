/*
 * Shows one ancestor skill with its conditions and cost, and studies it on request. Init stores
 * the skill and the module it was opened from, binds the two buttons and fills the panel in three
 * steps: description, cost, study button. ShowRequirement also fills `consume`, the map
 * DeductMaterial later charges, so it has to run before Study can. A successful study records the
 * skill in the user's rank, closes the panel, refreshes the modules held by AncestorMainUI and
 * announces the result.
 */
#include "port/ancestor/AncestorSkillUI.h"

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "port/CommonUI.h"
#include "port/ancestor/AncestorMainUI.h"
#include "port/ancestor/BattleModuleUI.h"
#include "port/street/StreetTexts.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "data/rows/world/PortBuildConf.h"

void AncestorSkillUI::Init(const AncestorSkillConf& conf, std::shared_ptr<BattleModuleUI> battleModule) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { AncestorSkillUI::DestroyInstance(); });
    if (!panel) return;
    AncestorSkillUI& ui = *GetInstance();
    ui.conf = conf;
    ui.battleModule = std::move(battleModule);
    ui.skillInfo = panel;
    ui.skillInfoBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(ui.skillInfoBag, PanelPath, "Button_2", [] { AncestorSkillUI::GetInstance()->Study(); });
    DialogParts::OnClick(ui.skillInfoBag, PanelPath, "Button_1", [] { AncestorSkillUI::GetInstance()->Cancel(); });
    ui.InitInfo();
    ui.ShowRequirement();
    ui.ShowStudyButton();
}

void AncestorSkillUI::InitInfo() {
    const DecendantsBag& bag = skillInfoBag;
    DialogParts::SetActive(bag, PanelPath, "skill_1", false);
    DialogParts::SetActive(bag, PanelPath, "skill_2", true);
    icon = SpritesDataManager::getSprite("icon/tequipIcon/" + conf.id);
    if (eng::GameObject* g = DialogParts::Find(bag, PanelPath, "Image"))
        if (auto* img = g->GetComponent<eng::Image>()) img->SetSprite(icon);
    DialogParts::SetText(bag, PanelPath, "Tid_001", conf.name);
    DialogParts::SetText(bag, PanelPath, "areaTxt", LanguageUtil::get("Tid_128") + std::to_string(conf.lv));
    DialogParts::SetText(bag, PanelPath, "skillInfo", conf.info);
    // A `preid` of "0" means no earlier skill is needed. Otherwise the line is built from this
    // skill's own name and the level below, so a level 3 skill asks for level 2; the row named by
    // `preid` is not looked up.
    DialogParts::SetText(bag, PanelPath, "requireSkill_2",
                         conf.preid == "0" ? LanguageUtil::get("Tid_751")
                                           : conf.name + LanguageUtil::get("Tid_128") + std::to_string(conf.lv - 1));
    const auto limit = PortBuildConf::ById(conf.limit);
    // If the limiting building row cannot be found, the line is blanked instead of keeping the
    // panel's default text.
    DialogParts::SetText(bag, PanelPath, "requireSkill_1",
                         limit ? limit->name + std::to_string(limit->lv) + LanguageUtil::get("Tid_752") : std::string());
}

void AncestorSkillUI::ShowRequirement() {
    // Emptied first, so a skill whose cost cannot be read ends with no cost instead of an earlier
    // one.
    consume.clear();
    if (auto costs = conf.GetConsume()) consume = SaveMap<int32_t>(costs->begin(), costs->end());
    struct Row { const char *icon, *need, *held; };
    // The panel has parts for two costs. A third would not be drawn, while DeductMaterial still
    // works on the whole map.
    const Row rows[] = {{"icon0_1", "moneyTxt0_1", "moneyTxt0_2"}, {"icon1_2", "moneyTxt1_1", "moneyTxt1_2"}};
    int i = 0;
    for (const auto& [id, amount] : consume) {
        if (i >= 2) break;
        const Row& r = rows[i++];
        // An amount of zero hides its row but still uses it up, so the next cost goes to the
        // second row.
        const bool shown = amount > 0;
        for (const char* part : {r.icon, r.need, r.held}) DialogParts::SetActive(skillInfoBag, PanelPath, part, shown);
        if (!shown) continue;
        if (eng::GameObject* g = DialogParts::Find(skillInfoBag, PanelPath, r.icon))
            if (auto* img = g->GetComponent<eng::Image>()) img->SetSprite(StreetTexts::MaterialIcon(id));
        // A material absent from the bag counts as 0 held.
        int32_t held = 0;
        if (Grid::userData)
            if (auto it = Grid::userData->materialBag.find(id); it != Grid::userData->materialBag.end()) held = it->second;
        if (eng::Text* t = DialogParts::FindText(skillInfoBag, PanelPath, r.need)) {
            t->SetText(std::to_string(amount));
            // Holding exactly the amount is enough: 5 held of 5 needed is green, 4 is red.
            t->color = held < amount ? Global::InsufficentRed : eng::Color(0, 1, 0, 1);
        }
        DialogParts::SetText(skillInfoBag, PanelPath, r.held, "/" + std::to_string(held));
    }
}

void AncestorSkillUI::ShowStudyButton() {
    // Without user data the rank stays null; the skill then reads as not studied and the button is
    // disabled.
    const Rank* rank = Grid::userData ? &Grid::userData->rank : nullptr;
    const bool studied = rank && rank->SkillIsStudied(conf.id);
    if (eng::Text* t = DialogParts::FindText(skillInfoBag, PanelPath, "skillType")) {
        t->SetText(LanguageUtil::get(studied ? "Tid_328" : "Tid_329"));
        // The state label borrows the colour of the skill's name, whether studied or not.
        if (eng::Text* name = DialogParts::FindText(skillInfoBag, PanelPath, "Tid_001")) t->color = name->color;
    }
    // The button works only for a skill not yet studied that the rank allows. Materials are not
    // considered here; a shortage is reported when Study is pressed.
    UIHelper::SetButtonEnabled(DialogParts::Find(skillInfoBag, PanelPath, "Button_2"),
                               !studied && rank && rank->IsCanStudy(conf.id));
    DialogParts::SetText(skillInfoBag, PanelPath, "Button_2_Text", LanguageUtil::get(studied ? "Tid_328" : "Tid_506"));
}

bool AncestorSkillUI::DeductMaterial() {
    // The whole list is checked before anything is taken, so a known shortage never reaches the
    // deduction.
    if (!Grid::userData || !Grid::userData->CheckMericalEnough(consume)) return false;
    return Grid::userData->ChangeMaterialByList(consume);
}

void AncestorSkillUI::Study() {
    if (!DeductMaterial()) return CommonUI::ReminderUIShow("Tid_649");
    // Reached only after DeductMaterial succeeded, which also proves that Grid::userData is set.
    Grid::userData->rank.AddAncestorSkill(conf.id);
    const std::string name = conf.name;
    // The counter of the module this panel was opened from is handed on to the modules below;
    // without such a module it is 0.
    const int counter = battleModule ? battleModule->counter : 0;
    Cancel();
    // The frame may already be closed, in which case there is no module to refresh and only the
    // announcement follows.
    if (AncestorMainUI::HasInstance()) {
        auto main = AncestorMainUI::GetInstance();
        for (auto& m : {main->remoteModule, main->defenseModule, main->meleeModule})
            if (m) {
                m->counter = counter;
                m->Refresh(icon);
            }
    }
    std::string line = LanguageUtil::get("Tid_778");
    // In this text the placeholder is written "d%", so that exact sequence is replaced by the
    // skill's name.
    StringUtil::ReplaceAll(line, "d%", name);
    NpcChatControl::ShowNpcChat(line);
}

void AncestorSkillUI::Cancel() {
    // Does nothing when the panel is already gone, so a repeated call is harmless.
    if (eng::GameObject* p = skillInfo.get()) UIManager::PopSpecifiedUI(p);
}
