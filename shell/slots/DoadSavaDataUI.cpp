/*
 * Builds the load list and opens the slot window for a filled slot. ShowDoadSavaDataPanel must run
 * first, because it fills the bag that InitData connects and Refresh draws from. It also sets the
 * hook through which later summary changes redraw the list.
 */
#include "shell/slots/DoadSavaDataUI.h"

#include "data/save/SLGameManager.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/SystemSetUpUI.h"
#include "shell/slots/DataSLwindowUI.h"
#include "shell/slots/SlotItems.h"
#include "shell/slots/SlotListHooks.h"
#include "shell/ui/UIManager.h"

void DoadSavaDataUI::ShowDoadSavaDataPanel() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<DoadSavaDataUI>::DestroyInstance);
    if (!panel) return;
    DoadSavaDataPanel = panel;
    DoadSavaDataPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = DoadSavaDataPanelBag;
    DialogParts::OnClick(bag, PanelPath, "Button_1", [] { DoadSavaDataUI::GetInstance()->SetUp(); });
    eng::Ref<eng::GameObject> self = panel;
    DialogParts::OnClick(bag, PanelPath, "Button_2", [self] {
        if (self) eng::Object::Destroy(self.get());
    });
    SlotItems::DrawUser(bag, PanelPath);
    SlotListHooks::loadListRefresh = [] {
        // Guards against a missing instance; Refresh tests the panel handle as well, since
        // Button_2 destroys the panel without resetting this instance itself.
        if (DoadSavaDataUI::HasInstance()) DoadSavaDataUI::GetInstance()->Refresh();
    };
    InitData();
    Refresh();
}

void DoadSavaDataUI::InitData() {
    SlotItems::ConnectItems(DoadSavaDataPanelBag, PanelPath, [](int n) { DoadSavaDataUI::GetInstance()->ClickItem(n); });
}

void DoadSavaDataUI::Refresh() {
    if (DoadSavaDataPanel) SlotItems::DrawAll(DoadSavaDataPanelBag, PanelPath);
}

void DoadSavaDataUI::RefreshItemMiniData(int itemNum, const std::optional<MiniSave>& miniSave) {
    // itemNum counts from 0 here: 0 draws slot 1.
    SlotItems::Draw(DoadSavaDataPanelBag, PanelPath, itemNum + 1, miniSave);
}

void DoadSavaDataUI::ClickItem(int itemNum) {
    // True means empty. ClickItem counts from 1, so slot 3 checks index 2.
    if (SLGameManager::CheckData(itemNum - 1)) return;
    DataSLwindowUI::GetInstance()->Init(false, itemNum);
}

void DoadSavaDataUI::SetUp() { SystemSetUpUI::GetInstance()->Init(); }
