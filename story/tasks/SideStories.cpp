// The side stories: the hook's half that offers and begins waiting steps, the port's questions,
// the daily countdown and the card duel of a closing step.
#include <algorithm>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatData.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/util/StringUtil.h"
#include "story/StoryHudHooks.h"
#include "story/TaskBag.h"
#include "story/tasks/ElseTalk.h"
#include "story/tasks/NoPlayerOnce.h"

namespace {

// The market task, the rank task and the running side stories share this limit.
constexpr int kMaxSideTask = 5;

// `type` is read as a prefix of event, place, sub and nation: fields the row leaves out are not
// tested. {"2","7"} takes event "2" at place "7" with whatever sub and nation, while {"2","7","1"}
// also insists on sub "1". An empty `type` matches nothing.
bool SideMatches(const std::vector<std::string>& type, const std::string& event, const std::string& place,
                 const std::string& sub, CountryType nation) {
    if (type.empty() || type[0] != event) return false;
    if (type.size() >= 2 && type[1] != place && type[1] != "99999") return false;
    if (type.size() >= 3 && type[2] != sub) return false;
    if (type.size() >= 4 && type[3] != std::to_string(static_cast<int32_t>(nation))) return false;
    return true;
}

// Every side-story box gives back the level it took, once, when its last line has been read.
Global::CallBack Release(Global::CallBack then = nullptr) {
    // The level goes back before `then` runs, so a duel that follows the box starts without the
    // box's own pause.
    return [then] {
        TimePause::Reduce();
        if (then) then();
    };
}

void Queue(const SideStory& step, Global::CallBack after, bool keepOpen) {
    if (NpcChatData::InitNpcChatData(step, std::move(after), keepOpen, 0) && Grid::role) Grid::role->PlayNpcChat();
}

// The box stays open after its last line; the yes/no row remembers this very step (two offers on
// one event each answer for their own).
void MakeOffer(const SideStory& step, Global::CallBack duel) {
    // Nothing begins here: the step stays in the waiting list, and sideStoryBegin receives it
    // together with the duel, which may be null. Without that hook the pause level is given back
    // at once. The step is captured by value because the list entry may be gone when the last line
    // is read.
    Queue(
        step,
        [step, duel] {
            if (StoryHudHooks::sideStoryBegin) StoryHudHooks::sideStoryBegin(step, duel);
            else TimePause::Reduce();
        },
        true);
}

}  // namespace

// The limit applies to stype "1" alone; other types, and a step without a row, pass.
bool TaskBag::JudgeBeginNewSideStory(const SideStory& step) {
    std::optional<SideStoryConf> conf = step.GetConf();
    return !(conf && conf->stype == "1") || CanGetNewSideTask();
}

bool TaskBag::CheckSideStory(const std::string& event, const std::string& place, const std::string& sub,
                             const std::function<void()>&, CountryType nation) {
    if (!Grid::userData) {
        NoPlayerOnce("TaskBag::CheckSideStory");
        return false;
    }
    bool took = false;
    // By position, the length read afresh: a begun step's successor slides into its slot and waits
    // for the next event; steps appended by a beginning are examined.
    for (size_t i = 0; i < Grid::userData->task.sideStorysToTrigger.size(); ++i) {
        // A copy, because BeginNewSideStory erases the entry this would otherwise refer to. With
        // A, B, C waiting and A begun at i = 0, the list becomes B, C and the next pass, at i = 1,
        // looks at C.
        const SideStory step = Grid::userData->task.sideStorysToTrigger[i];
        std::optional<SideStoryConf> conf = step.GetConf();
        if (!conf) continue;
        if (!SideMatches(conf->type, event, place, sub, nation)) continue;
        if (!IfTriggerStory(conf->status, &step, nullptr)) continue;
        // Tested after the event and the conditions, so the refusal line is spoken just for a step
        // that would otherwise have come up now. The step keeps waiting.
        if (!JudgeBeginNewSideStory(step)) {
            ScreenSay::ShowNpcChat("chatId_219");
            continue;
        }
        const bool offer = conf->stype == "1";
        if (event == "1") {
            if (offer) MakeOffer(step, nullptr);
            else {
                // The step is already running while its box is being read; closing the box merely
                // returns the pause level.
                BeginNewSideStory(step);
                Queue(step, Release(), false);
            }
            took = true;
        } else if (event == "2" || event == "3") {
            // Null when the step's gift names no duel, which the branches below use to choose
            // between a plain talk and a talk with a fight.
            Global::CallBack duel = CheckHavaCardBattle(step);
            if (offer) {
                MakeOffer(step, duel);
                took = true;
            } else if (conf->cardmission == "1" && duel) {
                // Begins only once the duel is won (the port screen's duel result).
                Queue(step, Release(duel), false);
            } else {
                BeginNewSideStory(step);
                Queue(step, Release(), false);
                took = true;
            }
        } else if (event == "4" || event == "5") {
            if (conf->delay == 1) {
                // The panel is handed the step and nothing begins here; `took` is left as it was,
                // so asking alone does not make the call return true.
                if (StoryHudHooks::showSideStoryConfirmPanel) StoryHudHooks::showSideStoryConfirmPanel(step);
                else tLog::LogError("TaskBag::CheckSideStory " + step.id + ": no confirmation panel to ask with", "");
            } else {
                BeginNewSideStory(step);
                Queue(step, Release(), false);
                took = true;
            }
        } else if (event == "6" || event == "7" || event == "8" || event == "9" || event == "10") {
            if (offer) MakeOffer(step, nullptr);
            else {
                BeginNewSideStory(step);
                Queue(step, Release(), false);
            }
            took = true;
        }
    }
    return took;
}

