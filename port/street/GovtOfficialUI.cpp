/*
 * Has the carriage official speak his line before the two buttons appear, and tests whether the
 * player's skill leaves room for a port.
 */
#include "port/street/GovtOfficialUI.h"

#include "data/player/UserData.h"
#include "shell/chat/MarketNpcChatUI.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"

void GovtOfficialUI::InitGovtOfficialUI(Global::CallBack yes, const std::string& message, Global::CallBack no,
                                        const std::string& yesText, const std::string& noText) {
    MarketNpcChatUI::GetInstance()->InitMarketNpcChatUI(
        MartetNpcType::carriage, message,
        [yes, no, yesText, noText] { StreetNpcChatUI::GetInstance()->InitTwoBtn(no, noText, yes, yesText, false); }, true);
}

// With a limit of 2 and two ports developed, a third port fails the count, while either of those
// two still passes through the second test.
bool GovtOfficialUI::checkIsDeveleped(const std::string& portId) {
    if (!Grid::userData) return false;
    const Rank& rank = Grid::userData->rank;
    return rank.GetDevelopedPortCount() < Grid::userData->characterSkill.GetMaxBuildNum() || rank.IsDeveleped(portId);
}
