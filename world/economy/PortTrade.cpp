// The three trades of a port (regular goods, black market, selling cargo), the rate steps they
// move, and the price factors the formulas read from the port's state.
#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/items/FishConf.h"
#include "data/rows/story/MarketTaskConf.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"
#include "world/GoodStuct.h"
#include "world/PortInfo.h"
#include "world/nation/Titles.h"

namespace {

// The limit is tested before the step, so the last step may pass it: 1.49 x 1.13 gives about 1.68,
// and further purchases then leave the rate alone.
constexpr float kBuyCeiling = 1.5f;
// The mirror for sales: 0.51 x 0.87 gives about 0.44, after which sales no longer lower the rate.
constexpr float kSellFloor = 0.5f;

UserData* User(const char* op) {
    if (!Grid::userData) tLog::LogError(std::string("PortInfo::") + op + ": no player state", "");
    return Grid::userData.get();
}

// The group key of a traded goods id; none (the row reader has named the fault) without a row.
std::optional<std::string> GroupOf(const std::string& goodsId) {
    auto goods = goodsConf::ById(goodsId);
    if (!goods) return std::nullopt;
    return PortInfo::GroupKey(goods->goodtype);
}

// What every trade refuses before anything changes.
bool Refused(const char* op, const GoodStuct& goods, int64_t price) {
    // A negative count would turn the trade round, adding stock and taking cargo, and a negative
    // price would pay the buyer. A price of 0 passes.
    if (goods.num <= 0 || price < 0) {
        tLog::Log("PortInfo::" + std::string(op) + ": " + std::to_string(goods.num) + " of " + goods.id + " for " +
                      std::to_string(price) + " refused",
                  "", 1);
        return true;
    }
    return false;
}

// A group the map lacks starts from 1.
float& RateOf(SaveMap<float>& rates, const std::string& group) {
    // The result refers to the map's own entry, so a caller changes the stored rate by assigning
    // to it.
    auto it = rates.find(group);
    if (it == rates.end()) return rates[group] = 1.0f;
    return it->second;
}

// Goods the stock does not list count as none held, so a true result also proves that the entry
// exists.
bool StockHolds(const SaveMap<int32_t>& stock, const GoodStuct& goods) {
    auto it = stock.find(goods.id);
    return it != stock.end() && it->second >= goods.num;
}

}  // namespace

// The price is that of the whole lot, and the bounds are inclusive: 20000 gives 1.03, 20001 gives
// 1.06.
float PortInfo::BuyRateFactor(int64_t price) {
    if (price <= 20000) return 1.03f;
    if (price <= 100000) return 1.06f;
    return 1.13f;
}

// Steps down by the same price bands. A purchase and a sale of equal price do not quite cancel
// out: 1.03 x 0.97 is 0.9991.
float PortInfo::SellRateFactor(int64_t price) {
    if (price <= 20000) return 0.97f;
    if (price <= 100000) return 0.94f;
    return 0.87f;
}

// Every check stands before the first change, so a false result leaves stock, money, cargo and
// rate as they were. The price is taken once for the lot, not per piece.
bool PortInfo::BuyGoods(GoodStuct goods, int64_t price) {
    if (Refused("BuyGoods", goods, price)) return false;
    UserData* user = User("BuyGoods");
    if (!user) return false;
    auto it = goodsList.find(goods.id);
    tLog::Log("BuyGoods: " + goods.id + " x" + std::to_string(goods.num) + ", stock " +
                  (it == goodsList.end() ? std::string("none") : std::to_string(it->second)),
              "", 1);
    // Passing this also means that "it" points at a real entry, which the subtraction below needs.
    if (!StockHolds(goodsList, goods)) return false;
    // A purchase the player cannot pay is refused before the stock moves.
    if (user->GetMoneyNum() < price) return false;
    // Looked up before anything is paid, because goods without a row have no group whose rate
    // could move.
    auto group = GroupOf(goods.id);
    if (!group) return false;
    it->second -= goods.num;
    user->ChangeMoney(-price, true);
    user->team.AddGoods(goods);
    float& rate = RateOf(goodsGroupPriceRateByTrade, *group);
    if (rate < kBuyCeiling) rate = rate * BuyRateFactor(price);
    return true;
}

// Draws on its own stock and moves no group rate, so it needs no goods row. GetBGoodsPrice
// likewise reads no rate.
bool PortInfo::BuyBGoods(GoodStuct goods, int64_t price) {
    if (Refused("BuyBGoods", goods, price)) return false;
    UserData* user = User("BuyBGoods");
    if (!user || !StockHolds(bGoodsList, goods) || user->GetMoneyNum() < price) return false;
    bGoodsList[goods.id] -= goods.num;
    user->ChangeMoney(-price, true);
    user->team.AddGoods(goods);
    return true;
}

// The sold goods leave the cargo but do not enter goodsList, so a sale never refills the port's
// stock. The caller works out the price beforehand, so the new rate and the lowered lgoodList
// count affect later prices only.
bool PortInfo::SeilGoods(GoodStuct goods, int64_t price) {
    if (Refused("SeilGoods", goods, price)) return false;
    UserData* user = User("SeilGoods");
    // Paid only for what the cargo holds.
    if (!user || !user->team.CheckGoods(goods.id, goods.num)) return false;
    auto group = GroupOf(goods.id);
    if (!group) return false;
    user->ChangeMoney(price, true);
    user->team.SeilGoods(goods);
    UpdateLGoodNum(goods);
    float& rate = RateOf(goodsGroupPriceRateByTrade, *group);
    if (rate > kSellFloor) rate = rate * SellRateFactor(price);
    return true;
}

