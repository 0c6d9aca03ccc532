#pragma once
// The state of one card run: deck, relics, HP, the two attributes, what waits at each run port and
// a fixed seed per port. The player state (street runs) and the trial state hold it and save it.
// It changes only through the operations below (and the direct writes of hp, curhp and a relic's
// num by the battle and event rules).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardMap.h"
#include "cards/RogueLikeCard.h"
#include "cards/SecretWeapon.h"
#include "cards/SticalType.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"

class RogueLikeCardBag {
public:
    static constexpr int kMaxRelics = 8;
    static constexpr int kMaxAttribute = 8;
    inline static const std::string kFirstPort = "32229";
    inline static const std::string kFirstEnemy = "enemy_1";
    inline static const std::string kInitLog = "初始化新卡牌完成";

    // The starting cards: "InitialCards" of table "newcardCfg", split at ",".
    static const std::vector<std::string>& InitialCards();

    std::vector<std::shared_ptr<RogueLikeCard>> cardBag;
    CardMap<int32_t> randomSeed;
    CardMap<int32_t> randomSeedBattle;  // drawn with the seeds; nothing reads it
    CardMap<std::string> eventDic;      // port → "enemy_N" or "event_N", in placement order
    int32_t hp = 0;
    int32_t curhp = 0;
    int32_t agile = 0;
    int32_t power = 0;
    std::vector<std::string> RemoveEventPortList;
    std::vector<std::shared_ptr<SecretWeapon>> SecretWeaponList;
    std::string curAreaId;  // saved empty; nothing uses it

    // A new run. The whole run is built aside first: false (and the error lines) on a data error,
    // and this bag is left as it was.
    bool Init(bool isTryTrain);
    void PortRemoveEvent(const std::string& portId);
    static SticalType GetTypeByEvent(const std::string& eventName);
    int AddAgile(int num);
    int AddPower(int num);
    int AddHp(int num);
    int deductHp(int num);
    // Every port of eventDic in that area, done or not, in eventDic's order.
    std::vector<std::string> GetPortByArea(const std::string& area) const;
    void AddSecretWeapon(const std::string& id);
    bool GetNewCard(const std::string& cardId, bool isLvUp);
    bool GetNewCard(std::shared_ptr<RogueLikeCard> card);
    bool RemoveCard(const std::shared_ptr<RogueLikeCard>& card);
    bool CheckSecretWeapon(const std::string& id) const;
    std::shared_ptr<SecretWeapon> GetWeaponById(const std::string& id) const;
    bool IsDone(const std::string& portId) const;

    // ---- seeded draws at a port ----
    // "" (no draw) when no relic can be offered.
    std::string GetWeapon(const std::string& area, const std::vector<std::string>& lockSecretWeaponIdList,
                          const std::string& portId, RogueLikeCardBattleType battleType) const;
    // None (no draw) when no card can be levelled.
    std::shared_ptr<RogueLikeCard> GetLevelCard(const std::string& portId) const;
    int GetRankAddPoint(const std::string& portId) const;
    // "" with an error line when the rank holds no card other than the starting cards.
    std::string GetCardByRank(const std::string& rank, const std::vector<std::string>& lockCardIdList,
                              const std::string& portId) const;
    // The candidates of GetCardByRank, in table order.
    static std::vector<std::string> RankCandidates(const std::string& rank, const std::vector<std::string>& lockCardIdList);
    // How many of them are neither starting cards nor in `taken`.
    static size_t PickableByRank(const std::string& rank, const std::vector<std::string>& lockCardIdList,
                                 const std::vector<std::string>& taken);
    // The port's seed; none, with an error line, for a port the run has no seed for.
    std::optional<int> SeedOf(const std::string& portId) const;

    // The card-run area of a run port ("areaid" of its "port" row); "" when it has none.
    static std::string AreaOfPort(const std::string& portId);

    // The placement steps of Init.
    bool CreatRandomEnemy(bool isTryTrain);
    bool CreateRandomEvent(bool isTryTrain);
    bool AreaEvent(const std::string& area, const std::string& eventName) const;

    // After a save was read: warn and bring back into range what a hand-edited text put outside.
    void CheckAfterRead();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("cardBag", self.cardBag);
        v("randomSeed", self.randomSeed);
        v("randomSeedBattle", self.randomSeedBattle);
        v("eventDic", self.eventDic);
        v("hp", self.hp);
        v("curhp", self.curhp);
        v("agile", self.agile);
        v("power", self.power);
        v("RemoveEventPortList", self.RemoveEventPortList);
        v("SecretWeaponList", self.SecretWeaponList);
        v("curAreaId", self.curAreaId);
    }

private:
    // Work tables of Init only.
    CardMap<std::vector<std::string>> areaPorts;
    std::vector<std::string> portIds;

    // Takes L[r div 10000] of the area's free ports; none when the area has none left.
    std::optional<std::string> TakePort(const std::string& area);
    void Place(const std::string& port, const std::string& what);
};
