/*
 * Prices the fleet's cargo for the current port, words the line on what that port wants, and
 * carries out a sale. InitData and GetLgoodNum fetch the port through MarketPort and hand it to
 * the static Price and LgoodLine, which take it as an argument and so work without a panel.
 * SeilGoods asks the port to take the goods and then has SellUI open a new list, which prices the
 * stacks again.
 */
#include "port/market/Sell.h"

#include "data/player/UserData.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "port/market/MarketPort.h"
#include "port/market/SellUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/DataComputeUtil.h"
#include "world/PortInfo.h"
#include "world/market/MarketRules.h"

REGISTER_COMPONENT(Sell);

std::vector<GoodStuct> Sell::InitData() {
    PortInfo* port = MarketPort::Info("Sell::InitData");
    goods = port ? Price(*port) : std::vector<GoodStuct>{};
    return goods;
}

// Works by reference on the fleet's stacks, so the new rate and price stay with the cargo. The
// returned vector is a copy: changing it does not change the cargo. Without player data the list
// is empty.
std::vector<GoodStuct> Sell::Price(PortInfo& port) {
    if (!Grid::userData) return {};
    std::vector<GoodStuct>& stacks = Grid::userData->team.remainStorageNum;
    for (GoodStuct& stack : stacks) {
        auto row = goodsConf::ById(stack.id);
        if (!row) continue;  // the row reader has named the fault; the stack keeps its last prices
        stack.costPer = MarketRules::GroupRate(port, *row);
        stack.price = DataComputeUtil::ToCoins(DataComputeUtil::GetSellPrice(*row, port));
    }
    return stacks;
}

std::string Sell::GetNpcChat() { return LanguageUtil::get("Tid_720") + "\n\n" + GetLgoodNum(); }

std::string Sell::GetLgoodNum() {
    PortInfo* port = MarketPort::Info("Sell::GetLgoodNum");
    auto conf = MarketPort::Conf("Sell::GetLgoodNum");
    if (!port || !conf) return LanguageUtil::get("Tid_724");
    return LgoodLine(*conf, *port);
}

std::string Sell::LgoodLine(const PortConf& conf, const PortInfo& port) {
    const std::string id = conf.lgood.empty() ? "0" : conf.lgood.front();
    auto wanted = port.lgoodList.find(id);
    if (id == "0" || wanted == port.lgoodList.end() || wanted->second <= 0) return LanguageUtil::get("Tid_724");
    const char* eagerness = conf.lrat < 0.8f ? "Tid_721" : conf.lrat < 1.2f ? "Tid_723" : "Tid_722";
    auto name = goodsConf::GetGoodName(id);
    return LanguageUtil::get(eagerness) + (name ? LanguageUtil::get(*name) : id) + ".";
}

bool Sell::SeilGoods(const GoodStuct& goodInBag, int64_t price) {
    PortInfo* port = MarketPort::Info("Sell::SeilGoods");
    if (!port || !port->SeilGoods(goodInBag, price)) {
        tLog::Log("Sell::SeilGoods: " + goodInBag.id + " x" + std::to_string(goodInBag.num) + " not sold", "", 1);
        return false;
    }
    AudioUtil::PlaySound("sellout");
    UIManager::PopSpecifiedUI(SellUI::PanelName);
    // Counted after the sale. Without this test an empty hold would make ShowSeil bring up
    // "TaskTalk_008" just before the line for the sale.
    if (DataComputeUtil::GetTotalGoodss() > 0) SellUI::GetInstance()->ShowSeil();
    NpcChatControl::ShowNpcChat("chatId_211");
    return true;
}
