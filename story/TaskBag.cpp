/*
 * Drives the task book from reported events: CheckStory offers an event to the waiting main-story
 * step first, to the side stories if that step declines, then to the yearly and market tasks. A
 * main step that accepts queues its dialogue, and the callback given to that dialogue calls
 * BeginNewStory, which puts the next step in its place. The static methods work on
 * Grid::userData->task and change nothing without player data. InitTask fills the book for a new
 * game, InitNewTask tops up a loaded one, and RankTaskTrigger settles or offers the rank task
 * outside this event path.
 */
#include "story/TaskBag.h"

#include <algorithm>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/story/SideStoryConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/chat/NpcChatData.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/GiveStar.h"
#include "story/StoryHudHooks.h"
#include "story/tasks/NoPlayerOnce.h"

namespace {

// The nation is compared as the decimal text of its enum value, so renumbering CountryType would
// change which rows match.
std::string NationText(CountryType c) { return std::to_string(static_cast<int32_t>(c)); }

// The event codes whose reporters wait for the step's dialogue to hand their action back.
bool RunsCallback(const std::string& event) { return event == "14" || event == "4" || event == "5" || event == "10"; }

// A won battle fought as a scripted fleet: only the report's action ends the battle scene.
bool ScriptedStoryWin(const std::string& event) {
    return event == "3" && BattleSceneInitData::isStoryBattle && !BattleSceneInitData::isReal;
}

// Whether the step's type list takes this event.
bool Matches(const std::vector<std::string>& type, const std::string& event, const std::string& place,
             const std::string& sub, CountryType nation) {
    // The list reads event, place, sub, nation, and a shorter list leaves the later fields open.
    // Only the place has a wildcard: {"3", "99999", "7"} takes event "3" at place "12" with sub
    // "7", but refuses sub "8". An empty list matches nothing.
    if (type.empty() || type[0] != event) return false;
    if (type.size() >= 2 && type[1] != place && type[1] != "99999") return false;
    if (type.size() >= 3 && type[2] != sub) return false;
    if (type.size() >= 4 && type[3] != NationText(nation)) return false;
    return true;
}

// Queues a step's dialogue; false (after the reader's error line) when it has none to play.
bool QueueStep(const Story& step, Global::CallBack after) {
    // The dialogue has to be loaded before the role plays it. With no role on the Grid it is
    // loaded but not started here, and the step still counts as queued.
    if (!NpcChatData::InitNpcChatData(step, std::move(after), false, 0)) return false;
    if (Grid::role) Grid::role->PlayNpcChat();
    return true;
}

// True means "stop": callers return at once on it, and `what` names the caller in the report.
bool NoPlayer(const char* what) {
    if (Grid::userData) return false;
    NoPlayerOnce(what);
    return true;
}

// The report's action of a scripted story win is handed over at most once: after the step's
// dialogue, after the battle chat, or at once when nothing spoke.
struct ReportAction {
    Global::CallBack callback;
    // Set by MainStory once the battle chat or a queued dialogue has received the callback;
    // CheckStory reads it at the end to decide whether it must run the callback itself.
    bool taken = false;
};

bool MainStory(const std::string& event, const std::string& place, const std::string& sub,
               const std::function<void()>& callback, CountryType nation, bool showNormalTalk, ReportAction& action) {
    if (NoPlayer("TaskBag::CheckMainStory")) return false;
    TaskBag& task = Grid::userData->task;
    // A shared copy keeps this step alive for the whole check, even if the task book's pointer is
    // replaced meanwhile.
    std::shared_ptr<Story> waiting = task.story;
    std::optional<StoryConf> conf = waiting ? waiting->GetConf() : std::nullopt;
    if (!conf || !Matches(conf->type, event, place, sub, nation)) {
        // No step wants this event, but a battle may still get its ordinary chat. That chat
        // receives the callback, and returning true keeps the side stories from speaking over it.
        if (event == "3" && showNormalTalk && ScreenSay::NormalBattleChat(callback)) {
            action.taken = true;
            return true;
        }
        return false;
    }
    if (!TaskBag::IfTriggerStory(conf->status, nullptr, waiting.get())) return false;
    // A delayed step is not begun here: the panel is asked to show it and the answer is false, so
    // the step stays waiting and the side stories may still take the event.
    if (RunsCallback(event) && conf->delay == 1) {
        if (StoryHudHooks::showMainStoryConfirmPanel) StoryHudHooks::showMainStoryConfirmPanel(*waiting);
        else tLog::LogError("TaskBag::CheckMainStory " + waiting->id + ": no confirmation panel to ask with", "");
        return false;
    }
    // Evaluated now and captured by value, because the battle flags may have changed by the time
    // the dialogue ends.
    const bool scripted = ScriptedStoryWin(event);
    Story played = *waiting;
    auto after = [played, event, callback, scripted] {
        // The chain moves first, so a callback that looks at the task book or reports another
        // event meets the next step, not the one just played. For events outside RunsCallback and
        // scripted wins the callback is not run here.
        TaskBag::BeginNewStory(played);
        if ((RunsCallback(event) || scripted) && callback) callback();
        TimePause::Reduce();
    };
    if (!QueueStep(played, after)) return false;
    // Marked only after queueing succeeded. A step without dialogue returns false above with the
    // flag still unset, which lets CheckStory run the callback and end the battle scene.
    if (scripted) action.taken = true;
    return true;
}

}  // namespace

