/*
 * Opens the government panel and passes its buttons on to the attack, the discovery report and the
 * investment. InitGovtPanel stores the opened panel in the single instance first, because the
 * button handlers fetch that instance when clicked, and then runs the rank, story and donation
 * steps in that order.
 */
#include "governance/GovtMainUI.h"

#include "data/player/UserData.h"
#include "governance/authority/AuthorityOpening.h"
#include "governance/authority/InvestUI.h"
#include "governance/authority/TryAttack.h"
#include "port/PortSceneManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "story/TaskBag.h"
#include "world/PortInfo.h"

void GovtMainUI::InitGovtPanel() {
    AuthorityOpened o;
    if (!AuthorityOpening::Open(PanelPath, PortBuildId::govt, [] { GovtMainUI::DestroyInstance(); }, o)) return;
    GovtMainUI& ui = *GetInstance();
    ui.GovtPanel = o.panel;
    ui.GovtUIDecendantsBag = std::move(o.bag);
    ui.talkInfo = o.talkInfo;
    ui.port = o.port;
    const DecendantsBag& bag = ui.GovtUIDecendantsBag;
    DialogParts::OnClick(bag, PanelPath, "battleBtn", [] { GovtMainUI::GetInstance()->AttackPort(); });
    DialogParts::OnClick(bag, PanelPath, "discoverBtn", [] { GovtMainUI::GetInstance()->ReportDiscovery(); });
    DialogParts::OnClick(bag, PanelPath, "taskBtn", [] { GovtMainUI::GetInstance()->InvestPort(); });

    Rank& rank = Grid::userData->rank;
    // Only an own port updates the identity and triggers the rank task; the story check and
    // Donation below run in every port.
    if (AuthorityOpening::OwnPort(*ui.port)) {
        rank.UpdateIdentity(*ui.talkInfo);
        TaskBag::RankTaskTrigger();
    }
    TaskBag::CheckStory("2", AuthorityOpening::PortId(), "7", nullptr, CountryType::Country_None, true);
    rank.Donation(*ui.talkInfo, ui.port->portInfo->countryType);
}

void GovtMainUI::AttackPort() {
    // Without a stored port the click does nothing.
    if (port) TryAttack::Init(port);
}

void GovtMainUI::ReportDiscovery() { AuthorityOpening::ReportDiscovery(PortBuildId::govt); }

void GovtMainUI::InvestPort() {
    if (port) InvestUI::Init(port);
}
