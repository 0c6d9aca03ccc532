#pragma once
// The whole saved state of one player's game; one live instance, in Grid.userData. Its public
// fields are the save format: each is written under its own name, in declaration order.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/RogueLikeCardBag.h"
#include "cards/SticalPersonEventType.h"
#include "data/fleet/Equip.h"
#include "data/fleet/Sailor.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/Backpack.h"
#include "data/player/CharacterSkill.h"
#include "data/player/Discovry.h"
#include "data/player/SchoolScience.h"
#include "data/player/Timer.h"
#include "data/player/Treasure.h"
#include "data/rows/Enums.h"
#include "data/rows/cards/Card.h"
#include "data/save/SaveTypes.h"
#include "story/Girl.h"
#include "story/TaskBag.h"
#include "world/MapSaveData.h"
#include "world/QuarterlyReports.h"
#include "world/Rank.h"

class UserData {
public:
    static constexpr size_t kAreaCount = 17;

    // ---- saved, in this order ----
    SaveMap<std::shared_ptr<MapSaveData>> mapDataDictionary;  // section id -> its saved state, in order met
    std::vector<ShipPtr> shipBag;  // ships not in the fleet, in order of arrival
    Team team;
    std::vector<SailorPtr> sailorBag;  // every sailor hired, placed or not
    std::vector<Card> cardBag;         // duel cards not in the deck
    std::vector<Card> cardPlayBag;     // the duel deck, 10 when full
    bool isAdOver = false;
    int32_t trainNum = 0;     // card-run progress, at most Global::MaxTrainNum
    int32_t topTrainNum = 0;  // progress of the last ended run
    bool ShowAdAward = false;
    std::vector<Treasure> treasureBag;
    QuarterlyReports quarterlyReports;
    int32_t battleHonor = 0;   // at most Global::maxHonor
    int32_t exploreHonor = 0;  // at most Global::maxHonor
    int64_t money = 0;         // never negative
    SaveMap<int32_t> materialBag;  // material id -> 0..Global::maxMaterialNumber
    SaveMap<int32_t> fishBag;      // fish id -> count, at most Global::maxMaterialNumber
    Timer timer;
    std::optional<std::string> version;
    std::vector<EquipPtr> equipBag;  // items not fitted to a room
    std::vector<Discovry> discovryBag;
    std::vector<std::string> portsInvested;
    int32_t cardWinTimes = 0;
    int32_t cardLoseTimes = 0;
    bool isadded = false;
    std::array<int32_t, kAreaCount> mainPortNum{};  // main ports found per sea area
    SaveMap<int32_t> goodssNum;
    SchoolScience schoolScience;
    Rank rank;
    TaskBag task;
    Backpack backpack;
    CharacterSkill characterSkill;
    bool exploreUnfoldUIExpand = true;
    std::vector<Girl> allGirls;
    int32_t alldays = 0;
    std::optional<std::string> gamecenterId;
    bool shareOneYear = false;
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;  // the card run under way, or none
    std::vector<std::string> lockCardIdList;
    std::vector<std::string> lockSecretWeaponIdList;
    std::optional<std::vector<SticalPersonEventType>> startEventList;  // the two start events of a run
    int32_t tryTrainNum = 0;   // at most Global::MaxTryTrainNum
    int32_t cardBattleNum = 0;
    std::optional<std::string> uid;
    std::shared_ptr<RogueLikeCardBag> TryTrainbag;

    // ---- whole state ----
    UserData();
    // New-game set-up on the section in Grid.map and the port in PortSceneInitData.
    void StartGameInitData();
    // Rebuilds what a read save lacks; never refuses, always true.
    bool Expand();
    void ReSetDataEachYear();
    void SaveMist();
    void LoadMist();
    void ResetMistStr();
    void RefreshNPCState();
    void RefreshGoods();
    void RefreshPriceRadio();
    // The sailors' experience from the days at sea (UserDataCalendar.cpp).
    void updateDaySailorExpUp(Timer& timer);

