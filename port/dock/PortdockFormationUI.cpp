/*
 * Shows the fleet in the panel of its formation, marks the flagship and lets the player pick
 * another formation. Refresh puts a piece for each ship into the cell of its location and hangs
 * the flag on the flagship. Pressing a cell's button lights that cell, and ChooseCaptainBtn makes
 * the ship there the flagship. The picker stores the chosen formation in the team and reopens the
 * dock, because each formation has a panel of its own.
 */
#include "port/dock/PortdockFormationUI.h"

#include "data/player/UserData.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "port/dock/DockUI.h"
#include "port/dock/DragAndDrop.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
// Gives 0 when the prefix or the digits are missing, which matches no cell since cells count from
// 1.
int NumberAfter(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return 0;
    return std::atoi(name.c_str() + prefix.size());
}
}  // namespace

std::string PortdockFormationUI::FormationName(Formation f) {
    switch (f) {
        case Formation::tiger: return "tiger";
        case Formation::tortoise: return "tortoise";
        case Formation::dragon: return "dragon";
        case Formation::rosefinch: return "rosefinch";
    }
    // Reached only by a value outside the four cases, so the panel path always ends in a real
    // formation name.
    return "tiger";
}

eng::GameObject* PortdockFormationUI::Part(const std::string& name) const {
    eng::GameObject* panel = portdockFormationUI.get();
    return DialogParts::Find(PortdockFormationUIDecendantsBag, panel ? panel->name : PathBase, name);
}

void PortdockFormationUI::InitPortdockFormationUI(Formation f) {
    if (HasInstance() && GetInstance()->portdockFormationUI)
        UIManager::PopSpecifiedUI(GetInstance()->portdockFormationUI.get());
    eng::GameObject* panel =
        UIManager::PushUI(PathBase + FormationName(f), [] { PortdockFormationUI::DestroyPortdockFormationUI(); });
    if (!panel) return;
    PortdockFormationUI& ui = *GetInstance();
    ui.portdockFormationUI = panel;
    ui.PortdockFormationUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    for (int n = 1; n <= maxShipNum; ++n) {
        const std::string k = std::to_string(n);
        if (eng::GameObject* cell = ui.Part("Cell" + k)) cell->AddComponent<DragAndDropCell>();
        if (eng::GameObject* light = ui.Part("light" + k)) light->SetActive(false);
        DialogParts::OnClick(ui.PortdockFormationUIDecendantsBag, panel->name, "Button" + k, [k] {
            if (!PortdockFormationUI::HasInstance()) return;
            PortdockFormationUI& line = *PortdockFormationUI::GetInstance();
            // The overload taking an object is used here, so pressing the button of an empty cell
            // keeps the earlier selection.
            line.RefreshCaptainSelect(line.Part("light" + k));
        });
    }
}

// Unlike the dock's Refresh it has no flag and rebuilds on every call. The old pieces go first,
// even when there is no user data to build new ones from.
void PortdockFormationUI::Refresh() {
    for (auto& piece : shipsCreate)
        if (eng::GameObject* g = piece.get()) eng::Object::Destroy(g);
    shipsCreate.clear();
    if (!Grid::userData || !portdockFormationUI) return;
    const Team& team = Grid::userData->team;
    for (const ShipPtr& ship : team.ships) {
        eng::GameObject* piece = InitItemShipInBattleGround(ship);
        if (!piece) continue;
        shipsCreate.push_back(piece);
        if (ship->index == team.ultimateShipIndex) SetCaptain(piece, ship->index);
    }
}

eng::GameObject* PortdockFormationUI::InitItemShipInBattleGround(const ShipPtr& ship) {
    // Locations count from 0, so a ship at location 4 stands in "Cell5".
    eng::GameObject* cell = Part("Cell" + std::to_string(ship->location + 1));
    if (!cell) return nullptr;
    // A piece dragged over from the bag is not in shipsCreate, so the cell itself is searched for
    // leftovers.
    for (auto& child : cell->children())
        if (child->GetComponent<DragAndDropItem>()) eng::Object::Destroy(child.get());
    eng::GameObject* piece = DockUI::MakePiece(ship, cell, true);
    if (!piece) return nullptr;
    // The number shown is the ship's index counted from 1, not its cell.
    if (eng::GameObject* number = piece->FindDeep("flag_2_Text"))
        if (auto* t = number->GetComponent<eng::Text>()) t->SetText(std::to_string(ship->index + 1));
    return piece;
}

// The old flag is removed first, so at most one hangs in the line. A null piece only removes it
// and leaves the team's flagship unchanged, while a missing flag resource is logged and the choice
// is still stored.
void PortdockFormationUI::SetCaptain(eng::GameObject* piece, int index) {
    if (eng::GameObject* old = captain.get()) eng::Object::Destroy(old);
    captain = nullptr;
    if (!piece) return;
    eng::GameObject* flag = eng::Resources::Instantiate("Prefabs/" + FlagPath, piece->transform());
    if (!flag) {
        tLog::LogError("PortdockFormationUI: the flag Prefabs/" + FlagPath + " is missing", "");
    } else {
        UIHelper::BuildDecendantsBagAndReplaceTextByTid(flag, nullptr, false);
        flag->transform()->SetLocalPosition({0, 50, 0});
        flag->transform()->SetLocalScale({1, 1, 1});
        captain = flag;
    }
    if (Grid::userData) Grid::userData->team.SetUltimateShipIndex(index);
}

