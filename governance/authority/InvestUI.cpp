/*
 * Init opens the panel, fills it from the port's configuration and current state, and wires two
 * buttons; a press on the invest button charges the player and records the investment. The port
 * pointer stored by Init is read by both fill methods and by Invest, so it has to be set before
 * them. InitTxtAndButton decides from nation, port state and earlier investment whether the button
 * can be pressed. Closing goes through Cancel, and the callback handed to PushUI drops the
 * instance.
 */
#include "governance/authority/InvestUI.h"

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/ui/Graphic.h"
#include "governance/FortMainUI.h"
#include "governance/GovtMainUI.h"
#include "governance/authority/AuthorityOpening.h"
#include "port/CommonUI.h"
#include "port/PortSceneManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/RankTask.h"
#include "world/PortInfo.h"
#include "world/Rank.h"

namespace {
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const eng::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

// The checks at the top let the fill methods dereference port and portInfo without asking again.
// When PushUI gives no panel, the method leaves before GetInstance, so no instance is filled for a
// window that isn't there.
void InvestUI::Init(PortSceneManager* port) {
    if (!port || !port->portInfo) return tLog::LogError("InvestUI::Init: no port", "");
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { InvestUI::DestroyInstance(); });
    if (!panel) return;
    InvestUI& ui = *GetInstance();
    ui.port = port;
    ui.investPanel = panel;
    ui.investPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui.canInvest = DialogParts::Find(ui.investPanelBag, PanelPath, "canInvest");
    ui.investTxt = DialogParts::Find(ui.investPanelBag, PanelPath, "investTxt");
    ui.investBtn = DialogParts::Find(ui.investPanelBag, PanelPath, "investBtn");
    // The handlers find this very panel by identity, not whatever sits on top.
    std::weak_ptr<InvestUI> self = ui.weak_from_this();
    DialogParts::OnClick(ui.investPanelBag, PanelPath, "backBtn", [self] {
        if (auto s = self.lock()) s->Cancel();
    });
    DialogParts::OnClick(ui.investPanelBag, PanelPath, "investBtn", [self] {
        if (auto s = self.lock()) s->Invest();
    });
    ui.InitTxtAndButton();
    ui.InitExrtaProduct();
}

void InvestUI::InitTxtAndButton() {
    const DecendantsBag& bag = investPanelBag;
    const PortInfo& info = *port->portInfo;
    const std::string owner = info.countryType == CountryType::Country_None ? LanguageUtil::get("chatId_375")
                                                                             : Rank::GetCountryName(info.countryType);
    DialogParts::SetText(bag, PanelPath, "countryTxt", owner);
    DialogParts::SetText(bag, PanelPath, "moneyTxt", std::to_string(port->portConf.investment));
    DialogParts::SetText(bag, PanelPath, "portTxt", LanguageUtil::get(port->portConf.name));
    if (AuthorityOpening::OwnPort(*port)) {
        // This starting value stays for Peace and for any state other than Boom or Confusion.
        const char* state = "cmsg_portstate_3";
        if (info.portState == PortState::Boom) state = "cmsg_portstate_2";
        if (info.portState == PortState::Confusion) state = "cmsg_portstate_1";
        DialogParts::SetText(bag, PanelPath, "canInvest", LanguageUtil::get(state));
        // Two separate reasons turn the button off: a state other than Peace, or an investment
        // already made. A port in Boom without one therefore still shows chatId_39, but with the
        // button off.
        if (info.portState != PortState::Peace) AuthorityOpening::SetEnabled(bag, PanelPath, "investBtn", false);
        const bool invested = Rank::CheckPortInvested(info.portId);
        if (invested) AuthorityOpening::SetEnabled(bag, PanelPath, "investBtn", false);
        DialogParts::SetText(bag, PanelPath, "investTxt", LanguageUtil::get(invested ? "chatId_38" : "chatId_39"));
        return;
    }
    // A foreign port keeps the resource's own line under the button.
    DialogParts::SetText(bag, PanelPath, "canInvest", LanguageUtil::get("Tid_358"));
    AuthorityOpening::SetEnabled(bag, PanelPath, "investBtn", false);
}

// Each repay entry is split at the underscore: "12_30" gives the icon named 12 and the text 30,
// while a bare "12" leaves the text empty. Entry 0 goes to slot 1, and entries past the sixth are
// ignored.
void InvestUI::InitExrtaProduct() {
    const DecendantsBag& bag = investPanelBag;
    const std::vector<std::string> entries = port->portInfo->GetRepay();
    for (size_t k = 0; k < entries.size() && k < 6; ++k) {
        const std::vector<std::string> pair = rows::Split(entries[k], '_');
        const std::string n = std::to_string(k + 1);
        AuthorityOpening::SetSprite(bag, PanelPath, "icon" + n, "icon/materialIcon/" + pair[0]);
        DialogParts::SetText(bag, PanelPath, "itemNum" + n, pair.size() > 1 ? pair[1] : "");
        AuthorityOpening::SetColor(bag, PanelPath, "itemNum" + n, kGrey);
    }
    // A player of no nation has no slot of his own: none lights up.
    const int32_t index = Grid::userData ? Grid::userData->rank.GetCountryIndex() : -1;
    // The index counts from 0 and the slots from 1, so index 2 turns itemNum3 green. This has to
    // follow the loop, which paints the filled slots grey.
    if (index >= 0 && index < 6)
        AuthorityOpening::SetColor(bag, PanelPath, "itemNum" + std::to_string(index + 1), kGreen);
}

void InvestUI::Invest() {
    if (!port || !port->portInfo || !Grid::userData) return;
    UserData& user = *Grid::userData;
    const std::string id = port->portInfo->portId;
    if (Rank::CheckPortInvested(id)) return CommonUI::ReminderUIShow("chatId_38");
    // The sum goes in as a negative change, so an investment of 500 is passed as -500. A false
    // result ends the method before the port is recorded or the panel closed.
    if (!user.ChangeMoney(-static_cast<int64_t>(port->portConf.investment))) return CommonUI::ReminderUIShow("Tid_648");
    // Port and honour are copied to locals first, because Cancel closes the panel whose callback
    // destroys the instance; nothing after it reads a member.
    PortSceneManager* here = port;
    const int32_t honour = here->portConf.investmenthonor;
    Cancel();
    user.portsInvested.push_back(id);
    // The talk is optional: without the row an error is logged and the rewards below still follow.
    if (JsonDataManager::Table table = JsonDataManager::getData("elsetalk"); table && table->contains("else_5")) {
        const auto& row = table->at("else_5");
        NpcChatControl::PlayNpcChat(row.value("icon", JsonDataManager::Json::array()),
                                    row.value("part", JsonDataManager::Json::array()),
                                    row.value("name", JsonDataManager::Json::array()),
                                    row.value("message", JsonDataManager::Json::array()), 400, "", "", nullptr, false, 0);
    } else {
        tLog::LogError("Table \"elsetalk\" has no row \"else_5\"; the investment goes on unsaid", "");
    }
    GovtMainUI::Refresh();
    FortMainUI::Refresh();
    user.rank.ChangeContribution(honour);
    // Only Peace turns into Boom; another state is left as it is. The next opening of the panel
    // then takes the Boom text and keeps the button off.
    if (here->portInfo->portState == PortState::Peace) here->portInfo->portState = PortState::Boom;
    if (user.task.ranktask) RankTask::CountInvestPort();
}

void InvestUI::Cancel() {
    if (eng::GameObject* panel = investPanel.get()) UIManager::PopSpecifiedUI(panel);
}
