#pragma once
// Everything the player changed in one sea-map section: found, fog, cleared fleets and objects,
// the path fleets' states and the saved ports, villages and supply ports. One per section met,
// in UserData.mapDataDictionary under the section id, shared with the loaded Map.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/save/SaveTypes.h"
#include "world/CityInfo.h"
#include "world/MerchantSaveState.h"
#include "world/PortInfo.h"
#include "world/VillagePortInfo.h"

class MapSaveData {
public:
    static constexpr int kSide = 100;
    // Packed fog: 25 hexadecimal digits per row, 100 rows.
    static constexpr size_t kMistDigits = 2500;

    // Saved, in this order.
    std::string mapNum;
    bool isFind = false;
    std::optional<std::string> mistyInfo;  // the packed fog, only while a save text is built or read
    std::vector<std::string> piratesClear;
    std::vector<std::string> floatingsClear;  // never emptied
    std::vector<std::string> monstersClear;
    std::vector<std::string> treasuresClear;
    std::vector<std::string> royalsClear;
    std::vector<std::string> warShipClear;
    SaveMap<std::shared_ptr<MerchantSaveState>> merchantsState;  // key: the fleet's place in the layout list
    SaveMap<std::shared_ptr<MerchantSaveState>> warFleetState;
    SaveMap<std::shared_ptr<PortInfo>> portList;            // key: port id
    SaveMap<std::shared_ptr<CityInfo>> cityList;            // key: villageId
    SaveMap<std::shared_ptr<VillagePortInfo>> VillagePortList;  // key: "row_col"
    // Not saved: [row - 1][col - 1] is true where the fog is cleared.
    std::array<std::array<bool, kSide>, kSide> explore{};

    MapSaveData() = default;
    explicit MapSaveData(std::string id) : mapNum(std::move(id)) {}

    void initPortInfoData() {}
    // The saved state of `portId` in the section being sailed (Grid.map), or null when there is no
    // game, no section or no such port in it.
    static std::shared_ptr<PortInfo> GetPortInfoByPortIdInCurrentMap(const std::string& portId);
    void RefreshNPCState();
    void ReSetDataEachYear();
    void RefreshGoods();
    void RefreshPriceRadio();

    // Fog packing, lower-case digits, the lowest column of four as the top bit.
    std::string ArrayToString();
    void ResetMistString() { mistyInfo.reset(); }
    // Unpacks mistyInfo; none or empty changes nothing. A malformed text (short, or a character
    // that is no hexadecimal digit) leaves the grid as it was, with an error line naming the section.
    bool StringToArray();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("mapNum", self.mapNum);
        v("isFind", self.isFind);
        v("mistyInfo", self.mistyInfo);
        v("piratesClear", self.piratesClear);
        v("floatingsClear", self.floatingsClear);
        v("monstersClear", self.monstersClear);
        v("treasuresClear", self.treasuresClear);
        v("royalsClear", self.royalsClear);
        v("warShipClear", self.warShipClear);
        v("merchantsState", self.merchantsState);
        v("warFleetState", self.warFleetState);
        v("portList", self.portList);
        v("cityList", self.cityList);
        v("VillagePortList", self.VillagePortList);
    }
};
