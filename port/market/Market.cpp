/*
 * Resumes a purchase after a bargaining duel and answers whether the player may trade in special
 * goods here. On Start, ShowNpcChat looks for a pending bargain in PortSceneInitData and plays the
 * opponent's talk; BuyPanel then opens the confirmation for a won purchase or ends the bargain.
 * The bargain is kept in static scene data, not in the component, so each way out has to clear it.
 */
#include "port/market/Market.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/cards/Npcdeck.h"
#include "port/market/MarketConfirmUI.h"
#include "port/market/MarketPort.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/util/StringUtil.h"
#include "world/PortInfo.h"
#include "world/Rank.h"
#include "world/market/MarketRules.h"

REGISTER_COMPONENT(Market);

namespace {

// Moving the location off the market matters as much as clearing the result: ShowNpcChat takes a
// location of market as the sign of a pending bargain.
void EndBargain() {
    PortSceneInitData::portLocationType = PortBuildId::main;
    PortSceneInitData::cardResult = CardResult::none;
    PortSceneInitData::BuyGoods.reset();
}

}  // namespace

void Market::Awake() { baseInfo.emplace(PortBuildId::market); }

void Market::Start() { ShowNpcChat(); }

bool Market::isSgoods() const {
    PortInfo* info = MarketPort::Info("Market::isSgoods");
    // Tests for entries, not stock, so a good whose count has dropped to 0 still makes this true.
    return info && !info->bGoodsList.empty();
}

bool Market::IsCommingMarket() const {
    PortInfo* info = MarketPort::Info("Market::IsCommingMarket");
    if (!info || !Grid::userData) return false;
    const Rank& rank = Grid::userData->rank;
    const PortNationState state = info->GetNationPortState();
    if (state == PortNationState::ally && rank.IsGreaterNobility(NobilityRank::Knight)) return true;
    std::string line;
    // An ally who gets this far failed only the rank test, so the line names the rank needed; any
    // other state names the country holding the port.
    if (state == PortNationState::ally) {
        line = LanguageUtil::get("chatId_441");
        StringUtil::ReplaceAll(line, "{n}", LanguageUtil::get(Rank::GetNobilityRankName(NobilityRank::Knight)));
    } else {
        line = LanguageUtil::get("chatId_450");
        StringUtil::ReplaceAll(line, "{name}", LanguageUtil::get(Rank::GetCountryName(info->countryType)));
    }
    MarketRules::KeeperSays(line);
    return false;
}

void Market::ShowNpcChat() {
    if (PortSceneInitData::portLocationType != PortBuildId::market) return;
    const std::shared_ptr<Npcdeck> deck = CardSceneInitData::npcdeck;
    if (!deck) {
        tLog::LogError("Market::ShowNpcChat: the bargaining duel left no opponent's deck; nothing is bought", "");
        EndBargain();
        return;
    }
    // Any result other than a win, none included, gets the lose talk.
    const std::string talk = PortSceneInitData::cardResult == CardResult::win ? deck->win : deck->lose;
    if (!rows::FindRow(Global::chatFileName, talk)) {
        // Without the talk the bargain still ends as the duel did.
        tLog::LogError("Market::ShowNpcChat: no \"" + Global::chatFileName + "\" row \"" + talk + "\" of deck " + deck->id, "");
        BuyPanel();
        return;
    }
    // The purchase waits for the talk to end. The callback captures nothing, since BuyPanel is
    // static and reads the bargain from the scene data, so it does not need this component to
    // exist still.
    NpcChatControl::PlayNpcChat(talk, 400, "0", "", [] {
        TimePause::Reduce();
        Market::BuyPanel();
    }, false, 0);
}

void Market::BuyPanel() {
    const std::shared_ptr<GoodStuct> goods = PortSceneInitData::BuyGoods;
    if (PortSceneInitData::cardResult == CardResult::win && goods) {
        // The line is copied out and the shared result and goods are cleared before the
        // confirmation opens, so one win cannot be used twice.
        const GoodStuct line = *goods;
        PortSceneInitData::cardResult = CardResult::none;
        PortSceneInitData::BuyGoods.reset();
        // Still `market`: the confirmation takes the discount and ends the bargain itself.
        MarketConfirmUI::GetInstance()->InitMarketConfirm(line);
        return;
    }
    if (PortSceneInitData::cardResult == CardResult::win)
        tLog::LogError("Market::BuyPanel: a won bargain without its purchase line; nothing is bought", "");
    // Reached after a lost duel and after a win without goods.
    EndBargain();
}
