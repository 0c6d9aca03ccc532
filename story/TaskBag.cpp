#include "story/TaskBag.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/story/SideStoryConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/util/StringUtil.h"
#include "story/SideStory.h"
#include "story/Story.h"

void TaskBag::SetGift(const std::string& gift) {
    if (gift.empty() || gift == "0" || gift == "null") return;
    auto items = StringUtil::StringToItems(gift);
    if (!items) return;  // StringToItems has named the broken list
    for (const auto& e : *items) {
        const bool digits = std::all_of(e.itemId.begin(), e.itemId.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits && !JsonDataManager::getDataById("gem", e.itemId)) {
            tLog::Log("TaskBag::SetGift: reward kind " + e.itemId + " is not built yet", "", 1);
            continue;
        }
        if (!Grid::userData) {
            tLog::LogError("TaskBag::SetGift " + gift + ": no player state to grant it to", "");
            return;
        }
        Grid::userData->ChangeMaterialNum(e.itemId, e.num, false);
    }
}

void TaskBag::RankTaskTrigger() {
    if (rankTaskTrigger) rankTaskTrigger();
}

bool TaskBag::CheckStory(const std::string& event, const std::string& id, const std::string& id2,
                         const std::function<void()>& callback, CountryType country, bool showNormalTalk) {
    if (checkStory) return checkStory(event, id, id2, callback, country, showNormalTalk);
    NotBuiltYet("TaskBag::CheckStory");
    // No story step takes a won battle yet, but the beaten fleet still has its say.
    if (event == "3" && showNormalTalk) return ScreenSay::NormalBattleChat(callback);
    return false;
}

void TaskBag::KillPirate() {
    if (killPirate) return killPirate();
    NotBuiltYet("TaskBag::KillPirate");
}

void TaskBag::KillMfleet() {
    if (killMfleet) return killMfleet();
    NotBuiltYet("TaskBag::KillMfleet");
}

void TaskBag::KillMonster() {
    if (killMonster) return killMonster();
    NotBuiltYet("TaskBag::KillMonster");
}

std::vector<int32_t> TaskBag::SideTaskConsume() {
    if (sideTaskConsume) return sideTaskConsume();
    NotBuiltYet("TaskBag::SideTaskConsume");
    return {};
}

void TaskBag::BeginNewStory(const Story& story) { tLog::Log("TaskBag::BeginNewStory " + story.id, "", 1); }

void TaskBag::BeginNewSideStory(const SideStory& sideStory) {
    tLog::Log("TaskBag::BeginNewSideStory " + sideStory.id, "", 1);
}

void TaskBag::InitTask() {
    sideStorysToTrigger.clear();
    auto table = JsonDataManager::getData(SideStoryConf::kTable);
    if (table && table->is_object()) {
        for (const auto& [key, row] : table->items()) {
            auto conf = SideStoryConf::ByRow(row);
            if (!conf) {
                tLog::LogError("TaskBag::InitTask: sidestory row " + key + " cannot be read, skipped", "");
                continue;
            }
            if (conf->stype == "1") sideStorysToTrigger.push_back(key);
        }
    }
    curStoryId = kFirstMainStory;
}

void TaskBag::InitNewTask() {
    NotBuiltYet("TaskBag::InitNewTask");
}

bool TaskBag::JudgeEnterPortFight() {
    if (judgeEnterPortFight) return judgeEnterPortFight();
    NotBuiltYet("TaskBag::JudgeEnterPortFight");
    return false;
}

void TaskBag::JudgeFinishRanktask() {
    if (judgeFinishRanktask) return judgeFinishRanktask();
    NotBuiltYet("TaskBag::JudgeFinishRanktask");
}

void TaskBag::CheckAnnualTask(const std::string& event, const std::string& id, const std::string& id2,
                              const std::function<void()>& callback, CountryType country) {
    if (checkAnnualTask) return checkAnnualTask(event, id, id2, callback, country);
    NotBuiltYet("TaskBag::CheckAnnualTask");
}

std::shared_ptr<SideStory> TaskBag::CheckSideStory(const std::string& portId) {
    if (checkSideStory) return checkSideStory(portId);
    NotBuiltYet("TaskBag::CheckSideStory");
    return nullptr;
}

bool TaskBag::SideTaskCheck() {
    if (sideTaskCheck) return sideTaskCheck();
    NotBuiltYet("TaskBag::SideTaskCheck");
    return false;
}

bool TaskBag::IfTriggerStory(const nlohmann::ordered_json& status, const SideStory* sideStory, const Story* story) {
    if (ifTriggerStory) return ifTriggerStory(status, sideStory, story);
    if (status.is_null() || status.empty()) return true;
    NotBuiltYet("TaskBag::IfTriggerStory (the story's conditions)");
    return false;
}

bool TaskBag::CanGetNewSideTask() {
    if (!Grid::userData) return false;
    const TaskBag& task = Grid::userData->task;
    const int side = activeSideStories ? activeSideStories() : 0;
    return (task.marketTask ? 1 : 0) + (task.ranktask ? 1 : 0) + side < 5;
}
