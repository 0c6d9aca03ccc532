/*
 * Turns a port's stock into priced lines and composes the text about its prices. The instance
 * methods fetch the port through MarketHooks and pass it to the static Lines and NpcChat, which
 * take the port as an argument and so need no hook to be set. InitData also keeps its result in
 * goodList, replacing the list from the call before.
 */
#include "world/market/Buy.h"

#include "data/player/UserData.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/StringUtil.h"
#include "world/DataComputeUtil.h"
#include "world/PortInfo.h"
#include "world/Rank.h"
#include "world/market/MarketHooks.h"
#include "world/market/MarketRules.h"

REGISTER_COMPONENT(Buy);

std::vector<GoodStuct> Buy::InitData() {
    PortInfo* port = MarketHooks::Info("Buy::InitData");
    // Without a port the old list is emptied, so lines of an earlier port do not stay behind.
    goodList = port ? Lines(*port) : std::vector<GoodStuct>{};
    return goodList;
}

std::vector<GoodStuct> Buy::Lines(PortInfo& port) {
    std::vector<GoodStuct> lines;
    for (const auto& [id, stock] : port.goodsList) {
        auto row = goodsConf::ById(id);
        if (!row) {
            tLog::LogError("Buy::InitData: port " + port.portId + " stocks goods \"" + id + "\", which has no row; not listed", "");
            continue;
        }
        GoodStuct g;
        g.num = stock;
        g.name = row->good;
        g.id = id;
        // This is the rate of the goods' group alone; the price below is computed separately and
        // not from this field.
        g.costPer = MarketRules::GroupRate(port, *row);
        g.price = g.initialPrice = DataComputeUtil::ToCoins(DataComputeUtil::GetSGoodsPrice(*row, port));
        // Marks the line as regular goods: MarketConfirm::BuyGoods sends it to the port's
        // BuyGoods, and a line without the mark to BuyBGoods.
        g.isSpel = true;
        lines.push_back(std::move(g));
    }
    return lines;
}

float Buy::GetCostPer(const goodsConf& goods) {
    PortInfo* port = MarketHooks::Info("Buy::GetCostPer");
    // Without a port the rate is 1, the same value GroupRate gives for a group that has no rate.
    return port ? MarketRules::GroupRate(*port, goods) : 1.0f;
}

std::string Buy::GetNpcChat() {
    PortInfo* port = MarketHooks::Info("Buy::GetNpcChat");
    auto conf = MarketHooks::Conf("Buy::GetNpcChat");
    if (!port || !conf) return "";
    // The emptiness test must come first, since front() on an empty list is undefined.
    return NpcChat(*port, conf->sgoods.empty() ? std::string() : conf->sgoods.front());
}

std::string Buy::NpcChat(PortInfo& port, const std::string& specialtyId) {
    std::string relation;
    // The licence outranks the port's attitude: with it, neither the nation's state nor the tax is
    // looked at.
    if (Grid::userData && Grid::userData->backpack.HasLicence("treasure_3")) {
        relation = LanguageUtil::get("Tid_877");
    } else {
        switch (port.GetNationPortState()) {
            case PortNationState::neutral: relation = LanguageUtil::get("Tid_719"); break;
            case PortNationState::enemy: relation = LanguageUtil::get("Tid_718"); break;
            case PortNationState::ally: {
                const float tax = port.GetRat();
                if (tax != 1.0f) {
                    relation = LanguageUtil::get("Tid_717");
                    // Adding 0.5 before the cut rounds a surcharge to the nearest percent. A float
                    // tax of 1.05 lies slightly below 1.05, so its product is about 4.999995; the
                    // plain cast would show 4, this shows 5.
                    const int percent = static_cast<int>((static_cast<double>(tax) - 1) * 100 + 0.5);
                    StringUtil::ReplaceAll(relation, "{0}", std::to_string(percent));
                } else {
                    relation = LanguageUtil::get("Tid_873");
                    StringUtil::ReplaceAll(relation, "{name}",
                                           Grid::userData ? LanguageUtil::get(Grid::userData->rank.GetNobilityRankName()) : "");
                }
                break;
            }
        }
    }
    std::string name;
    // A specialty without a name, or the empty id of a port that has none, leaves the name blank
    // and the rest of the text stands.
    if (auto n = goodsConf::GetGoodName(specialtyId)) name = LanguageUtil::get(*n);
    return LanguageUtil::get("Tid_716") + name + ".\n\n" + relation;
}