// Moves a step from the waiting list to the running one, drops the lead story it follows and puts
// its next step in the waiting list. A step without a row changes nothing. It does not test the
// limit or the conditions; CheckSideStory does that before calling.
void TaskBag::BeginNewSideStory(const SideStory& begun) {
    if (!Grid::userData) {
        NoPlayerOnce("TaskBag::BeginNewSideStory");
        return;
    }
    TaskBag& task = Grid::userData->task;
    const SideStory step = begun;  // `begun` may be an entry of the lists below
    std::optional<SideStoryConf> conf = step.GetConf();
    if (!conf) {
        tLog::LogError("TaskBag::BeginNewSideStory: side story " + step.id + " has no row; it does not begin", "");
        return;
    }
    tLog::Log("TaskBag::BeginNewSideStory " + step.id, "", 1);
    if (conf->stype == "1" || conf->stype == "2") {
        Global::NewBlackStroy = true;
        StoryHudHooks::RefreshBlackSign();
    }
    // The id is recorded when the step begins, not when it ends, so condition code "10" holds for
    // it from this moment. The search keeps one entry per id when a step begins again.
    if (std::find(task.finishSideStorys.begin(), task.finishSideStorys.end(), step.id) == task.finishSideStorys.end())
        task.finishSideStorys.push_back(step.id);
    std::erase_if(task.sideStorysToTrigger, [&](const SideStory& s) { return s.id == step.id; });
    // Kill conditions of a side step read the counters of its lead in this list, so they have to
    // be judged before the lead is removed. Removing it also frees its place under the limit.
    if (conf->leadstory != "0")
        std::erase_if(task.sideStorys, [&](const SideStory& s) { return s.id == conf->leadstory; });
    // A step of this type is recorded and removes its lead, but is not kept as running, and its
    // `nextstory` is not looked at.
    if (conf->stype == "2") return;
    task.sideStorys.push_back(step);
    if (conf->nextstory == "0") return;
    if (std::optional<SideStoryConf> next = SideStoryConf::ById(conf->nextstory)) task.sideStorysToTrigger.emplace_back(*next);
    else tLog::LogError("TaskBag::BeginNewSideStory: side story " + step.id + " names next step " + conf->nextstory +
                        ", which has no row; nothing follows it", "");
}

