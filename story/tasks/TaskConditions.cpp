// The trigger conditions of story steps and the kill counters of running tasks.
#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "story/TaskBag.h"
#include "story/tasks/NoPlayerOnce.h"
#include "world/Map.h"
#include "world/PortUtil.h"

namespace {

// Codes whose parameter is no single number.
bool TextParameter(const std::string& code) {
    // For these codes Holds gets n = 0 and works from the raw text. A new code with a text
    // parameter belongs here, or IfTriggerStory tries to read it as a number and logs it.
    static const char* const kText[] = {"9", "10", "15", "17", "18", "21", "22", "24", "26", "27"};
    return std::find(std::begin(kText), std::end(kText), code) != std::end(kText);
}

// Finds the lead among the running stories only. The pointer leads into that list and is good
// until the list changes.
const SideStory* LeadOf(const TaskBag& task, const SideStory& step) {
    std::optional<SideStoryConf> conf = step.GetConf();
    if (!conf) return nullptr;
    for (const SideStory& s : task.sideStorys)
        if (s.id == conf->leadstory) return &s;
    return nullptr;
}

// A step without a row is not "without a lead": this returns false, LeadOf then finds nothing, and
// the kill condition fails.
bool LeadIsZero(const SideStory& step) {
    std::optional<SideStoryConf> conf = step.GetConf();
    return conf && conf->leadstory == "0";
}

// Pirate or merchant kills: the waiting main step's own count; a side step's lead story's, and
// nothing asked of a side step that has no lead.
bool KillsHold(const TaskBag& task, const SideStory* side, const Story* main, int32_t n, bool pirates) {
    auto count = [pirates](const BaseTask& t) { return pirates ? t.killPirateNum : t.killMfleetNum; };
    // The side step decides when both are given; with neither, the condition fails.
    if (side) {
        if (LeadIsZero(*side)) return true;
        const SideStory* lead = LeadOf(task, *side);
        return lead && count(*lead) >= n;
    }
    return main && count(*main) >= n;
}

// Kills in one sea area: a main step counts a missing entry as 0; a side step needs its lead story
// and the lead's entry.
bool AreaKillsHold(const TaskBag& task, const SideStory* side, const Story* main, const std::string& param,
                   bool pirates, const std::string& code) {
    // "12,3" asks for 3 kills in area "12"; fields after the second are ignored.
    std::vector<std::string> f = rows::SplitComma(param);
    std::optional<int32_t> n = f.size() >= 2 ? rows::ReadInt(f[1]) : std::nullopt;
    if (!n) {
        tLog::LogError("statusList [" + code + "]: \"" + param + "\" is not sea area,count", "");
        return false;
    }
    auto entry = [&](const BaseTask& t) -> std::optional<int32_t> {
        // Here false selects the monsters, whereas in KillsHold false selects the merchant fleets.
        const SaveMap<int32_t>& dic = pirates ? t.killPirateNumDic : t.killMonsterNumDic;
        auto it = dic.find(f[0]);
        if (it == dic.end()) return std::nullopt;
        return it->second;
    };
    if (side) {
        if (LeadIsZero(*side)) return true;
        const SideStory* lead = LeadOf(task, *side);
        if (!lead) return false;
        std::optional<int32_t> got = entry(*lead);
        // For "12,0" a lead with no entry for area "12" fails, while a main step without one
        // counts as 0 and holds.
        return got && *got >= *n;
    }
    return main && entry(*main).value_or(0) >= *n;
}

// "id,amount,id,amount...": every pair must hold; an odd list is malformed and fails.
template <class Holds> bool PairsHold(const std::string& param, const std::string& code, Holds holds) {
    // Pairs are read and judged one at a time, so the first that does not hold ends the check and
    // a bad amount behind it is not reported. "7,5,8,2" asks for 5 of "7" and then 2 of "8".
    std::vector<std::string> f = rows::SplitComma(param);
    if (f.empty() || f.size() % 2 != 0) {
        tLog::LogError("statusList [" + code + "]: \"" + param + "\" is not id,amount pairs", "");
        return false;
    }
    for (size_t i = 0; i + 1 < f.size(); i += 2) {
        std::optional<int32_t> amount = rows::ReadInt(f[i + 1]);
        if (!amount) {
            tLog::LogError("statusList [" + code + "]: \"" + param + "\" is not id,amount pairs", "");
            return false;
        }
        if (!holds(f[i], *amount)) return false;
    }
    return true;
}

// Judges one condition. `n` is the parameter as a number, or 0 when the code takes text or the
// number could not be read; `param` is the text as written. Unknown codes hold, so they do not
// block a story.
bool Holds(const UserData& u, const std::string& code, const std::string& param, int32_t n, const SideStory* side,
           const Story* main) {
    const TaskBag& task = u.task;
    if (code == "1") return u.battleHonor >= n;
    if (code == "2") return u.exploreHonor >= n;
    // Widened before adding: 2000000000 and 500000000 give 2500000000, which is more than 32 bits
    // can hold.
    if (code == "3") return int64_t(u.battleHonor) + u.exploreHonor >= n;
    if (code == "4" || code == "6093") return u.money >= int64_t(n);
    if (code == "6") return int64_t(u.shipBag.size() + u.team.ships.size()) >= n;
    if (code == "9")
        return std::any_of(u.discovryBag.begin(), u.discovryBag.end(), [&](const Discovry& d) { return d.id == param; });
    if (code == "10")
        return std::find(task.finishSideStorys.begin(), task.finishSideStorys.end(), param) != task.finishSideStorys.end();
    if (code == "11")
        return std::any_of(u.sailorBag.begin(), u.sailorBag.end(),
                           [&](const SailorPtr& s) { return s && s->sailorConf.id == param; });
    if (code == "12") return KillsHold(task, side, main, n, true);
    if (code == "14") return u.rank.JudgeNobilityRankGet(n);
    if (code == "15") {
        for (const std::string& port : rows::SplitComma(param))
            if (!PortUtil::IsPortOccupy(port, u.rank.countryType)) return false;
        return true;
    }
    if (code == "16")
        return std::find(u.rank.developedPort.begin(), u.rank.developedPort.end(), param) !=
               u.rank.developedPort.end();
    if (code == "17")
        return std::find(u.backpack.treasureBag.begin(), u.backpack.treasureBag.end(), param) != u.backpack.treasureBag.end();
    if (code == "18")
        return PairsHold(param, code, [&](const std::string& id, int32_t amount) { return u.team.CheckGoods(id, amount); });
    if (code == "19") return KillsHold(task, side, main, n, false);
    if (code == "20") return u.characterSkill.GetFormationState(static_cast<Formation>(n));
    if (code == "21") return u.schoolScience.GetLearnSkillState(param);
    if (code == "22") {
        auto it = u.fishBag.find(param);
        // An entry that has fallen to 0 does not count as owning the fish.
        return it != u.fishBag.end() && it->second > 0;
    }
    if (code == "23") {
        const auto& learned = u.characterSkill.characterSkillsLearned;
        return std::find(learned.begin(), learned.end(), n) != learned.end();
    }
    if (code == "24")
        return PairsHold(param, code, [&](const std::string& id, int32_t amount) { return u.CheckMericalEnough(id, amount); });
    if (code == "25") return u.rank.GetDevelopedPortCount() >= n;
    if (code == "26") return AreaKillsHold(task, side, main, param, true, code);
    if (code == "27") return AreaKillsHold(task, side, main, param, false, code);
    if (code == "6402") return u.CheckMericalEnough("6402", n);
    return true;  // a code of no condition
}

// The sea area of the section the player is in; none without a map.
std::optional<std::string> CurrentArea() {
    if (!Grid::map) return std::nullopt;
    return Grid::map->mapConf.area;
}

// One beaten fleet into every side story under way and the waiting main step.
template <class Count> void IntoEveryTask(const char* what, Count count) {
    // `what` is used just for the line about the missing player. The area is read once, so each
    // task is credited with the same one; `count` decides which counters move.
    if (!Grid::userData) {
        NoPlayerOnce(what);
        return;
    }
    TaskBag& task = Grid::userData->task;
    const std::optional<std::string> area = CurrentArea();
    for (SideStory& s : task.sideStorys) count(s, area);
    if (task.story) count(*task.story, area);
}

void AddArea(SaveMap<int32_t>& dic, const std::optional<std::string>& area) {
    // Without a map the area counters stay as they are, though a total kept beside them still
    // grows.
    if (!area) return;
    auto it = dic.find(*area);
    if (it == dic.end()) dic[*area] = 1;
    else ++it->second;
}

}  // namespace