    // ---- sections (the static ones work on Grid.userData) ----
    // Created when missing.
    std::shared_ptr<MapSaveData> GetMapSaveData(const std::string& mapNum);
    // None when the section or the port is missing; creates nothing.
    std::shared_ptr<PortInfo> GetPortInfoByMapId(const std::string& mapNum, const std::string& portId) const;
    // The section is created when missing, the port is not.
    std::shared_ptr<PortInfo> GetPortByMapId(const std::string& mapNum, const std::string& portId);
    static void FindPort(const std::string& mapId, const std::string& id, const std::string& portId);
    static CountryType GetPortBelong(const std::string& mapId, const std::string& portId);
    static void ChangePortBelong(const std::string& mapId, const std::string& portId, CountryType countryType);
    static void findVillagePort(const std::string& mapId, const std::string& id);
    static void findCity(const std::string& mapId, const std::string& id);
    void ExploreCity(const std::string& mapId, const std::string& id);
    std::shared_ptr<CityInfo> GetCityInfo(const std::string& mapId, const std::string& cityId) const;
    // An index outside 0..16 writes nothing and logs an error.
    void AddMianPort(int32_t areaIndex);

    // ---- identity and card-run counters ----
    // Takes the device's game-service id when the state holds none or one of at most 4 characters.
    void ChangeGamecenterId();
    // Takes Global::uid when the state holds none or one of at most 4 characters.
    void ChangeUid();
    std::optional<std::string> GetCutGamecenterId() const;
    void RefreshEventList();
    // +1 whatever num says, capped at Global::MaxTrainNum.
    void AddTrainNum(int32_t num);
    void AddTryTrainNum(int32_t num);

    // ---- items, money, honours and materials (UserDataItems.cpp) ----
    // Grants (num > 0) or takes (num < 0) an item by id, with its toast unless noShow.
    void ChangeMaterialNum(const std::string& id, int32_t num, bool noShow = false);
    // False, with nothing changed, when money would go below 0; a market trade shows no toast.
    bool ChangeMoney(int64_t num, bool isofMarket = false);
    // Money + num, at least 0; no toast.
    void ForceChangeMoney(int64_t num);
    int64_t GetMoneyNum() const { return money; }
    void ChangeFishNum(const std::string& id, int32_t num, bool noShow = false);
    // Money ("6093") saturates at the 32-bit limit; any other id reads the material bag.
    int32_t GetMaterialNum(const std::string& id) const;
    int32_t GetFishNum(const std::string& id) const;
    void ChangeExploreHonor(int32_t num, bool noShow = false);
    void ChangeBattleHonor(int32_t num, bool noShow = false);
    int32_t totalHoor() const;
    int32_t GetTotalHonor() const { return totalHoor(); }
    // Material-bag checks: money and other special ids are never satisfied here.
    bool CheckMericalEnough(const std::string& materialId, int32_t num) const;
    bool CheckMericalEnough(const SaveMap<int32_t>& materialNeed) const;
    // A list of {"itemId", "num"} tables; money counts through GetMaterialNum.
    using ItemTable = std::map<std::string, std::string>;
    bool checkMericalEnough(const std::vector<ItemTable>& mericalList) const;
    // All or nothing: false, paying nothing, when money or a material of the list is short.
    bool ChangeMaterialByList(const SaveMap<int32_t>& materialNeed);
    bool ChangeMaterialByList(const std::vector<ItemTable>& mericalList, bool noShow);
    void AddMaterialByDic(const SaveMap<int32_t>& materials, bool noShow);

    // ==== bags of ships, sailors, equipment and cards (UserDataBags.cpp) ====
    // ---- ship bag ----
    // A new ship of row `id` into the bag (none, after an error line, when the bag holds 16 or the
    // row cannot be built); with toTeam it then joins the fleet.
    ShipPtr AddShipToShipBag(const std::string& id, bool toTeam, bool noshow);
    // Appends when the bag holds fewer than 16.
    bool AddShipToShipBag(const ShipPtr& ship);
    // Inserts at `index`; -1, or any index outside the bag, appends. No limit.
    void ForceAddShipToShipBag(const ShipPtr& ship, int32_t index);
    ShipPtr GetShipFromShipBag(const std::string& UUID) const;
    // The first ship of row `itemId` in the bag, else in the fleet.
    ShipPtr GetShipById(const std::string& itemId) const;
    void DeleteShipFromShipBag(const std::string& UUID);
    bool JudgeShipBagNotFull() const;
    // A ship of row `id` sails in the fleet or waits in the bag.
    bool JudgeHaveShipById(const std::string& id) const;

