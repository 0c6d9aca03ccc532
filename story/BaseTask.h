#pragma once
// What every task of the task book holds: its row id, its kind, the fleets beaten while it runs
// and the market counts. The saved form is the members listed below, in this order.
#include <cstdint>
#include <string>

#include "data/save/SaveEnum.h"
#include "data/save/SaveTypes.h"
#include "shell/scene/BattleSceneInitData.h"

enum class TaskType : int32_t { story = 0, sidestory = 1, ranktask = 2, markettask = 3, judgetask = 4 };
template <> struct SaveJson::SaveEnum<TaskType> : SaveJson::EnumRange<0, 4> {};
template <> struct SaveJson::SaveEnum<NpcTypeName_TypeId> : SaveJson::EnumRange<0, 11> {};

class BaseTask {
public:
    std::string id;
    TaskType taskType = TaskType::story;
    int32_t killPirateNum = 0;
    int32_t killMfleetNum = 0;
    SaveMap<int32_t> killPirateNumDic;   // sea-area id -> pirate fleets beaten there
    SaveMap<int32_t> killMonsterNumDic;  // sea-area id -> monsters beaten there
    int32_t timelimit = 0;
    int64_t num = 0;
    int64_t progress = 0;
    NpcTypeName_TypeId npcTypeName_TypeId = NpcTypeName_TypeId::pirateFleet;
    std::string goods;
    std::string originatorLocality;
    std::string receiverLocality;
    // Never set; not saved.
    std::string originator;
    std::string receiver;
    std::string finishPremise;

    BaseTask() = default;
    explicit BaseTask(TaskType type) : taskType(type) {}
    virtual ~BaseTask() = default;
    BaseTask(const BaseTask&) = default;
    BaseTask(BaseTask&&) = default;
    BaseTask& operator=(BaseTask&&) = default;
    // The counter maps take no copy assignment: copy, then move in.
    BaseTask& operator=(const BaseTask& other) {
        if (this != &other) *this = BaseTask(other);
        return *this;
    }

    virtual void GetTask() {}
    virtual void FinishTask() {}
    virtual void FailTask() {}
    virtual void GiveUpTask() {}
    virtual void Serialization() {}
    virtual void Deserialization() {}

    // The target is above 0 and the progress has reached it.
    bool Completed() const { return num > 0 && progress >= num; }

    template <class Self, class V> static void SaveBaseMembers(Self& self, V& v) {
        v("id", self.id);
        v("taskType", self.taskType);
        v("killPirateNum", self.killPirateNum);
        v("killMfleetNum", self.killMfleetNum);
        v("killPirateNumDic", self.killPirateNumDic);
        v("killMonsterNumDic", self.killMonsterNumDic);
        v("timelimit", self.timelimit);
        v("num", self.num);
        v("progress", self.progress);
        v("npcTypeName_TypeId", self.npcTypeName_TypeId);
        v("goods", self.goods);
        v("originatorLocality", self.originatorLocality);
        v("receiverLocality", self.receiverLocality);
    }
    template <class Self, class V> static void SaveMembers(Self& self, V& v) { SaveBaseMembers(self, v); }
};
