// The market's price formulas, the cargo count and the teleport fee. Every factor is a float and
// the product is formed left to right in single precision, as the table lists the factors: the
// coins a player pays depend on that order (50 x 0.8 x 1.5 x 1.05 is 62.999996, so 62).
#include <algorithm>
#include <cmath>
#include <optional>

#include "data/fleet/CheckedInt.h"
#include "data/player/SchoolScience.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortConf.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/CurrentSection.h"
#include "world/DataComputeUtil.h"
#include "world/Map.h"
#include "world/PortInfo.h"

namespace {

// The section the player is in: its ratios price every port's goods, wherever the port lies.
std::optional<MapConf> CurrentMapConf() {
    // A map object without a section number is passed over, and the number then comes from
    // CurrentSection.
    if (Grid::map && !Grid::map->mapNum.empty()) return Grid::map->mapConf;
    auto num = CurrentSection::MapNum();
    if (!num) {
        tLog::LogError("DataComputeUtil: no current section to read the sea-area ratios from", "");
        return std::nullopt;
    }
    return MapConf::ById(*num);
}

// Element 0 (buy) or 1 (sell) of the section's "goodsper" cell for the goods group.
std::optional<float> AreaRatio(const goodsConf& goods, size_t element) {
    // The group is part of the column name: goodtype "3" reads "goodsper3", and a cell "0.9,1.1"
    // gives 0.9 for element 0 and 1.1 for element 1.
    auto conf = CurrentMapConf();
    if (!conf) return std::nullopt;
    const std::string column = "goodsper" + goods.goodtype;
    auto it = conf->GoodsperList.find(column);
    if (it == conf->GoodsperList.end()) {
        rows::ReportError(rows::ErrorLine(MapConf::kTable, conf->id, column, "no ratio for goods group " + goods.goodtype));
        return std::nullopt;
    }
    auto parts = rows::SplitComma(it->second);
    // The count is checked before indexing, so a cell with one ratio, or with three, is reported
    // instead of being half used.
    std::optional<float> v = parts.size() == 2 ? rows::ReadFloat(parts[element]) : std::nullopt;
    if (!v) rows::ReportError(rows::ErrorLine(MapConf::kTable, conf->id, column,
                                              "\"" + rows::CutCell(it->second) + "\" is not two ratios buy,sell"));
    return v;
}

// Reads the rate that BuyGoods and SeilGoods move. Unlike a trade, pricing does not start a
// missing group at 1: the port is const here, so the group must already be in the map or the price
// becomes 0.
std::optional<float> PortRate(const goodsConf& goods, const PortInfo& port) {
    auto it = port.goodsGroupPriceRateByTrade.find(PortInfo::GroupKey(goods.goodtype));
    if (it == port.goodsGroupPriceRateByTrade.end()) {
        tLog::LogError("DataComputeUtil: port " + port.portId + " has no rate for " + PortInfo::GroupKey(goods.goodtype),
                       "");
        return std::nullopt;
    }
    return it->second;
}

// The quarterly reports take the group as a number, while the column name and the rate key are
// built from its text.
std::optional<int32_t> Group(const goodsConf& goods) {
    auto n = rows::ReadInt(goods.goodtype);
    if (!n) rows::ReportError(rows::ErrorLine(goodsConf::kTable, goods.id, "goodtype",
                                              "\"" + rows::CutCell(goods.goodtype) + "\" is no goods group"));
    return n;
}

// The product of the factors in order; 0 when a factor is missing or the product is no price.
float Product(const char* op, const goodsConf& goods, std::initializer_list<std::optional<float>> factors) {
    float p = 1.0f;
    std::string line = std::string(op) + " " + goods.id + ":";
    bool first = true;
    for (const std::optional<float>& f : factors) {
        // One missing factor voids the whole price; leaving it out would quietly charge a wrong
        // amount.
        if (!f) return 0.0f;
        p = first ? *f : p * *f;
        first = false;
        line += " " + std::to_string(*f);
    }
    tLog::Log(line + " = " + std::to_string(p), "", 1);
    // The finite test is needed besides the sign test, because NaN is not less than 0 and would
    // pass. A product of exactly 0 is accepted.
    if (!std::isfinite(p) || p < 0) {
        tLog::LogError(std::string("DataComputeUtil::") + op + ": goods " + goods.id + " priced " + std::to_string(p) +
                           "; taken as 0",
                       "");
        return 0.0f;
    }
    return p;
}

// Part of both buying formulas, but not of the selling price.
float Research() { return SchoolScience::GetTechEffect(TechEffectType::buyPrice); }

}  // namespace

int32_t DataComputeUtil::GetTotalGoodss() {
    return Grid::userData ? Grid::userData->team.GetTotalGoodsNum() : 0;
}