// ---- the hook ----

bool TaskBag::CheckStory(const std::string& event, const std::string& id, const std::string& id2,
                         const std::function<void()>& callback, CountryType country, bool showNormalTalk) {
    if (checkStory) return checkStory(event, id, id2, callback, country, showNormalTalk);
    ReportAction action{callback};
    bool main = false;
    if (!NoPlayer("TaskBag::CheckStory")) {
        main = MainStory(event, id, id2, callback, country, showNormalTalk, action);
        // The side stories only take what the main story left.
        const bool side = !main && CheckSideStory(event, id, id2, callback, country);
        main = main || side;
        // A scripted battle's result does not count towards the yearly or market task; other
        // events reach both, whether or not a story step took them.
        if (!(event == "3" && BattleSceneInitData::isStoryBattle)) {
            CheckAnnualTask(event, id, id2, nullptr, country);
            CheckMarketTask(event, id, id2);
        }
    }
    // Nothing spoke over a scripted story win: the battle scene must still end.
    if (ScriptedStoryWin(event) && !action.taken && callback) callback();
    return main;
}

bool TaskBag::CheckMainStory(const std::string& event, const std::string& id, const std::string& id2,
                             const std::function<void()>& callback, CountryType country, bool showNormalTalk) {
    // The flag is dropped on return: the fallback for a silent scripted win lives in CheckStory,
    // so a direct caller that gets false cannot rely on the callback having been run.
    ReportAction action{callback};
    return MainStory(event, id, id2, callback, country, showNormalTalk, action);
}

// ---- the chain ----

void TaskBag::BeginNewStory(const Story& played) {
    if (NoPlayer("TaskBag::BeginNewStory")) return;
    if (played.id == kFirstMainStory) tLog::Log("所有主线任务开始。", "", 1);
    if (played.id == "mainstory_30")
        ScreenSay::Ask(
            [] {
                ScreenSay::CloseQuestion();
                GiveStar::Do();
            },
            "chatId_143", "chatId_420", nullptr, "chatId_409", "chatId_419");
    std::optional<StoryConf> conf = played.GetConf();
    if (!conf) return;  // the reader has named the missing row; the chain stays
    if (conf->nextstory == "0") {
        tLog::LogError("没有主线任务了，此行log不应该被显示，请检查代码或者配置", "");
        return;
    }
    TaskBag& task = Grid::userData->task;
    // SetMainStory leaves the step alone when the table lacks the id, and comparing ids before and
    // after detects that. If the next id has no row, the old id is still there and no new-story
    // sign is raised.
    const std::string before = task.story ? task.story->id : std::string();
    task.SetMainStory(conf->nextstory);
    if (!task.story || task.story->id == before) return;
    Global::NewMainStroy = true;
    StoryHudHooks::RefreshCatSign();
    // Logged when the final step starts waiting, before it has been played.
    if (auto next = task.story->GetConf(); next && next->nextstory == "0") tLog::Log("所有主线任务结束，祝贺你通关！！！", "", 1);
}

void TaskBag::SetMainStory(const std::string& id) {
    std::optional<StoryConf> conf = StoryConf::ById(id);
    if (!conf) return;
    // A new object, not an edit of the old one, so code still holding the previous step keeps it
    // unchanged.
    story = std::make_shared<Story>(*conf);
    curStoryId = conf->leadstory;
}

