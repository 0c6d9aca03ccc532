#pragma once
// The saved state of one port the player has met, in its section's MapSaveData.portList.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "data/save/SaveEnum.h"
#include "data/save/SaveTypes.h"
#include "world/PortBuild.h"

enum class PortState : int32_t { Peace = 1, Boom = 2, Confusion = 3 };
template <> struct SaveJson::SaveEnum<PortState> : SaveJson::EnumRange<1, 3> {};

class PortInfo {
public:
    // Saved, in this order.
    bool isFind = false;
    std::string portId;
    CountryType countryType = CountryType::Country_None;
    bool commonSailorRecruit = false;
    SaveMap<int32_t> goodsList;   // regular stock: goods id -> units
    SaveMap<int32_t> bGoodsList;  // black-market stock
    SaveMap<int32_t> lgoodList;   // wanted goods -> units still wanted
    SaveMap<float> goodsGroupPriceRateByTrade;  // "goodsGropp1".."goodsGropp16" -> rate
    SaveMap<PortBuild> buildList;  // slot number in decimal -> building
    PortState portState = PortState::Peace;
    int32_t nationDevote = 0;
    std::optional<std::vector<std::string>> materials;  // not saved
    bool IsBuyByThief = false;
    bool IsSellByUncle = false;
    int32_t UncleFishNum = -1;  // -1: not drawn yet
    bool IsMarketTaskGet = false;
    bool IsMarketTaskFinish = false;

    // For the reader: empty maps, nothing else.
    PortInfo() = default;
    // A port met for the first time: owner from its row, full stock, rates at 1.
    explicit PortInfo(const std::string& id);

    void Refresh();
    void RefreshGoods(bool refreshBGoods);
    void RefreshPriceRadio();
    void RefreshNPCState();
    // Black-market stock for a goods row's supply: 0.6 of it, 0.78 from the rank of Earl up.
    int32_t bGoodsNum(int32_t num) const;

    CountryType GetPortNation() const { return countryType; }
    void ChangePortCountry(CountryType nation) { countryType = nation; }
    PortState GetPortState() const { return portState; }
    void setFind(bool flag) { isFind = flag; }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("isFind", self.isFind);
        v("portId", self.portId);
        v("countryType", self.countryType);
        v("commonSailorRecruit", self.commonSailorRecruit);
        v("goodsList", self.goodsList);
        v("bGoodsList", self.bGoodsList);
        v("lgoodList", self.lgoodList);
        v("goodsGroupPriceRateByTrade", self.goodsGroupPriceRateByTrade);
        v("buildList", self.buildList);
        v("portState", self.portState);
        v("nationDevote", self.nationDevote);
        v("IsBuyByThief", self.IsBuyByThief);
        v("IsSellByUncle", self.IsSellByUncle);
        v("UncleFishNum", self.UncleFishNum);
        v("IsMarketTaskGet", self.IsMarketTaskGet);
        v("IsMarketTaskFinish", self.IsMarketTaskFinish);
    }
};
