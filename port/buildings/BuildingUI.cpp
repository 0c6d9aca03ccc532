/*
 * Opens the building panel for one plot and runs its buttons. InitLevelUpBuildingUI stores the
 * plot, mode and table row in the singleton, and FillMode writes the figures and assigns the four
 * buttons by mode. While the requirement lines are written, flag records whether everything is
 * held, and the action handlers consult it through MaterialEnougth. That call closes the panel on
 * success, so handlers copy the plot and id first and then pass them to the street's control.
 */
#include "port/buildings/BuildingUI.h"

#include <cmath>

#include "data/player/UserData.h"
#include "data/rows/fleet/ShipConf.h"
#include "engine/ui/Graphic.h"
#include "port/CommonUI.h"
#include "port/ancestor/AncestorEquipBuildUI.h"
#include "port/ancestor/AncestorMainUI.h"
#include "port/ancestor/AncestorShipBuildUI.h"
#include "port/buildings/RemoveBuildConfirm.h"
#include "port/street/PortBuildingControl.h"
#include "port/street/PortBuildingUI.h"
#include "port/street/StreetTexts.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"

namespace {

bool IsShipyard(const std::string& id) { return id == "1091" || id == "1092"; }
bool IsScience(const std::string& type) { return type == "7" || type == "8" || type == "9"; }

// Null when no street panel exists; the action handlers then do nothing further.
PortBuildingControl* Control() {
    return PortBuildingUI::HasInstance() ? PortBuildingUI::GetInstance()->portBuilding.get() : nullptr;
}

bool Learned(int32_t skill) { return Grid::userData && Grid::userData->characterSkill.GetLearnSkillState(skill); }

// The cast drops the fraction, so 1.9 becomes "1" and nothing is rounded up.
std::string Whole(float quotient) { return std::to_string(static_cast<int64_t>(quotient)); }

}  // namespace

// The limits are strict and tested from the largest down: 45000000 gives "4" with the text of
// Tid_1078, 25000 gives "2" with Tid_811, and exactly 10000 is still printed in full. Negative
// numbers pass every limit and come out plain.
std::string BuildingUI::NumberToString(float num) {
    if (num > 100000000.0f) return Whole(num / 100000000.0f) + LanguageUtil::get("Tid_810");
    if (num > 10000000.0f) return Whole(num / 10000000.0f) + LanguageUtil::get("Tid_1078");
    if (num > 10000.0f) return Whole(num / 10000.0f) + LanguageUtil::get("Tid_811");
    if (num == std::trunc(num)) return std::to_string(static_cast<int64_t>(num));
    char buf[32];
    // Only fractions up to 10000 get here; %g keeps six significant digits and drops trailing
    // zeros, so 2.5 stays "2.5".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(num));
    return buf;
}

void BuildingUI::InitLevelUpBuildingUI(int index, PortBuildType type, PortBuild portBuild) {
    // The row is looked up before the panel is pushed, so an unknown id leaves no half-filled
    // panel on screen. It also has to come before portBuild is moved from below.
    auto conf = PortBuildConf::ById(portBuild.id);
    if (!conf) {
        tLog::LogError("BuildingUI: building \"" + portBuild.id + "\" has no row of table PortBuild; no panel", "");
        return;
    }
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { BuildingUI::DestroyInstance(); });
    if (!panel) return;
    BuildingUI& ui = *GetInstance();
    ui.index = index;
    ui.type = type;
    ui.portBuild = std::move(portBuild);
    ui.portInfo = PortBuildingUI::HasInstance() ? PortBuildingUI::GetInstance()->portInfo : nullptr;
    ui.portBuildConf = std::move(conf);
    ui.BuildInfoPanel = panel;
    ui.BuildInfoBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Requirement only ever lowers flag, so it must be true before FillMode runs.
    ui.flag = true;
    // Needs the type, building, row and bag that were stored just above.
    ui.FillMode();

    const PortBuildConf& c = *ui.portBuildConf;
    const DecendantsBag& bag = ui.BuildInfoBag;
    DialogParts::SetText(bag, PanelPath, "name", c.name);
    DialogParts::SetText(bag, PanelPath, "Text2", "Lv." + std::to_string(c.lv));
    std::string info = c.info;
    StringUtil::ReplaceAll(info, "{lv}", std::to_string(c.lv));
    DialogParts::SetText(bag, PanelPath, "Text3", info);
    if (eng::GameObject* img = DialogParts::Find(bag, PanelPath, "Image8"))
        if (auto* i = img->GetComponent<eng::Image>())
            if (auto sprite = SpritesDataManager::getSprite("icon/PortBuilding/" + c.icon)) i->SetSprite(sprite);
    std::string next;
    if (type == PortBuildType::PUB_BUILD) {
        next = LanguageUtil::get("Tid_809");
    } else if (type == PortBuildType::ANC_BUILD) {
        next = LanguageUtil::get("Tid_808");
    } else if (c.next_id != "0") {
        next = LanguageUtil::get("Tid_725");
        StringUtil::ReplaceAll(next, "{lv}", std::to_string(c.lv + 1));
    }
    DialogParts::SetText(bag, PanelPath, "Text16", next);
}