// With base price 100, a rate of 1.03, a neutral port's tax of 1.2 and the other variable factors
// at 1, the price is 100 x 0.8 x 1.03 x 1.2 = 98.88. The port is not const because GetRat updates
// its nationDevote.
float DataComputeUtil::GetSGoodsPrice(const goodsConf& goods, PortInfo& portInfo) {
    auto group = Group(goods);
    if (!group) return 0.0f;
    // Called even when the licence then replaces the result, so nationDevote is refreshed either
    // way.
    float tax = portInfo.GetRat();
    // The licence waives the tax on the regular market only.
    if (Grid::userData && Grid::userData->backpack.HasLicence("treasure_3")) tax = 1.0f;
    return Product("GetSGoodsPrice", goods,
                   {static_cast<float>(goods.goodprice), 0.8f, AreaRatio(goods, 0), PortRate(goods, portInfo), tax,
                    Grid::userData ? Grid::userData->quarterlyReports.GetSeason(*group) : std::optional<float>(1.0f),
                    portInfo.GetPortStateRat(), Research()});
}

// Leaves out the port's rate, tax, season and state, so two ports ask the same while the player
// stays in one section.
float DataComputeUtil::GetBGoodsPrice(const goodsConf& goods, PortInfo&) {
    return Product("GetBGoodsPrice", goods, {static_cast<float>(goods.goodprice), 0.8f, AreaRatio(goods, 0), Research()});
}

// Only the id of the given goods counts. Base price 100 with the other factors at 1 brings 20
// where the port sells the goods itself, and 130 where it does not and they are still wanted in
// lgoodList.
float DataComputeUtil::GetSellPrice(const goodsConf& goods, PortInfo& portInfo) {
    // Price and group from the table as it stands, whatever the line carried.
    auto fresh = goodsConf::ById(goods.id);
    if (!fresh) return 0.0f;
    auto group = Group(*fresh);
    if (!group) return 0.0f;
    std::optional<float> quarter =
        Grid::userData ? Grid::userData->quarterlyReports.GetGoodsFloat(*group) : std::optional<float>(1.0f);
    return Product("GetSellPrice", *fresh,
                   {static_cast<float>(fresh->goodprice), portInfo.GetBuyType(goods), AreaRatio(*fresh, 1),
                    PortRate(*fresh, portInfo), portInfo.GetRat_OOS(goods), quarter, portInfo.GetPortStateRat()});
}

// Applied once, to the finished product. Nothing is added before the cut, so 98.88 becomes 98
// coins; cutting single factors earlier would change prices.
int32_t DataComputeUtil::ToCoins(float price) { return fleetnum::Trunc<int32_t>(price, "market price"); }

// The fee grows with the straight distance between the current section and the port's section, at
// 20 x 619.2 = 12384 a step. Sections 3 and 4 apart are 5 steps, so 61920.
int32_t DataComputeUtil::GetTransmitGold(const PortConf& portconf) {
    auto target = MapConf::ById(portconf.area);
    auto here = CurrentMapConf();
    // A result of 0 means the fee could not be worked out, not a free trip: a real fee is at least
    // one step.
    if (!target || !here) return 0;
    // Reads a section's x,y position. The size is tested before each index, so a short cell ends
    // in the error line.
    const auto place = [](const MapConf& m) -> std::optional<std::pair<int32_t, int32_t>> {
        std::optional<int32_t> x = m.part.size() == 2 ? rows::ReadInt(m.part[0]) : std::nullopt;
        std::optional<int32_t> y = m.part.size() == 2 ? rows::ReadInt(m.part[1]) : std::nullopt;
        if (!x || !y) {
            rows::ReportError(rows::ErrorLine(MapConf::kTable, m.id, "part", "is not two whole numbers x,y"));
            return std::nullopt;
        }
        return std::pair{*x, *y};
    };
    auto a = place(*here), b = place(*target);
    if (!a || !b) return 0;
    // Converted before subtracting, so that far apart values cannot overflow an integer.
    const float dx = std::fabs(static_cast<float>(a->first) - static_cast<float>(b->first));
    const float dy = std::fabs(static_cast<float>(a->second) - static_cast<float>(b->second));
    const int32_t d = fleetnum::Trunc<int32_t>(std::sqrt(dx * dx + dy * dy), "teleport distance");
    // The distance is already cut to whole steps, so 1 and 1 apart (1.41) costs one step. Travel
    // within the same section has distance 0 and is charged as one step too.
    const int32_t n = std::max(d, 1);
    return fleetnum::Trunc<int32_t>(static_cast<float>(n) * 20.0f * 619.2f, "teleport fee");
}
