/*
 * Opens the wharf panel and connects it to supplies, the storage split and the dock.
 * InitPortwharfUI attaches a WharfManager to the panel, InitData takes the greeter from it and
 * binds the buttons, and Refresh fills in what can change while the panel is open. Refresh is kept
 * separate because the storage dialog calls it after a new share is applied.
 */
#include "port/wharf/PortwharfUI.h"

#include "data/player/UserData.h"
#include "port/CommonUI.h"
#include "port/EnterPortwharf.h"
#include "port/PortSenceUI.h"
#include "port/dock/DockUI.h"
#include "port/wharf/AllocateStorageUI.h"
#include "port/wharf/SupplyUI.h"
#include "port/wharf/WharfManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "world/market/MarketRules.h"

void PortwharfUI::InitPortwharfUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { PortwharfUI::DestroyInstance(); });
    if (!panel) return;
    PortwharfUI& ui = *GetInstance();
    ui.portwharfUI = panel;
    ui.PortwharfUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The manager must be attached before InitData, which reads the greeter from its baseInfo;
    // without that the greeting is left alone but the buttons still work.
    ui.wharfManager = panel->AddComponent<WharfManager>();
    ui.InitData();
    ui.Refresh();
}

void PortwharfUI::InitData() {
    const DecendantsBag& bag = PortwharfUIDecendantsBag;
    if (wharfManager && wharfManager->baseInfo) {
        const BasePortWelcome& greeter = *wharfManager->baseInfo;
        DialogParts::SetText(bag, PanelPath, "npc_talk", greeter.str);
        DialogParts::SetText(bag, PanelPath, "npc_text", greeter.name);
        MarketRules::SetNpcIcon(bag, PanelPath, greeter.iconId);
    }
    DialogParts::OnClick(bag, PanelPath, "exitPortBtn", [] { WharfManager::ExitPortBtn(); });
    DialogParts::OnClick(bag, PanelPath, "supplyBtn", [] { SupplyUI::InitSupplyUI(); });
    DialogParts::OnClick(bag, PanelPath, "allocateStorageBtn", [] { AllocateStorageUI::InitAllocateStorageUI(); });
    DialogParts::OnClick(bag, PanelPath, "dockBtn", [] { PortwharfUI::OpenDock(); });
}

// Returns early once the panel is gone. The dock sign follows Global::NewShip, and the share falls
// back to 0.5 without user data.
void PortwharfUI::Refresh() {
    if (!portwharfUI) return;
    const DecendantsBag& bag = PortwharfUIDecendantsBag;
    DialogParts::SetActive(bag, PanelPath, "sign_dock", Global::NewShip);
    const float share = Grid::userData ? Grid::userData->team.maxSupplyPercent : 0.5f;
    DialogParts::SetText(bag, PanelPath, "allocateStorage_num", MathUtil::DecimalsToPercent(share));
}

// Clears the new-ship mark, since the player is now going to the dock. The UI stack is cleared
// before the dock and the port's inner UI are built, so they are not swept away with the wharf. No
// members are used, so this does not depend on the wharf instance surviving the clear.
void PortwharfUI::OpenDock() {
    Global::NewShip = false;
    UIManager::Clear();
    PortSceneInitData::noTip = true;
    DockUI::InitDockUI(Grid::userData ? Grid::userData->team.formation : Formation::tiger);
    CommonUI::InitPortInsideUI();
    eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn();
    // The EnterPortwharf component is put on this back button only. A missing part is logged only
    // if the button panel itself was made.
    if (eng::GameObject* btn = back ? back->FindDeep("backBtn") : nullptr) btn->AddComponent<EnterPortwharf>();
    else if (back) tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
}