void PortdockFormationUI::RefreshCaptainSelect(eng::GameObject* light) {
    if (!light) return;
    std::string cellName = light->name;
    // The first five characters, "light", are exchanged, so "light7" becomes "Cell7".
    cellName.replace(0, 5, "Cell");
    eng::GameObject* cell = Part(cellName);
    auto* c = cell ? cell->GetComponent<DragAndDropCell>() : nullptr;
    if (!c || !c->GetItem()) return;
    if (eng::GameObject* old = lightGrid.get()) old->SetActive(false);
    light->SetActive(true);
    lightGrid = light;
}

// This overload does not ask for a piece in the cell, as SwapItems calls it before the piece has
// moved there. An unknown name clears the selection.
void PortdockFormationUI::RefreshCaptainSelect(const std::string& lightName) {
    tLog::Log("lightName" + lightName, "", 1);
    // The old light goes off before the new one comes on; in the other order, choosing the same
    // cell twice would leave it dark.
    if (eng::GameObject* old = lightGrid.get()) old->SetActive(false);
    eng::GameObject* light = Part(lightName);
    if (light) light->SetActive(true);
    lightGrid = light;
}

void PortdockFormationUI::ChooseCaptainBtn() {
    eng::GameObject* light = lightGrid.get();
    if (!light || !Grid::userData) return;
    // The number links light, cell and ship: "light4" leads to "Cell4" and to the ship whose
    // location is 3. A lit cell without a piece changes nothing.
    const int n = NumberAfter(light->name, "light");
    eng::GameObject* cell = Part("Cell" + std::to_string(n));
    auto* c = cell ? cell->GetComponent<DragAndDropCell>() : nullptr;
    DragAndDropItem* item = c ? c->GetItem() : nullptr;
    if (!item) return;
    for (const ShipPtr& ship : Grid::userData->team.ships)
        if (ship->location + 1 == n) return SetCaptain(item->gameObject(), ship->index);
}

// The instance survives with its fields emptied, so callers must test portdockFormationUI as well
// as HasInstance().
void PortdockFormationUI::DestroyPortdockFormationUI() {
    if (!HasInstance()) return;
    PortdockFormationUI& ui = *GetInstance();
    ui.portdockFormationUI = nullptr;
    ui.PortdockFormationUIDecendantsBag.clear();
    ui.captain = nullptr;
    ui.lightGrid = nullptr;
    ui.shipsCreate.clear();
}

// ---- the formation picker ----

void FormationChooseUI::Init(bool isShipManager) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { FormationChooseUI::DestroyInstance(); });
    if (!panel) return;
    FormationChooseUI& ui = *GetInstance();
    ui.isShipManager = isShipManager;
    ui.formationChooseUI = panel;
    ui.FormationChooseUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The order follows the buttons: "Button1" is tiger and "Button3" is dragon.
    const Formation all[] = {Formation::tiger, Formation::tortoise, Formation::dragon, Formation::rosefinch};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        ui.InitButton(DialogParts::Find(ui.FormationChooseUIDecendantsBag, PanelPath, "Button" + n), all[i]);
        DialogParts::OnClick(ui.FormationChooseUIDecendantsBag, PanelPath, "shade_" + n, [] {
            if (FormationChooseUI::HasInstance() && FormationChooseUI::GetInstance()->formationChooseUI)
                UIManager::PopSpecifiedUI(FormationChooseUI::GetInstance()->formationChooseUI.get());
        });
    }
}

// A formation the player's skills have not opened keeps its mask and gets no click handler, so its
// button cannot change the team.
void FormationChooseUI::InitButton(eng::GameObject* button, Formation f) {
    if (!button || !Grid::userData) return;
    const bool open = Grid::userData->characterSkill.GetFormationState(f);
    std::string mask = button->name;
    // Replaces the six characters of "Button", so "Button3" gives "Mask3".
    mask.replace(0, 6, "Mask");
    DialogParts::SetActive(FormationChooseUIDecendantsBag, PanelPath, mask, !open);
    if (!open) return;
    DialogParts::OnClick(FormationChooseUIDecendantsBag, PanelPath, button->name, [f] {
        if (!Grid::userData) return;
        // The team is changed first, then the picker closes, and the dock is opened last so that
        // it is built with the new formation.
        Grid::userData->team.formation = f;
        if (FormationChooseUI::HasInstance() && FormationChooseUI::GetInstance()->formationChooseUI)
            UIManager::PopSpecifiedUI(FormationChooseUI::GetInstance()->formationChooseUI.get());
        DockUI::InitDockUI(f);
    });
}
