/*
 * Sets up a port's nation and works out its stock and price rates. Stock comes from the port's row
 * and each goods row, scaled by port state or the player's nobility, and every refresh replaces
 * the old counts.
 */
#include "world/PortInfo.h"

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace {

constexpr int kGoodsGroups = 16;

// States other than Boom and Confusion leave the supply unchanged.
double StateFactor(PortState state) {
    switch (state) {
        case PortState::Boom: return 1.5;
        case PortState::Confusion: return 0.8;
        default: return 1.0;
    }
}

}  // namespace

PortInfo::PortInfo(const std::string& id) : portId(id) {
    // Without a row the country keeps its default; Refresh still runs and sets the price rates.
    auto conf = PortConf::ById(id);
    if (conf) {
        auto nation = rows::ReadInt(conf->nation);
        if (nation) countryType = static_cast<CountryType>(*nation);
        else tLog::LogError("PortInfo: port " + id + ": nation \"" + conf->nation + "\" is not a number", "");
    }
    Refresh();
}

void PortInfo::Refresh() {
    RefreshGoods(true);
    RefreshPriceRadio();
}

void PortInfo::RefreshGoods(bool refreshBGoods) {
    auto conf = PortConf::ById(portId);
    if (!conf) return;  // the row reader has named the fault
    // Cleared only once the row is read, so a failed read keeps the old stock.
    goodsList = {};
    lgoodList = {};
    for (const std::string& id : conf->lgood) {
        if (id == "0") continue;
        auto goods = goodsConf::ById(id);
        // The fraction is cut off: a rate of 0.3 on 25 gives 7.
        if (goods) lgoodList[id] = static_cast<int32_t>(conf->lrat * static_cast<float>(goods->goodsoos));
    }
    for (const std::string& id : conf->sgoods) {
        if (id == "0") continue;
        auto goods = goodsConf::ById(id);
        if (goods) goodsList[id] = GetGoosNum(goods->goodsupport);
    }
    int64_t month = Grid::userData ? Grid::userData->timer.month : 0;
    // Leaves the black market list as it was. Without a player the month is 0, so only a forced
    // refresh fills it.
    if (!refreshBGoods && month != 1 && month != 7) return;
    bGoodsList = {};
    for (const std::string& id : conf->bgoods) {
        if (id == "0") continue;
        auto goods = goodsConf::ById(id);
        if (goods) bGoodsList[id] = bGoodsNum(goods->goodsupport);
    }
}

// A supply of 25 in a Boom gives 37.
int32_t PortInfo::GetGoosNum(int32_t num) const { return static_cast<int32_t>(StateFactor(portState) * num); }

// Port state plays no part here. A supply of 16 gives 9, or 12 from Earl upwards, cut once at the
// end.
int32_t PortInfo::bGoodsNum(int32_t num) const {
    bool earl = Grid::userData &&
                static_cast<int32_t>(Grid::userData->rank.nobility) >= static_cast<int32_t>(NobilityRank::Earl);
    return static_cast<int32_t>(num * 0.6 * (earl ? 1.3 : 1.0));
}

void PortInfo::RefreshPriceRadio() {
    goodsGroupPriceRateByTrade = {};
    // The keys run from "goodsGropp1" to "goodsGropp16", in exactly this spelling.
    for (int g = 1; g <= kGoodsGroups; ++g) goodsGroupPriceRateByTrade["goodsGropp" + std::to_string(g)] = 1.0f;
}

void PortInfo::RefreshNPCState() {
    IsSellByUncle = false;
    UncleFishNum = -1;
}