// Gives a call that opens the duel, or null when there is none. A gift of "1,12;6,45" yields deck
// "45"; a "6" without a second field is passed over. Deck and step are copied into the call, so it
// can be kept until a box closes.
Global::CallBack TaskBag::CheckHavaCardBattle(const SideStory& step) {
    std::optional<SideStoryConf> conf = step.GetConf();
    if (!conf || conf->gift.empty() || conf->gift == "0") return nullptr;
    std::string deck;
    for (const std::string& entry : rows::Split(conf->gift, ';')) {
        std::vector<std::string> f = rows::SplitComma(entry);
        if (f.size() >= 2 && f[0] == "6") {
            deck = f[1];  // the first entry of the code counts
            break;
        }
    }
    if (deck.empty()) return nullptr;
    return [deck, step] {
        if (StoryHudHooks::taskDuel) StoryHudHooks::taskDuel(deck, step);
        else tLog::LogError("TaskBag::CheckHavaCardBattle " + step.id + ": no duel panel to open", "");
    };
}

// Takes one off every running countdown and returns the resulting limits, last story first. A set
// hook replaces the whole count.
std::vector<int32_t> TaskBag::SideTaskConsume() {
    if (sideTaskConsume) return sideTaskConsume();
    if (!Grid::userData) {
        NoPlayerOnce("TaskBag::SideTaskConsume");
        return {};
    }
    TaskBag& task = Grid::userData->task;
    std::vector<int32_t> left;
    std::vector<SideStory> expired;
    for (size_t k = task.sideStorys.size(); k-- > 0;) {
        SideStory& s = task.sideStorys[k];
        std::optional<SideStoryConf> conf = s.GetConf();
        // Rows with `time` below 1 do not count down. A limit of 1 becomes 0 and the story
        // survives; the next call makes it -1 and it expires, so 0 is still a valid last stage.
        if (conf && conf->time >= 1) s.timelimit = std::max(s.timelimit - 1, -1);
        left.push_back(s.timelimit);
        if (s.timelimit < 0) expired.push_back(s);
    }
    // Stories are given up after the countdown loop and from copies, so changes to the running
    // list cannot disturb the walk by index.
    for (const SideStory& s : expired) {
        std::optional<SideStoryConf> conf = s.GetConf();
        const std::string title = conf ? LanguageUtil::get(conf->title) : s.id;
        // `title` can be captured by reference because QueueElseTalk runs the fill before it
        // returns; the closing call runs later and captures nothing.
        story::QueueElseTalk("else_1", 420, "0", [] { TimePause::Reduce(); }, false,
                             [&title](std::string& line) { StringUtil::ReplaceAll(line, "{%d}", title); },
                             "TaskBag::SideTaskConsume " + s.id);
        task.GiveUpSideStory(s);
    }
    return left;
}

// Finds the first waiting stype "1" step that has the port id among its `type` fields and whose
// conditions hold. The result is a copy: changing it does not change the waiting list. Null means
// no such step or no player.
std::shared_ptr<SideStory> TaskBag::CheckSideStory(const std::string& portId) {
    if (checkSideStory) return checkSideStory(portId);
    if (!Grid::userData) return nullptr;
    for (const SideStory& s : Grid::userData->task.sideStorysToTrigger) {
        std::optional<SideStoryConf> conf = s.GetConf();
        if (!conf || conf->stype != "1") continue;
        if (std::find(conf->type.begin(), conf->type.end(), portId) == conf->type.end()) continue;
        if (!IfTriggerStory(conf->status, &s, nullptr)) continue;
        return std::make_shared<SideStory>(s);
    }
    return nullptr;
}

bool TaskBag::SideTaskCheck() {
    if (sideTaskCheck) return sideTaskCheck();
    if (!Grid::userData || !PortSceneInitData::portTypeId) return false;
    for (const SideStory& s : Grid::userData->task.sideStorysToTrigger) {
        std::optional<SideStoryConf> conf = s.GetConf();
        // Only a step that will speak on opening the wharf keeps the wharf's own reminder quiet.
        if (conf && conf->type.size() >= 3 && conf->type[0] == "2" && conf->type[1] == *PortSceneInitData::portTypeId &&
            conf->type[2] == "1" && IfTriggerStory(conf->status, &s, nullptr))
            return true;
    }
    return false;
}

bool TaskBag::CanGetNewSideTask() {
    if (!Grid::userData) return false;
    const TaskBag& task = Grid::userData->task;
    // With a market task, a rank task and two side stories the sum is 4 and one more fits; a third
    // side story makes 5 and closes the list.
    return (task.marketTask ? 1 : 0) + (task.ranktask ? 1 : 0) + static_cast<int>(task.sideStorys.size()) < kMaxSideTask;
}