// All conditions must hold. An empty list holds even without a player, since that is tested first.
// Callers pass the step being judged as `sideStory` or `story` and leave the other null, as kill
// codes read different counters for the two.
bool TaskBag::IfTriggerStory(const rows::Dict<std::string>& status, const SideStory* sideStory, const Story* story) {
    if (ifTriggerStory) return ifTriggerStory(status, sideStory, story);
    if (status.empty()) return true;
    if (!Grid::userData) {
        NoPlayerOnce("TaskBag::IfTriggerStory");
        return false;
    }
    bool result = true;
    for (const auto& [code, param] : status) {
        int32_t n = 0;
        if (!TextParameter(code)) {
            // An unreadable number is logged and judged as 0; it does not fail the condition by
            // itself.
            if (std::optional<int32_t> read = rows::ReadInt(param)) n = *read;
            else tLog::Log("statusList [" + code + "]:" + param, "", 1);
        }
        // Holds stands left of the && so that it runs even after an earlier condition failed, and
        // malformed parameters further on are still logged.
        result = Holds(*Grid::userData, code, param, n, sideStory, story) && result;
    }
    return result;
}

// A set hook replaces the counting. A hook that still wants it has to call CountPirateKill,
// because KillPirate would lead back into the hook.
void TaskBag::KillPirate() {
    if (killPirate) return killPirate();
    CountPirateKill();
}

void TaskBag::KillMfleet() {
    if (killMfleet) return killMfleet();
    CountMfleetKill();
}

void TaskBag::KillMonster() {
    if (killMonster) return killMonster();
    CountMonsterKill();
}

void TaskBag::CountPirateKill() {
    IntoEveryTask("TaskBag::KillPirate", [](BaseTask& t, const std::optional<std::string>& area) {
        ++t.killPirateNum;
        AddArea(t.killPirateNumDic, area);
    });
    // Told after the tasks are updated, so a listener sees the new counts. It is also told when
    // there is no player, since IntoEveryTask then returns only from itself.
    if (killCounted) killCounted(NpcTypeName_TypeId::pirateFleet);
}

void TaskBag::CountMfleetKill() {
    // Merchant fleets are kept as a total with no count per area.
    IntoEveryTask("TaskBag::KillMfleet", [](BaseTask& t, const std::optional<std::string>&) { ++t.killMfleetNum; });
    if (killCounted) killCounted(NpcTypeName_TypeId::merchantFleet);
}

void TaskBag::CountMonsterKill() {
    // Monsters are counted per area only, so without a map a kill leaves no trace in the tasks.
    IntoEveryTask("TaskBag::KillMonster",
                  [](BaseTask& t, const std::optional<std::string>& area) { AddArea(t.killMonsterNumDic, area); });
    if (killCounted) killCounted(NpcTypeName_TypeId::monster);
}