// The four buttons have no fixed meaning; each mode gives them its own label and action or hides
// them. For example, button 1 removes the building in PUB_LEVELUP but goes back in the other
// modes.
void BuildingUI::FillMode() {
    const PortBuildConf& c = *portBuildConf;
    const bool top = c.next_id == "0" || c.next_id.empty();
    std::optional<PortBuild> next;
    if (!top) {
        next.emplace(c.next_id);
        // Dropping a next level without a row lets the cases below read its row unchecked, and it
        // also disables the level-up button.
        if (!next->GetConf()) next.reset();  // an error line already names the row
    }
    const bool science = IsScience(c.type);
    switch (type) {
        case PortBuildType::PUB_LEVELUP:
            Lines("Consumption", portBuild.GetConsumption(), " -");
            Lines("Product", PortInfo::GetProduct(portBuild.id), " +");
            if (next) {
                // When levelling up, the requirement is that of the next level, not of the
                // building as it stands.
                Requirement(next->GetRequirement());
                Lines("nextConsumption", next->GetConsumption(), " -");
                Lines("nextProduct", PortInfo::GetProduct(next->id), " +");
            }
            Button(1, "Tid_804", [] { BuildingUI::GetInstance()->RemoveBuilding(); });
            Button(2, "Tid_957", [] { BuildingUI::GetInstance()->Back(); });
            Button(3, "Tid_338", [] { BuildingUI::GetInstance()->clickLevelUp(); }, next.has_value());
            HideButton(4);
            break;
        case PortBuildType::PUB_BUILD:
            Lines("Consumption", portBuild.GetConsumption(), " -");
            Lines("Product", PortInfo::GetProduct(portBuild.id), " +");
            Requirement(portBuild.GetRequirement());
            Hide("nextLv");
            Button(1, "Tid_957", [] { BuildingUI::GetInstance()->Back(); });
            HideButton(2);
            Button(3, "Tid_409", [] { BuildingUI::GetInstance()->clickBuild(); });
            HideButton(4);
            break;
        case PortBuildType::ANC_LEVELUP:
            DialogParts::SetText(BuildInfoBag, PanelPath, "lvUnlock", c.unlock);
            if (next) {
                DialogParts::SetText(BuildInfoBag, PanelPath, "NextLvUnlock", next->GetConf()->unlock);
                Requirement(next->GetRequirement());
            }
            Hide("LvTxt");
            Hide("nextLvTxt");
            Button(1, "Tid_957", [] { BuildingUI::GetInstance()->Back(); });
            Button(2, "Tid_338", [] { BuildingUI::GetInstance()->LevelUpAncBuild(); }, next.has_value());
            Button(3, "Tid_805", [] { BuildingUI::GetInstance()->Build(); });
            if (science) Button(4, "Tid_science_btn", [] { BuildingUI::GetInstance()->Skill(); });
            else HideButton(4);
            break;
        case PortBuildType::ANC_BUILD:
            DialogParts::SetText(BuildInfoBag, PanelPath, "lvUnlock1", c.unlock);
            Requirement(portBuild.GetRequirement());
            Hide("LvTxt");
            Hide("nextLv");
            Button(1, "Tid_957", [] { BuildingUI::GetInstance()->Back(); });
            HideButton(2);
            Button(3, "Tid_806", [] { BuildingUI::GetInstance()->clickRepair(); });
            // The science button is shown but disabled until the building is restored, so it needs
            // no action.
            if (science) Button(4, "Tid_science_btn", nullptr, false);
            else HideButton(4);
            break;
    }
}

