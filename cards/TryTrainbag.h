#pragma once
// The card trial's whole state (Grid.tryTrainbag), saved whole in server slot "6": the trial's
// unlocks and progress, the current run and where its ports stand on the trial map.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardMap.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SticalPersonEventType.h"

// A port's place on the trial map of the current area.
class eventPos {
public:
    float x = 0;
    float y = 0;
    bool operator==(const eventPos&) const = default;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("x", self.x);
        v("y", self.y);
    }
};

class TryTrainbag {
public:
    static constexpr int kCells = 25;
    inline static const std::string kStartLog = "初始化数据";

    // A trial that has never been played: no run, no area, nothing unlocked.
    TryTrainbag() = default;

    std::vector<std::string> lockCardIdList;
    std::vector<std::string> lockSecretWeaponIdList;
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;  // none without a run; set to none to drop it
    std::string curAreaId;
    CardMap<eventPos> eventPosDic;
    int32_t trainNum = 0;
    int32_t topTrainNum = 0;
    std::vector<std::string> curExecuteEvent;
    std::vector<SticalPersonEventType> startEventList;
    int32_t tryTrainNum = 0;
    int32_t cardBattleNum = 0;

    // A new run in the first area of the trial's fixed order; false (no run) on a data error.
    bool startTryTrain();
    void UpdataCurrentArea(const std::string& area);
    void PortRemoveEvent(const std::string& portId);
    // The ports to reveal next; changes nothing.
    std::vector<std::string> GetEvent() const;
    // Open battle ports of the current area → their enemy's type.
    CardMap<std::string> GetEnemy() const;
    // Open event ports of the current area → their event.
    CardMap<std::string> GetUnFinishedEvent() const;
    void SetEventPos();
    void AddTrainNum(int num);
    void AddTryTrainNum(int num);
    void RefreshEventList();
    void EndGame();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("lockCardIdList", self.lockCardIdList);
        v("lockSecretWeaponIdList", self.lockSecretWeaponIdList);
        v("rogueLikeCardBag", self.rogueLikeCardBag);
        v("curAreaId", self.curAreaId);
        v("eventPosDic", self.eventPosDic);
        v("trainNum", self.trainNum);
        v("topTrainNum", self.topTrainNum);
        v("curExecuteEvent", self.curExecuteEvent);
        v("startEventList", self.startEventList);
        v("tryTrainNum", self.tryTrainNum);
        v("cardBattleNum", self.cardBattleNum);
    }
};
