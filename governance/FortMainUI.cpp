/*
 * Opens the fort panel of the current port and lets the player develop that port or give it up.
 * InitFortPanel stores what AuthorityOpening::Open delivers in the single instance, binds the
 * buttons and runs the rank and story steps before the labels are written. ManagerPort only
 * decides which question to ask or why to refuse; the change itself happens in FeteCallBack or
 * RemoveDevelopedPort once the player confirms. Both end in Refresh, which reads the development
 * state anew.
 */
#include "governance/FortMainUI.h"

#include "data/player/CharacterSkill.h"
#include "data/player/UserData.h"
#include "governance/authority/AuthorityOpening.h"
#include "governance/authority/InvestUI.h"
#include "port/PortSceneManager.h"
#include "port/street/PortBuildingUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/util/StringUtil.h"
#include "story/TaskBag.h"
#include "world/PortInfo.h"

void FortMainUI::InitFortPanel() {
    AuthorityOpened o;
    // On failure the function leaves before it touches the instance, so the fields below are
    // filled only from a completed opening.
    if (!AuthorityOpening::Open(PanelPath, PortBuildId::fort, [] { FortMainUI::DestroyInstance(); }, o)) return;
    FortMainUI& ui = *GetInstance();
    ui.fortPanel = o.panel;
    // The bag is moved out of "o", so everything from here on has to use the instance's copy.
    ui.fortPanelBag = std::move(o.bag);
    ui.talkInfo = o.talkInfo;
    ui.port = o.port;
    ui.portConf = o.port->portConf;
    const DecendantsBag& bag = ui.fortPanelBag;
    DialogParts::OnClick(bag, PanelPath, "addStateBtn", [] { FortMainUI::GetInstance()->ManagerPort(); });
    DialogParts::OnClick(bag, PanelPath, "taskBtn", [] {
        if (PortSceneManager* p = FortMainUI::GetInstance()->port) InvestUI::Init(p);
    });
    DialogParts::OnClick(bag, PanelPath, "discoverBtn", [] { FortMainUI::GetInstance()->ReportDiscovery(); });

    // The identity is updated before the rank task is triggered, and both are limited to an own
    // port; the story check below runs in every port.
    if (AuthorityOpening::OwnPort(*ui.port)) {
        Grid::userData->rank.UpdateIdentity(*ui.talkInfo);
        TaskBag::RankTaskTrigger();
    }
    TaskBag::CheckStory("2", AuthorityOpening::PortId(), "11", nullptr, CountryType::Country_None, true);
    ui.InitData();
}

void FortMainUI::InitData() {
    DialogParts::SetText(fortPanelBag, PanelPath, "Tid_002", LanguageUtil::get("Tid_796"));
    DialogParts::SetText(fortPanelBag, PanelPath, "Tid_001", LanguageUtil::get("Tid_76"));
    Refresh();
}

void FortMainUI::Refresh() {
    if (!HasInstance()) return;
    FortMainUI& ui = *GetInstance();
    if (!ui.fortPanel || !Grid::userData) return;
    const bool developed = Grid::userData->rank.IsDeveleped(AuthorityOpening::PortId());
    DialogParts::SetText(ui.fortPanelBag, PanelPath, "Tid_003", LanguageUtil::get(developed ? "Tid_797" : "Tid_702"));
}

void FortMainUI::ManagerPort() {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    // A developed port can only be given up, so this comes before the limits, which would
    // otherwise block a player who has reached them.
    if (user.rank.IsDeveleped(AuthorityOpening::PortId())) {
        JudgeUI::GetInstance()->InitJudgeUI([] { FortMainUI::GetInstance()->RemoveDevelopedPort(); }, "Tid_731", "Tid_22");
        return;
    }
    if (!PortBuildingUI::IsCanManage(portConf)) return AuthorityOpening::MateSays("chatId_484");
    const int32_t limit = user.characterSkill.GetMaxBuildNum();
    const int32_t developed = user.rank.GetDevelopedPortCount();
    // This cap holds whatever the skill allows: with five ports the sixth may still pass, with six
    // the answer is a refusal even if the limit is higher.
    if (developed > 5) return AuthorityOpening::MateSays("Tid_710");
    // With a limit of 3 and three developed ports, the message names the skill found for 4. If no
    // skill is found, the placeholder is replaced by nothing.
    if (developed >= limit) {
        std::string text = LanguageUtil::get("Tid_735");
        const auto skill = user.characterSkill.GetSkillByManagerNum(developed + 1);
        StringUtil::ReplaceAll(text, "d%", skill ? LanguageUtil::get(skill->name) : "");
        return AuthorityOpening::MateSays(text);
    }
    JudgeUI::GetInstance()->InitJudgeUI([] { FortMainUI::GetInstance()->FeteCallBack(); }, "Tid_798", "Tid_22");
}

void FortMainUI::FeteCallBack() {
    // The question is closed before the checks, so it is gone on the refusing paths too.
    JudgeUI::GetInstance()->DestroyJudgeUI();
    if (!Grid::userData) return;
    if (!Grid::userData->rank.IsGreaterNobility(NobilityRank::Baron)) return AuthorityOpening::MateSays("Tid_799");
    if (!Rank::CheckPortInvested(AuthorityOpening::PortId())) return AuthorityOpening::MateSays("Tid_800");
    AuthorityOpening::MateSays("chatId_447");
    if (port && port->portInfo) port->portInfo->AddDevelopedPort();
    // Has to follow AddDevelopedPort, because the label is chosen from the state that call
    // changes.
    Refresh();
}

void FortMainUI::RemoveDevelopedPort() {
    JudgeUI::GetInstance()->DestroyJudgeUI();
    if (port && port->portInfo) port->portInfo->RemoveDevelopedPort();
    AuthorityOpening::MateSays(LanguageUtil::get("Tid_729"));
    Refresh();
}

void FortMainUI::ReportDiscovery() { AuthorityOpening::ReportDiscovery(PortBuildId::fort); }
