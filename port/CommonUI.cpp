#include "port/CommonUI.h"

#include "engine/ui/Selectable.h"
#include "explore/map/EarthUI.h"
#include "governance/HeadUI.h"
#include "port/PortSenceUI.h"
#include "port/TeamInfoUI.h"
#include "port/gate/TransmitDoor.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "story/CatUI.h"

void CommonUI::InitMainUI() {
    TransmitDoor::InstallEntry();  // the secret treasure opens the gate from any HUD
    InitEarth();
    HeadUI::InitHeadUI();
    CatUI::InitCatUI();
    TeamInfoUI::GetInstance()->InitTeamInfoUI();
    InitTeamAnim();
}

void CommonUI::InitPortInsideUI() {
    TransmitDoor::InstallEntry();  // the secret treasure opens the gate from any HUD
    HeadUI::InitHeadUI();
    PortSenceUI::GetInstance()->InitPortLittleShip();
    TeamInfoUI::GetInstance()->InitTeamInfoUI();
    InitTeamAnim();
}

void CommonUI::InitShipBodyInsideUI() {
    TransmitDoor::InstallEntry();  // the secret treasure opens the gate from any HUD
    HeadUI::InitHeadUI();
    TeamInfoUI::GetInstance()->InitTeamInfoUI();
}

void CommonUI::InitEarth() {
    eng::GameObject* panel = UIManager::PushUI(EarthPath);
    if (!panel) return;
    CommonUI& ui = *GetInstance();
    ui.Earth = panel;
    ui.EarthBag = UIHelper::BuildDecendantsBag(panel, nullptr, true);
    panel->AddComponent<EarthUI>();
}

void CommonUI::InitTeamAnim() {
    eng::GameObject* panel = UIManager::PushUI(TeamAnimPath);
    if (!panel) return;
    GetInstance()->TeamAnim = panel;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(bag, TeamAnimPath, "team_manager", [] { CommonUI::OnTeamManager(); });
}

bool CommonUI::TeamManagerBlocked() {
    const bool streetChat = StreetNpcChatUI::HasInstance() && StreetNpcChatUI::GetInstance()->NpcChat;
    return streetChat || (fishingOpen && fishingOpen());
}

void CommonUI::OnTeamManager() {
    if (TeamManagerBlocked()) return;
    // Once per panel: the scene is about to change.
    if (HasInstance())
        if (eng::GameObject* panel = GetInstance()->TeamAnim.get())
            if (eng::GameObject* b = panel->FindDeep("team_manager"))
                if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Clear();
    ExploreSceneInitData::StorePlayerLocation();
    LoadingSceneManager::LoadingScene("ShipBody");
}

void CommonUI::ReminderUIShow(const std::string& textId) { ReminderUI::GetInstance()->InitReminderUI(textId, "", nullptr); }

eng::GameObject* CommonUI::InitJudgeUI() {
    if (UIManager::GetSpecifiedUI("JudgeUI")) {
        tLog::Log("CommonUI::InitJudgeUI: a yes/no panel is open already; none opened", "", 1);
        return nullptr;
    }
    eng::GameObject* panel = UIManager::PushUI(JudgePath, [] {
        if (CommonUI::HasInstance()) CommonUI::GetInstance()->JudgeUI = nullptr;
    });
    if (panel) GetInstance()->JudgeUI = panel;
    return panel;
}

void CommonUI::InitPopUpWindows() {
    eng::GameObject* panel = UIManager::PushUI(PopUpWindowsPath);
    if (!panel) return;
    CommonUI& ui = *GetInstance();
    ui.PopUpWindows = panel;
    ui.PopUpWindowsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
}