// Entry n of the map goes to the line named group + n. The index moves on even when the panel
// lacks that line, so later entries do not shift up.
void BuildingUI::Lines(const std::string& group, const SaveMap<int32_t>& items, const char* sign) {
    int i = 0;
    for (const auto& [item, amount] : items) {
        if (eng::GameObject* line = UIHelper::Get(BuildInfoBag, group + std::to_string(i)))
            if (auto* t = line->GetComponent<eng::Text>())
                t->SetText(StreetTexts::ItemName(item) + sign + NumberToString(static_cast<float>(amount)));
        ++i;
    }
    // Leaving out the first letter matches both "Consumption" and "nextConsumption". Product
    // groups stop here and get no placeholder.
    if (group.find("onsumption") == std::string::npos) return;
    // If the first line is still empty after the loop, as with an empty map, the Tid_751 text is
    // shown in its place.
    if (eng::GameObject* first = UIHelper::Get(BuildInfoBag, group + "0"))
        if (auto* t = first->GetComponent<eng::Text>(); t && t->text().empty()) t->SetText(LanguageUtil::get("Tid_751"));
}

// Writes the needed items and lowers flag as soon as one is short. Without user data every entry
// counts as short.
void BuildingUI::Requirement(const SaveMap<int32_t>& need) {
    int i = 0;
    for (const auto& [item, amount] : need) {
        const bool held = Grid::userData && Grid::userData->GetMaterialNum(item) >= amount;
        // Every entry counts, also one the panel has no line for.
        if (!held) flag = false;
        eng::GameObject* line = UIHelper::Get(BuildInfoBag, "Requirement" + std::to_string(i++));
        auto* t = line ? line->GetComponent<eng::Text>() : nullptr;
        if (!t) continue;
        t->SetText(StreetTexts::ItemName(item) + " x" + NumberToString(static_cast<float>(amount)));
        t->color = held ? eng::Color(0, 0, 0, 1) : Global::InsufficentRed;
    }
}

void BuildingUI::Button(int k, const std::string& label, Global::CallBack onTap, bool enabled) {
    const std::string n = std::to_string(k);
    eng::GameObject* btn = DialogParts::Find(BuildInfoBag, PanelPath, "Btn" + n);
    if (!btn) return;
    btn->SetActive(true);
    DialogParts::SetText(BuildInfoBag, PanelPath, "Btn_text_" + n, LanguageUtil::get(label));
    // An empty callback adds no handler, which is how a button can be shown for display only.
    if (onTap) DialogParts::OnClick(BuildInfoBag, PanelPath, "Btn" + n, std::move(onTap));
    UIHelper::SetButtonEnabled(btn, enabled);
}

void BuildingUI::HideButton(int k) { Hide("Btn" + std::to_string(k)); }

void BuildingUI::Hide(const std::string& part) { DialogParts::SetActive(BuildInfoBag, PanelPath, part, false); }

void BuildingUI::Back() {
    if (eng::GameObject* p = BuildInfoPanel.get()) UIManager::PopSpecifiedUI(p);
}

// Answers from flag as set when the panel was filled, without counting the stock again. After a
// true answer the panel has been popped, and the callback given to PushUI destroys this singleton,
// so callers must work from copies of its fields.
bool BuildingUI::MaterialEnougth() {
    if (flag) {
        Back();
        return true;
    }
    CommonUI::ReminderUIShow("Tid_649");
    return false;
}

void BuildingUI::clickBuild() {
    const std::string id = portBuild.id;
    // The skill checks come before MaterialEnougth, so a refusal here leaves the panel open.
    if (id == "1021" && !Learned(21)) return NpcChatControl::ShowNpcChat("Tid_737");
    if (id == "1051" && !Learned(13)) return NpcChatControl::ShowNpcChat("Tid_741");
    const int plot = index;
    if (!MaterialEnougth()) return;
    if (PortBuildingControl* c = Control()) c->AddBuild(plot, id);
}

