/*
 * Runs the dock panel: it pages through the ship bag in five cells and keeps the battle line
 * beside it up to date. Opening it also opens the formation panel, makes the five cells drop
 * targets and fills both halves through Refresh. Later, a drop that changes the fleet sets
 * needRefresh and the end of the drag calls Refresh, which rebuilds the pieces from the player's
 * data. Turning a page rebuilds the bag cells alone.
 */
#include "port/dock/DockUI.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "port/TeamInfoUI.h"
#include "port/dock/DragAndDrop.h"
#include "port/dock/PortdockFormationUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

void DockUI::InitDockUI(Formation formation) {
    // An open dock is popped before the new one is pushed, so that the old panel's cleanup cannot
    // wipe the fields set for the new panel below.
    if (HasInstance() && GetInstance()->dockUI) UIManager::PopSpecifiedUI(GetInstance()->dockUI.get());
    eng::GameObject* panel = UIManager::PushUIIntoStackInside(PanelPath, "PortLittleShip", [] { DockUI::DestroyDockUI(); });
    if (!panel) return;
    DockUI& ui = *GetInstance();
    ui.pageNum = 0;
    ui.needRefresh = true;
    ui.dockUI = panel;
    ui.DockUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The formation panel has to exist before the Refresh at the end, which fills its cells only
    // if the instance is there.
    PortdockFormationUI::InitPortdockFormationUI(formation);
    const DecendantsBag& bag = ui.DockUIDecendantsBag;
    DialogParts::OnClick(bag, PanelPath, "Button_1", [] {
        if (PortdockFormationUI::HasInstance()) PortdockFormationUI::GetInstance()->ChooseCaptainBtn();
    });
    DialogParts::OnClick(bag, PanelPath, "Button_2", [] { DockUI::GetInstance()->PageNext(); });
    DialogParts::OnClick(bag, PanelPath, "Button_3", [] { DockUI::GetInstance()->PagePre(); });
    DialogParts::OnClick(bag, PanelPath, "Button_4", [] { FormationChooseUI::Init(false); });
    for (int i = 0; i < PageCount; ++i)
        if (eng::GameObject* cell = DialogParts::Find(bag, PanelPath, "DownCell_" + std::to_string(i)))
            cell->AddComponent<DragAndDropCell>();
    Refresh();
}

// Works only when needRefresh is set, and clears it, so repeated calls after one change cost a
// single rebuild. Whoever changes the bag or the team must set the flag first.
void DockUI::Refresh() {
    if (!HasInstance()) return;
    DockUI& ui = *GetInstance();
    if (!ui.dockUI || !ui.needRefresh || !Grid::userData) return;
    ui.needRefresh = false;
    for (auto& piece : ui.shipsCreate)
        if (eng::GameObject* g = piece.get()) eng::Object::Destroy(g);
    ui.shipsCreate.clear();
    PagedList<ShipPtr> page(Grid::userData->shipBag, ui.pageNum, PageCount);
    ui.shipBagPageList.assign(page.begin(), page.end());
    ui.InitPageItems();
    ui.InitPageChangeButton();
    DialogParts::SetText(ui.DockUIDecendantsBag, PanelPath, "Text_6",
                         std::to_string(Grid::userData->shipBag.size()) + "/" + std::to_string(Global::shipBagSpace));
    // These panels follow the bag because one drop can change both sides, for instance when a bag
    // ship replaces one in the line.
    if (TeamInfoUI::HasInstance()) TeamInfoUI::GetInstance()->Refresh();
    if (PortdockFormationUI::HasInstance()) PortdockFormationUI::GetInstance()->Refresh();
}

void DockUI::InitPageItems() {
    for (int i = 0; i < PageCount; ++i) {
        eng::GameObject* cell = DialogParts::Find(DockUIDecendantsBag, PanelPath, "DownCell_" + std::to_string(i));
        if (!cell) continue;
        // The cell is emptied whatever it holds, since a drag may have left a piece here that was
        // made for another cell.
        for (auto& child : cell->children()) eng::Object::Destroy(child.get());
        // A page can hold fewer than five ships; the cells beyond its end stay empty but still
        // accept drops.
        if (i < static_cast<int>(shipBagPageList.size()))
            if (eng::GameObject* piece = InitItemShipNotInBattleGround(shipBagPageList[i], cell)) shipsCreate.push_back(piece);
    }
}