std::shared_ptr<Story> TaskBag::GetLastStory() const {
    if (!story) return nullptr;
    std::optional<StoryConf> conf = story->GetConf();
    if (!conf) return nullptr;
    // Looks the lead up through the waiting step's own row, not through curStoryId.
    std::optional<StoryConf> last = StoryConf::ById(conf->leadstory);
    if (!last) return nullptr;
    return std::make_shared<Story>(*last);
}

void TaskBag::InitTask() {
    sideStorys.clear();
    sideStorysToTrigger.clear();
    finishSideStorys.clear();
    auto table = JsonDataManager::getData(SideStoryConf::kTable);
    if (table && table->is_object()) {
        for (const auto& [key, row] : table->items()) {
            auto conf = SideStoryConf::ByRow(row);
            if (!conf) {
                tLog::LogError("TaskBag::InitTask: sidestory row " + key + " cannot be read, skipped", "");
                continue;
            }
            // Only stype "1" rows open a chain; rows of other types are not put on the waiting
            // list here.
            if (conf->stype == "1") sideStorysToTrigger.emplace_back(*conf);
        }
    }
    SetMainStory(kFirstMainStory);
}

void TaskBag::InitNewTask() {
    // Ids from both lists are gathered up front, and each added row joins them, so a repeated id
    // in the table is not added twice. With A finished, B waiting and C new, only C is appended.
    std::vector<std::string> held;
    for (const SideStory& s : sideStorys) held.push_back(s.id);
    for (const SideStory& s : sideStorysToTrigger) held.push_back(s.id);
    auto known = [&](const std::string& id) {
        return std::find(held.begin(), held.end(), id) != held.end() ||
               std::find(finishSideStorys.begin(), finishSideStorys.end(), id) != finishSideStorys.end();
    };
    auto table = JsonDataManager::getData(SideStoryConf::kTable);
    if (table && table->is_object()) {
        for (const auto& [key, row] : table->items()) {
            auto conf = SideStoryConf::ByRow(row);
            if (!conf || conf->stype != "1" || known(conf->id)) continue;
            sideStorysToTrigger.emplace_back(*conf);
            held.push_back(conf->id);
        }
    }
    if ((!curStoryId || curStoryId->empty()) && story)
        if (auto conf = story->GetConf()) curStoryId = conf->leadstory;
    // The rank is tested first, so Init is not called on a task without one; a failing Init drops
    // the task as well.
    if (annualTask && (annualTask->rank.empty() || !annualTask->Init())) annualTask.reset();
}

void TaskBag::GiveUpSideStory(const SideStory& given) {
    std::optional<SideStoryConf> conf = given.GetConf();
    // An unreadable row counts as having no next step, so only the side story itself is removed.
    const std::string next = conf ? conf->nextstory : "0";
    const std::string id = given.id;  // `given` may be an entry of the list below
    if (next != "0")
        std::erase_if(sideStorysToTrigger, [&](const SideStory& s) { return s.id == next; });
    // finishSideStorys is left alone, which is why InitNewTask will not offer this step again.
    std::erase_if(sideStorys, [&](const SideStory& s) { return s.id == id; });
}

// ---- the port's questions ----

void TaskBag::JudgeFinishRanktask() {
    if (judgeFinishRanktask) return judgeFinishRanktask();
    if (!Grid::userData) return;
    std::shared_ptr<RankTask> t = Grid::userData->task.ranktask;
    // Only a task under way is promoted; one that has run out of time keeps that status even if
    // its condition now holds.
    if (t && t->taskStatus == TaskStatus::underway && t->ConditionMet()) t->taskStatus = TaskStatus::finished;
}

void TaskBag::RankTaskTrigger() {
    if (rankTaskTrigger) return rankTaskTrigger();
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    // The local shared pointer keeps the task alive while it settles itself, whatever happens to
    // the book's own pointer.
    if (std::shared_ptr<RankTask> held = user.task.ranktask) {
        switch (held->taskStatus) {
            case TaskStatus::finished: held->FinishTask(); break;
            case TaskStatus::overtime: held->FailTask(); break;
            case TaskStatus::underway:
                // Paid for at the building: more than half a million, then half a million goes.
                if (held->id != "ranktask_2" || user.money < 500001) return;
                user.ChangeMoney(-500000);
                held->FinishTask();
                break;
        }
        // Settling empties the slot and ends the call, so the next task is offered on a later
        // visit, not on this one.
        user.task.ranktask.reset();
        return;
    }
    if (std::shared_ptr<RankTask> offer = RankTask::GetRankTask()) offer->GetTask();
}