bool BuildingUI::Level(int lv) {
    if (!Grid::userData) return false;
    const CharacterSkill& skills = Grid::userData->characterSkill;
    // With a maximum of 3, a level 2 building may go to 3, but a level 3 building is refused and
    // the message names the skill that unlocks level 4. Without user data the answer is false and
    // no message appears.
    if (lv < skills.GetMaxBuildLevel()) return true;
    auto skill = skills.GetBuildLockLevelSkill(lv + 1);
    std::string line = LanguageUtil::get("Tid_734");
    StringUtil::ReplaceAll(line, "d%", skill ? LanguageUtil::get(skill->name) : std::string());
    NpcChatControl::ShowNpcChat(line);
    return false;
}

void BuildingUI::clickLevelUp() {
    // Copied before MaterialEnougth, which may close the panel.
    const int plot = index, lv = portBuildConf->lv;
    if (!MaterialEnougth()) return;
    // Runs after the material check, so when the skill is lacking the panel is already closed and
    // only the chat line shows.
    if (!Level(lv)) return;
    if (PortBuildingControl* c = Control()) c->LevelUpBuild(plot);
}

void BuildingUI::LevelUpAncBuild() {
    const int plot = index, lv = portBuildConf->lv;
    const std::string id = portBuild.id;
    if (!MaterialEnougth()) return;
    // Only the two shipyards need a warship drawing in the backpack; other ancestor buildings go
    // straight to the level check.
    if (IsShipyard(id) && !(Grid::userData && Grid::userData->backpack.HasAntWarshipDrawing()))
        return NpcChatControl::ShowNpcChat("Tid_1090");
    if (!Level(lv)) return;
    if (PortBuildingControl* c = Control()) c->LevelUpAncBuild(plot, id);
}

void BuildingUI::clickRepair() {
    const int plot = index;
    const std::string id = portBuild.id;
    const std::string port = portInfo ? portInfo->portId : std::string();
    // Asked first, while the panel is still open, so a port that is not developed leaves it up. It
    // also rules out missing user data, which lets the backpack checks below use it directly.
    if (!Grid::userData || !Grid::userData->rank.IsDeveleped(port)) return NpcChatControl::ShowNpcChat("Tid_807");
    if (!MaterialEnougth()) return;
    if (!Grid::userData->backpack.HasAniEnergyMatrix()) return NpcChatControl::ShowNpcChat("Tid_1075");
    // Shipyards need an energy core on top of the energy matrix that every restoration asks for.
    if (IsShipyard(id) && !Grid::userData->backpack.HasEnergyCore()) return NpcChatControl::ShowNpcChat("Tid_1088");
    if (PortBuildingControl* c = Control()) c->RepairBuilding(plot, id);
}

void BuildingUI::RemoveBuilding() {
    // Building and plot are copied because Back closes the panel before the confirmation opens.
    const PortBuild build = portBuild;
    const int plot = index;
    Back();
    RemoveBuildConfirm::Init(build, plot);
}

std::vector<ShipConf> BuildingUI::GetAllShipConf() const {
    std::vector<ShipConf> ships;
    auto table = JsonDataManager::getData(ShipConf::kTable);
    if (!table || !table->is_object() || !portBuildConf) return ships;
    for (auto& [key, row] : table->items()) {
        auto cell = row.find("a_science");
        if (cell == row.end() || !cell->is_string()) continue;
        const std::string s = cell->get<std::string>();
        // Accepting only these two texts keeps std::stoi from meeting anything it cannot parse. A
        // level 1 building then lists the ships marked "1", and from level 2 on both groups are
        // listed.
        if (s != "1" && s != "2") continue;
        if (std::stoi(s) > portBuildConf->lv) continue;
        if (auto ship = ShipConf::ByRow(row)) ships.push_back(std::move(*ship));
    }
    return ships;
}

// Shipyards open the ship yard with whatever ships qualify, even none. Other buildings open the
// equipment yard, but an empty list gives a chat line instead. This panel is not closed in either
// case.
void BuildingUI::Build() {
    if (IsShipyard(portBuild.id)) {
        AncestorShipBuildUI::Init(GetAllShipConf());
        return;
    }
    std::vector<EquipConf> list = PortUtil::GetAllAncestorEquip(portBuild);
    if (list.empty()) return NpcChatControl::ShowNpcChat("Tid_812");
    AncestorEquipBuildUI::Init(portBuild, std::move(list));
}

// The building's type chooses the science module. FillMode offers this action only for types "7",
// "8" and "9", once the building is restored.
void BuildingUI::Skill() { AncestorMainUI::Init(portBuildConf->type); }