// Lowers the count that gives goods their higher selling price in GetRat_OOS. It stops at 0 and
// the entry stays: 5 left and 8 sold gives 0. Goods not listed are ignored.
void PortInfo::UpdateLGoodNum(const GoodStuct& goods) {
    auto it = lgoodList.find(goods.id);
    if (it == lgoodList.end()) return;
    // Widened to 64 bits so that the subtraction cannot overflow, even from a negative count.
    const int64_t left = static_cast<int64_t>(it->second) - goods.num;
    it->second = it->second <= 0 || left <= 0 ? 0 : static_cast<int32_t>(left);
}

// Scans the table for the first row whose "port" is this port and lets ById read it by its key.
// Rows of another shape are passed over without an error line.
std::optional<MarketTaskConf> PortInfo::GetMarketTask() const {
    auto table = JsonDataManager::getData(MarketTaskConf::kTable);
    if (!table || !table->is_object()) return std::nullopt;
    for (auto& [key, row] : table->items()) {
        if (!row.is_object()) continue;
        auto port = row.find("port");
        if (port != row.end() && port->is_string() && port->get<std::string>() == portId) return MarketTaskConf::ById(key);
    }
    return std::nullopt;
}

// Draws one number from the row's comma list and keeps it, so later calls return the same one. -1
// marks "not drawn yet"; after an unreadable entry it stays -1 and the next call draws again.
int32_t PortInfo::SetAndGetUncleFishNum(const FishConf& fishConf) {
    if (UncleFishNum != -1) return UncleFishNum;
    auto counts = rows::SplitComma(fishConf.num);
    auto n = rows::ReadInt(counts[static_cast<size_t>(MathUtil::GetIntRandom(0, static_cast<int>(counts.size()), true))]);
    if (!n) {
        rows::ReportError(rows::ErrorLine(FishConf::kTable, fishConf.id, "num", "\"" + rows::CutCell(fishConf.num) +
                                                                                     "\" is not a list of whole numbers"));
        return UncleFishNum;
    }
    UncleFishNum = *n;
    return UncleFishNum;
}

// Reads the one cell it needs instead of the whole port row. A missing row or an unreadable cell
// gives an empty list.
std::vector<std::string> PortInfo::GetRepay() const {
    auto found = rows::FindRow(PortConf::kTable, portId);
    if (!found) return {};
    rows::RowReader r(PortConf::kTable, *found->row, portId);
    std::string repay;
    if (!r.Text("repay", repay)) return {};
    return rows::SplitComma(repay);
}

// The player's own country is an ally whatever the contribution. For other countries the sign
// decides: -1 is enemy, 0 neutral, 1 ally. It is not const because it stores the contribution in
// nationDevote on the way.
PortNationState PortInfo::GetNationPortState() {
    const Rank* rank = Grid::userData ? &Grid::userData->rank : nullptr;
    if (!rank) return PortNationState::neutral;
    if (countryType == rank->countryType) return PortNationState::ally;
    nationDevote = rank->GetContribution(countryType);
    if (nationDevote < 0) return PortNationState::enemy;
    if (nationDevote > 0) return PortNationState::ally;
    return PortNationState::neutral;
}

// The tax factor of the regular market. Without player state the port counts as neutral, so the
// factor is 1.2.
float PortInfo::GetRat() {
    switch (GetNationPortState()) {
        case PortNationState::ally: {
            const int32_t n = Grid::userData ? static_cast<int32_t>(Grid::userData->rank.nobility) : 0;
            float rat = 1.0f;
            // The tests run upwards and the first match wins, so NobilityRank must ascend with the
            // title. A Viscount fails the first test and gets 1.10; from Duke on the factor stays
            // 1.
            if (n < static_cast<int32_t>(NobilityRank::Viscount)) rat = 1.15f;
            else if (n < static_cast<int32_t>(NobilityRank::Marquis)) rat = 1.10f;
            else if (n < static_cast<int32_t>(NobilityRank::Duke)) rat = 1.05f;
            tLog::Log("port " + portId + " ally tax " + std::to_string(rat), "", 1);
            return rat;
        }
        case PortNationState::enemy: return 1.35f;
        case PortNationState::neutral: return 1.2f;
    }
    return 1.0f;
}

// Enters both the regular buying price and the selling price, so a boom raises what the player
// pays as well as what he earns.
float PortInfo::GetPortStateRat() const {
    switch (portState) {
        case PortState::Boom: return 1.5f;
        case PortState::Confusion: return 0.8f;
        default: return 1.0f;
    }
}

// Goods the port's own row lists for sale fetch a fifth: a base price of 50 counts as 10. A port
// with an empty goodsList pays in full without reading the row. An unreadable row gives none,
// which Product turns into a price of 0.
std::optional<float> PortInfo::GetBuyType(const goodsConf& goods) const {
    if (goodsList.empty()) return 1.0f;
    auto conf = PortConf::ById(portId);
    if (!conf) return std::nullopt;
    const auto listed = [&](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), goods.id) != ids.end();
    };
    return listed(conf->sgoods) || listed(conf->bgoods) ? 0.2f : 1.0f;
}

// The bonus lasts while the count is above 0; SeilGoods brings it down through UpdateLGoodNum.
float PortInfo::GetRat_OOS(const goodsConf& goods) const {
    auto it = lgoodList.find(goods.id);
    return it != lgoodList.end() && it->second > 0 ? 1.3f : 1.0f;
}