    // ---- sailors ----
    // A new sailor of row `Id` with toast "1"; nothing, after an error line, for a row the tables lack.
    void AddSailor(const std::string& Id);
    SailorPtr GetSailorById(const std::string& sailorId) const;
    SailorPtr GetSailorByUUID(const std::string& UUID) const;
    // The sailor's level, 0 for nobody.
    int32_t GetSailorLv(const std::string& UUID) const;
    // That very sailor (same UUID) when the bag holds them, else the first equal one.
    void RemoveSailor(const Sailor& sailor);
    void AddSailorToRoom(const std::string& sailorId, Ship& ship, Room& room);
    // Clears every room, in the fleet or the bag, that names the sailor, then the fleet update;
    // nothing for a sailor without a room or nobody.
    void RemoveSailorFromRoom(const std::string& sailorUUID);
    // Global::MinSailorNum plus the crew research, rounded to the nearest whole sailor.
    int32_t GetMaxSeaMan() const;

    // ---- equipment ----
    // Nothing, after an error line, for a row table "equip" lacks.
    void AddEquip(const std::string& id);
    void DeleteEquip(const Equip& equip);
    // Items of that room kind, in store order, without the default cannon or items lacking a UUID.
    std::vector<EquipPtr> GetEquipBagByType(RoomTypeId roomTypeId);

    // ---- duel cards: the deck (cardPlayBag) fills to 10, the rest waits in cardBag ----
    // False, changing nothing and showing nothing, for a card owned or a row table "card" lacks.
    bool AddCard(const std::string& cardId, bool noshow = false);
    bool AddCard(const Card& card);
    bool HasCardInBag(const std::string& cardId) const;
    bool HasCardInPlay(const std::string& cardId) const;
    bool HasCard(const std::string& cardId) const;
    // -1 when absent.
    int32_t GetCardBagIndex(const std::string& cardId) const;
    int32_t GetCardPlayIndex(const std::string& cardId) const;
    // The deck's oldCard and the collection's card change places; false, nothing changed, when
    // either is not where it should be.
    bool SwitchCardToPlay(const Card& oldCard, const Card& card);
    // The deck's cost limit by the number of cards owned: 30 to 35.
    int32_t GetMaxCardValue() const;
    // Fills the deck to 10 from the collection's last card backwards.
    void InitBeginCard();
    // ==== end of bags ====

    // ---- discoveries: callers test JudgeFoundDiscovry before adding ----
    void AddDiscovry(const std::string& id);
    bool JudgeFoundDiscovry(const std::string& id) const;
    void ClearDiscovery();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("mapDataDictionary", self.mapDataDictionary);
        v("shipBag", self.shipBag);
        v("team", self.team);
        v("sailorBag", self.sailorBag);
        v("cardBag", self.cardBag);
        v("cardPlayBag", self.cardPlayBag);
        v("isAdOver", self.isAdOver);
        v("trainNum", self.trainNum);
        v("topTrainNum", self.topTrainNum);
        v("ShowAdAward", self.ShowAdAward);
        v("treasureBag", self.treasureBag);
        v("quarterlyReports", self.quarterlyReports);
        v("battleHonor", self.battleHonor);
        v("exploreHonor", self.exploreHonor);
        v("money", self.money);
        v("materialBag", self.materialBag);
        v("fishBag", self.fishBag);
        v("timer", self.timer);
        v("version", self.version);
        v("equipBag", self.equipBag);
        v("discovryBag", self.discovryBag);
        v("portsInvested", self.portsInvested);
        v("cardWinTimes", self.cardWinTimes);
        v("cardLoseTimes", self.cardLoseTimes);
        v("isadded", self.isadded);
        v("mainPortNum", self.mainPortNum);
        v("goodssNum", self.goodssNum);
        v("schoolScience", self.schoolScience);
        v("rank", self.rank);
        v("task", self.task);
        v("backpack", self.backpack);
        v("characterSkill", self.characterSkill);
        v("exploreUnfoldUIExpand", self.exploreUnfoldUIExpand);
        v("allGirls", self.allGirls);
        v("alldays", self.alldays);
        v("gamecenterId", self.gamecenterId);
        v("shareOneYear", self.shareOneYear);
        v("rogueLikeCardBag", self.rogueLikeCardBag);
        v("lockCardIdList", self.lockCardIdList);
        v("lockSecretWeaponIdList", self.lockSecretWeaponIdList);
        v("startEventList", self.startEventList);
        v("tryTrainNum", self.tryTrainNum);
        v("cardBattleNum", self.cardBattleNum);
        v("uid", self.uid);
        v("TryTrainbag", self.TryTrainbag);
    }
};