void DockUI::InitPageChangeButton() {
    const int bag = Grid::userData ? static_cast<int>(Grid::userData->shipBag.size()) : 0;
    // The + 1 leaves a page with a free cell after a full last page.
    const int pages = std::max(1, (bag + 1 + PageCount - 1) / PageCount);
    DialogParts::SetActive(DockUIDecendantsBag, PanelPath, "Button_3", pageNum != 0);
    DialogParts::SetActive(DockUIDecendantsBag, PanelPath, "Button_2", pageNum + 1 < pages);
}

// The upper end is not checked here; InitPageChangeButton hides the button on the last page. The
// battle line stays as it is, since paging changes no ship.
void DockUI::PageNext() {
    ++pageNum;
    PagedList<ShipPtr> page(Grid::userData ? Grid::userData->shipBag : std::vector<ShipPtr>{}, pageNum, PageCount);
    shipBagPageList.assign(page.begin(), page.end());
    InitPageItems();
    InitPageChangeButton();
}

void DockUI::PagePre() {
    if (pageNum <= 0) return;
    --pageNum;
    PagedList<ShipPtr> page(Grid::userData ? Grid::userData->shipBag : std::vector<ShipPtr>{}, pageNum, PageCount);
    shipBagPageList.assign(page.begin(), page.end());
    InitPageItems();
    InitPageChangeButton();
}

// The inTeam value is what SwapItems later reads to tell a ship of the line from a bag ship, so it
// must match the cell's half. A "batai" other than "1" or "2" leaves the label's text alone.
eng::GameObject* DockUI::MakePiece(const ShipPtr& ship, eng::GameObject* cell, bool inTeam) {
    if (!ship || !cell) return nullptr;
    const std::string path = "Prefabs/" + PiecePath(ship->shipConf.id);
    eng::GameObject* piece = eng::Resources::Instantiate(path, cell->transform());
    if (!piece) {
        tLog::LogError("DockUI: the dock piece " + path + " of ship " + ship->shipConf.id + " is missing; the ship shows none",
                       "");
        return nullptr;
    }
    piece->transform()->SetLocalPosition({0, 0, 0});
    piece->transform()->SetLocalScale({1, 1, 1});
    UIHelper::BuildDecendantsBagAndReplaceTextByTid(piece, nullptr, false);  // the ship's name
    auto* item = piece->AddComponent<DragAndDropItem>();
    item->ship = ship;
    item->isInTeam = inTeam;
    if (eng::GameObject* label = piece->FindDeep("flag_1_Text"))
        if (auto* t = label->GetComponent<eng::Text>()) {
            if (ship->shipConf.batai == "1") t->SetText(LanguageUtil::get("chatId_25"));
            else if (ship->shipConf.batai == "2") t->SetText(LanguageUtil::get("chatId_26"));
        }
    return piece;
}

eng::GameObject* DockUI::InitItemShipNotInBattleGround(const ShipPtr& ship, eng::GameObject* cell) {
    eng::GameObject* piece = MakePiece(ship, cell, false);
    if (!piece) return nullptr;
    // These parts hold the ship's number in the line, which a bag ship does not have.
    for (const char* part : {"flag_2", "flag_2_Text"})
        if (eng::GameObject* g = piece->FindDeep(part)) eng::Object::Destroy(g);
    return piece;
}

// Empties the fields but keeps the instance, so HasInstance() alone does not prove that the dock
// is open; dockUI does. Resetting the drag keeps a half-finished one from carrying over into the
// next dock.
void DockUI::DestroyDockUI() {
    if (!HasInstance()) return;
    DockUI& ui = *GetInstance();
    ui.dockUI = nullptr;
    ui.DockUIDecendantsBag.clear();
    ui.pageNum = 0;
    ui.shipBagPageList.clear();
    ui.shipsCreate.clear();
    DragAndDropItem::ResetDrag();
}
