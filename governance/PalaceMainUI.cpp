/*
 * Opens the palace panel of the current port and answers its buttons. InitPalacePanel lets
 * AuthorityOpening build the shared part, stores the result in the singleton, then binds the
 * buttons and runs the story, title and donation steps in that order. The button methods read the
 * nation and greeter stored there, so they rely on a finished opening. Closing the panel destroys
 * the singleton.
 */
#include "governance/PalaceMainUI.h"

#include <cstdlib>
#include <vector>

#include "data/player/UserData.h"
#include "governance/authority/AuthorityOpening.h"
#include "governance/authority/InStateUI.h"
#include "port/PortSceneManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/util/StringUtil.h"
#include "story/Girl.h"
#include "story/GirlUI.h"
#include "story/TaskBag.h"
#include "world/PortUtil.h"

void PalaceMainUI::ShowRejectDiag() {
    if (speakerIcon.empty()) return;
    NpcChatControl::PlayNpcChat(std::vector<std::string>{speakerIcon}, std::vector<int>{1},
                                std::vector<std::string>{speakerName}, std::vector<std::string>{"chatId_446"}, 400, "",
                                "", nullptr, false, 0);
}

void PalaceMainUI::InitPalacePanel() {
    AuthorityOpened o;
    const auto reset = [] {
        // The speaker goes with the panel: a refusal after it closed says nothing.
        if (PalaceMainUI::HasInstance()) {
            PalaceMainUI::GetInstance()->speakerIcon.clear();
            PalaceMainUI::GetInstance()->speakerName.clear();
        }
        PalaceMainUI::DestroyInstance();
    };
    if (!AuthorityOpening::Open(PanelPath, PortBuildId::Palace, reset, o)) return;
    // Fetched after Open has succeeded: Open empties the panel stack, and the destroy callback of
    // an earlier palace panel would take away an instance fetched before that.
    PalaceMainUI& ui = *GetInstance();
    ui.PalacePanel = o.panel;
    ui.PalacePanelBag = std::move(o.bag);
    ui.talkInfo = o.talkInfo;
    ui.portConf = o.port->portConf;
    // Nation text "3" becomes enum value 3; text without a leading number becomes 0.
    ui.countryType = static_cast<CountryType>(std::atoi(ui.portConf.nation.c_str()));
    ui.speakerIcon = ui.talkInfo->iconId;
    ui.speakerName = ui.talkInfo->name;
    const DecendantsBag& bag = ui.PalacePanelBag;
    DialogParts::OnClick(bag, PanelPath, "addStateBtn", [] { PalaceMainUI::GetInstance()->JoinCountry(); });
    DialogParts::OnClick(bag, PanelPath, "taskBtn", [] { PalaceMainUI::GetInstance()->ViewCountryInfo(); });
    DialogParts::OnClick(bag, PanelPath, "discoverBtn", [] { PalaceMainUI::GetInstance()->ReportDiscovery(); });

    Rank& rank = Grid::userData->rank;
    // Asked on each opening, whatever the nation. A true result skips the identity update and the
    // rank task below, while Donation at the end runs either way.
    const bool story = TaskBag::CheckStory("2", AuthorityOpening::PortId(), "8", nullptr, CountryType::Country_None, true);
    if (ui.portConf.nation == AuthorityOpening::PlayerNation() && !story) {
        rank.UpdateIdentity(*ui.talkInfo);
        TaskBag::RankTaskTrigger();
    }
    Girl* girl = PortUtil::IsAppear(ui.portConf, PortBuildId::Palace);
    // A girl without her rows (error line said) is kept but not offered.
    if (girl && !girl->GetConf()) girl = nullptr;
    DialogParts::SetActive(bag, PanelPath, "GirlBtn", girl != nullptr);
    if (girl) {
        if (const GirlConf* gc = girl->GetConf())
            AuthorityOpening::SetSprite(bag, PanelPath, "GirlBtn", "icon/roleIcon/" + gc->icon + "_button");
        // The click keeps her id instead of the pointer and looks her up again, so it does nothing
        // when she or the saved game is gone by then.
        const std::string girlId = girl->id;
        DialogParts::OnClick(bag, PanelPath, "GirlBtn", [girlId] {
            if (!Grid::userData) return;
            for (Girl& g : Grid::userData->allGirls)
                if (g.id == girlId) return GirlUI::InitGirlUI(g);
        });
    }
    rank.Donation(*ui.talkInfo, ui.countryType);
}

// Leaves the player's nation as it is and just talks: one line when it already is this palace's
// nation, the mate's line otherwise, also without a saved game.
void PalaceMainUI::JoinCountry() {
    if (Grid::userData && Grid::userData->rank.countryType == countryType) {
        NpcChatControl::PlayNpcChat("else_12", 420, "", "", nullptr, false, 0);
        return;
    }
    AuthorityOpening::MateSays("Tid_1040");
}

void PalaceMainUI::ViewCountryInfo() {
    if (talkInfo) InStateUI::Init(talkInfo, portConf, true);
}

void PalaceMainUI::ReportDiscovery() { AuthorityOpening::ReportDiscovery(PortBuildId::Palace); }
