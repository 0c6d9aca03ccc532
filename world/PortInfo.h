#pragma once
// The saved state of one port the player has met, in its section's MapSaveData.portList.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/Enums.h"
#include "data/rows/story/MarketTaskConf.h"
#include "data/save/SaveEnum.h"
#include "data/save/SaveTypes.h"
#include "world/PortBuild.h"

enum class PortState : int32_t { Peace = 1, Boom = 2, Confusion = 3 };
template <> struct SaveJson::SaveEnum<PortState> : SaveJson::EnumRange<1, 3> {};

// One value per goods group; the value names are the keys of the price-rate map.
enum class GoodsGroupTypeName_TypeId : int32_t {
    goodsGropp1 = 1, goodsGropp2, goodsGropp3, goodsGropp4, goodsGropp5, goodsGropp6, goodsGropp7, goodsGropp8,
    goodsGropp9, goodsGropp10, goodsGropp11, goodsGropp12, goodsGropp13, goodsGropp14, goodsGropp15, goodsGropp16,
};

// The player's relation to a port's owner.
enum class PortNationState : int32_t { ally = 1, enemy = 2, neutral = 3 };

class FishConf;
class GoodStuct;
class goodsConf;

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

    // Stock for a goods row's supply: scaled by the port state (Peace 1, Boom 1.5, Confusion 0.8).
    int32_t GetGoosNum(int32_t num) const;

    // ---- trades: `goods.num` units for the total `price` ----
    // Each refuses (false, nothing changed) a quantity the stock or the cargo does not hold, a
    // negative total, a total the player cannot pay, or goods without a readable row.
    bool BuyGoods(GoodStuct goods, int64_t price);
    bool BuyBGoods(GoodStuct goods, int64_t price);
    bool SeilGoods(GoodStuct goods, int64_t price);
    // Lowers the wanted amount by a sale, never below 0.
    void UpdateLGoodNum(const GoodStuct& goods);
    // The group rate of a traded goods moved by the total price: up while below 1.5 on a purchase,
    // down while above 0.5 on a sale (the bound is tested before the step).
    static float BuyRateFactor(int64_t price);
    static float SellRateFactor(int64_t price);
    static std::string GroupKey(const std::string& goodtype) { return "goodsGropp" + goodtype; }

    std::optional<MarketTaskConf> GetMarketTask() const;
    int32_t SetAndGetUncleFishNum(const FishConf& fishConf);
    std::vector<std::string> GetRepay() const;

    // ---- price factors ----
    PortNationState GetNationPortState();
    // The tax of the relation and the nobility; reads and keeps nationDevote for a foreign owner.
    float GetRat();
    float GetPortStateRat() const;
    // 0.2 for goods the port produces (regular or black-market list of its row) unless it stocks
    // nothing at all, else 1; none, after an error line, when the port's row cannot be read.
    std::optional<float> GetBuyType(const goodsConf& goods) const;
    float GetRat_OOS(const goodsConf& goods) const;

    // ---- buildings (slot number in decimal -> building) ----
    // All or nothing: false with nothing placed or taken when the row cannot be read or the player
    // cannot pay the whole requirement. A replaced slot keeps its place.
    bool AddBuild(const std::string& id, int32_t index);
    bool LevelUpBuild(int32_t index);
    void RemoveBuilding(int32_t index);
    static SaveMap<int32_t> GetProduct(const std::string& id);
    SaveMap<int32_t> GetAllProduct() const;
    static SaveMap<int32_t> GetConsumption(const std::string& id);
    SaveMap<int32_t> GetAllConsumption() const;
    // The first ancestor building (row "buildtype" "2") in slot order; none without one.
    std::optional<PortBuild> GetAncestorBuild() const;
    static std::string GetBuildingName(const std::string& id);
    static std::string GetBuildingName(const PortBuild& build) { return GetBuildingName(build.id); }
    static std::string GetBuildingInfo(const std::string& id);
    static std::string GetBuildingInfo(const PortBuild& build) { return GetBuildingInfo(build.id); }
    void AddDevelopedPort();
    // Gives the port up: buildings without an unlock condition are refunded and removed, the
    // others keep their slots, and the port leaves the developed list.
    void RemoveDevelopedPort();
    static std::string SlotKey(int32_t index) { return std::to_string(index); }

    CountryType GetPortNation() const { return countryType; }
    void ChangePortCountry(CountryType nation) { countryType = nation; }
    PortState GetPortState() const { return portState; }
    void setFind(bool flag) { isFind = flag; }
    const std::optional<std::vector<std::string>>& GetMaterials() const { return materials; }
    void SetMaterials(std::vector<std::string> list) { materials = std::move(list); }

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
