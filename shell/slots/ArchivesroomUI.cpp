/*
 * Puts the archive panel on the UI stack, wires its buttons and slots to the singleton, and draws
 * the slot summaries. InitArchivesUI is the entry: InitData and Refresh both work on the
 * descendants bag it builds, so it has to run first. Later redraws arrive through the hook it
 * sets.
 */
#include "shell/slots/ArchivesroomUI.h"

#include "port/PortSceneManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/SystemSetUpUI.h"
#include "shell/log/tLog.h"
#include "shell/slots/DataSLwindowUI.h"
#include "shell/slots/SlotItems.h"
#include "shell/slots/SlotListHooks.h"
#include "shell/ui/UIManager.h"

void ArchivesroomUI::InitArchivesUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<ArchivesroomUI>::DestroyInstance);
    if (!panel) return;
    ArchivesUI = panel;
    ArchivesroomUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = ArchivesroomUIDecendantsBag;
    DialogParts::OnClick(bag, PanelPath, "Button_1", [] { ArchivesroomUI::GetInstance()->SetUp(); });
    DialogParts::OnClick(bag, PanelPath, "Button_2", [] { ArchivesroomUI::GetInstance()->BackToPort(); });
    SlotItems::DrawUser(bag, PanelPath);
    // Captures nothing and looks the instance up on each call, so a summary stored after the room
    // is gone redraws nothing.
    SlotListHooks::archivesRefresh = [] {
        if (ArchivesroomUI::HasInstance()) ArchivesroomUI::GetInstance()->Refresh();
    };
    InitData();
    Refresh();
}

void ArchivesroomUI::InitData() {
    SlotItems::ConnectItems(ArchivesroomUIDecendantsBag, PanelPath, [](int n) { ArchivesroomUI::GetInstance()->ClickItem(n); });
}

void ArchivesroomUI::Refresh() {
    if (ArchivesUI) SlotItems::DrawAll(ArchivesroomUIDecendantsBag, PanelPath);
}

void ArchivesroomUI::RefreshItemMiniData(int itemNum, const std::optional<MiniSave>& miniSave) {
    // itemNum counts from 0 here, unlike in ClickItem: 0 draws slot 1.
    SlotItems::Draw(ArchivesroomUIDecendantsBag, PanelPath, itemNum + 1, miniSave);
}

void ArchivesroomUI::ClickItem(int itemNum) { DataSLwindowUI::GetInstance()->Init(true, itemNum); }

void ArchivesroomUI::SetUp() { SystemSetUpUI::GetInstance()->Init(); }

void ArchivesroomUI::BackToPort() {
    PortSceneManager* port = Grid::portSceneManager.get();
    if (!port) {
        tLog::LogError("ArchivesroomUI::BackToPort: no port scene; the archive room stays", "");
        return;
    }
    // Cleared only once a port is known to exist, so a failure leaves the room on screen. Nothing
    // after this reads a member, since the stack was given this singleton's DestroyInstance.
    UIManager::Clear();
    port->Init();
}
