/*
 * Turns the player state and the card trial's state into JSON text stamped with a format number,
 * and back. A read first tries simdjson's document, which serves only texts already in the current
 * format; any other text goes through the Json tree, where the format member is taken off and
 * migrations run in order before the members are filled in. A player state then passes its
 * calendar and table-row checks, has its counts clamped, and is expanded last. Each read works on
 * a fresh object and returns it only when every check has passed. The one piece of global state
 * touched is Grid::userData, swapped out and back around Expand.
 */
#include "data/save/SaveText.h"

#include <functional>
#include <optional>
#include <limits>
#include <utility>
#include <vector>

#include "cards/TryTrainbag.h"
#include "common/ServerDefaults.h"
#include "data/fleet/Room.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/save/MiniSave.h"
#include "data/save/SaveDocument.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "story/TaskBag.h"

namespace SaveText {

namespace {

using SaveJson::Json;

// Zero and negative settings fall back to the default with an error line. A negative number cast
// to size_t would turn into an enormous cap and switch the limit off in effect.
size_t CapSetting(const char* key, int64_t fallback) {
    int value = eng::Settings::GetInt(key, static_cast<int>(fallback));
    if (value > 0) return static_cast<size_t>(value);
    eng::Log::Error("Settings: ", key, " must be positive; using ", fallback);
    return static_cast<size_t>(fallback);
}

// One step brings a parsed text from format n to n + 1; step i is the one from format i + 1.
using Migration = std::function<bool(Json& text, std::string& error)>;

// Format 1 kept the task book as ids: the current main step, the waiting side-story ids and the
// rank task's id. Each becomes the task object its id makes, and the current step's lead becomes
// "curStoryId"; what a row no longer backs is named in a warning.
bool TaskBookAsTasks(Json& j, std::string&) {
    // A text without a task object is passed on unchanged and counts as migrated, so a wrong shape
    // here is left to the reader that runs afterwards.
    auto t = j.find("task");
    if (t == j.end() || !t->is_object()) return true;
    Json& task = *t;
    auto cur = task.find("curStoryId");
    if (cur != task.end() && cur->is_string()) {
        // The id is copied out before the task object is written to, so nothing below leans on
        // `cur` once "story" has been added.
        const std::string step = cur->get<std::string>();
        task["story"] = SaveJson::ToJson(Story(step));
        // The table is asked before the row is fetched. When the row is missing, "story" has still
        // been made from the id and "curStoryId" keeps the step id it held.
        std::optional<StoryConf> conf = rows::TableHas(StoryConf::kTable, step) ? StoryConf::ById(step) : std::nullopt;
        if (conf) task["curStoryId"] = conf->leadstory;
        else eng::Log::Warning("save: task.curStoryId: no row \"", step, "\" in table \"story\"; its lead is not known");
    }
    auto waiting = task.find("sideStorysToTrigger");
    if (waiting != task.end() && waiting->is_array()) {
        Json tasks = Json::array();
        for (const Json& id : *waiting) {
            if (!id.is_string()) {
                tasks.push_back(id);  // the reader names it
                continue;
            }
            // A known id turns into a whole task object and an unknown one is dropped with a
            // warning, so the new list can be shorter than the old one. The order of the rest is
            // kept.
            const std::string step = id.get<std::string>();
            if (rows::TableHas(SideStoryConf::kTable, step))
                tasks.push_back(SaveJson::ToJson(SideStory(step)));
            else
                eng::Log::Warning("save: task.sideStorysToTrigger: no row \"", step, "\" in table \"sidestory\"; dropped");
        }
        *waiting = std::move(tasks);
    }
    auto rank = task.find("ranktask");
    if (rank != task.end() && rank->is_object()) {
        // Only the id survives from the old object; the other members take the values of a newly
        // made RankTask. A missing or non-text id leaves that default as well.
        RankTask held;
        auto id = rank->find("id");
        if (id != rank->end() && id->is_string()) held.id = id->get<std::string>();
        *rank = SaveJson::ToJson(held);
    }
    // Members that format 1 texts may lack are filled in, lists as empty and single tasks as null.
    // Those already present are left alone, including the ones converted above.
    for (const char* list : {"sideStorys", "sideStorysToTrigger", "finishSideStorys"})
        if (!task.contains(list)) task[list] = Json::array();
    for (const char* held : {"story", "ranktask", "annualTask", "marketTask"})
        if (!task.contains(held)) task[held] = nullptr;
    return true;
}

// The list is built on the first call and must hold kSaveFormat - 1 steps. Format 2 needs the one
// step here; raising kSaveFormat to 3 means appending a second step at index 1, never inserting
// one before it.
const std::vector<Migration>& Migrations() {
    static const std::vector<Migration> steps{TaskBookAsTasks};
    return steps;
}
// Formats count from 1, and TakeFormat indexes the steps with f - 1, so a lower number would have
// no meaning.
static_assert(kSaveFormat >= 1);

// Takes the format member off a parsed full save and brings the rest up to this build's format.
bool TakeFormat(Json& j, std::string& error) {
    int64_t format = 1;
    auto it = j.find(kFormatMember);
    if (it != j.end()) {
        // A fraction is refused even when its value is whole: 2.0 is stored as a float and does
        // not pass, while 2 does.
        if (!it->is_number_integer()) {
            error = std::string(kFormatMember) + ": expected a whole number";
            return false;
        }
        // An unsigned number above the int64_t range would turn negative in the conversion and be
        // reported as no format at all. Pinning it to the maximum makes it fail as a newer format
        // instead.
        format = it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())
                     ? std::numeric_limits<int64_t>::max()
                     : it->get<int64_t>();
        // The member is removed only after its value has been read, because erasing ends the
        // iterator. The migrations and the reader then see the save's own members alone.
        j.erase(it);
    }
    if (format > kSaveFormat) {
        error = std::string(kFormatMember) + ": save made by a newer build (format " + std::to_string(format) +
                ", this build reads up to " + std::to_string(kSaveFormat) + ")";
        return false;
    }
    if (format < 1) {
        error = std::string(kFormatMember) + ": " + std::to_string(format) + " is not a save format";
        return false;
    }
    // Each round lifts the text by one format. With kSaveFormat at 2, a format 1 text runs step 0
    // once and a format 2 text runs nothing.
    for (int64_t f = format; f < kSaveFormat; ++f) {
        size_t step = static_cast<size_t>(f - 1);
        // Catches a kSaveFormat that was raised without a matching migration, which would
        // otherwise index past the end of the list.
        if (step >= Migrations().size()) {
            error = std::string(kFormatMember) + ": no way from format " + std::to_string(f) + " to " +
                    std::to_string(f + 1);
            return false;
        }
        if (!Migrations()[step](j, error)) return false;
    }
    return true;
}

// The format member goes last, in place of any the object holds.
template <class T> std::optional<std::string> WriteWithFormat(const T& obj, std::string& error) {
    std::string text = SaveJson::ToTextWithLast(obj, kFormatMember, kSaveFormat, error);
    // An error from the serialiser does not stop the write: it is logged and the text is still
    // returned, with `error` left set for the caller.
    if (!error.empty()) eng::Log::Error("save: ", error);
    // The cap check gets its own string so that a serialiser message stays in `error` when the
    // size is fine. Only an oversized text replaces it.
    std::string capError;
    if (!CheckCap(text, MaxSaveBytes(), capError)) {
        error = capError;
        return std::nullopt;
    }
    return text;
}

// ---- reading without the tree ----
// A full save of this build's format read from simdjson's document: true or false as the tree's
// reading would end, or none (and `out` untouched) for a text the tree must read (not plain, not
// an object, of another format), so every refusal and message stays the tree's.
template <class T> std::optional<bool> ReadWithoutTree(std::string_view text, T& out, std::string& error) {
    // Stays none on each early return below, which is what sends the caller on to the tree.
    std::optional<bool> done;
    eng::ReadPlainJson(text, [&](simdjson::dom::element doc) {
        simdjson::dom::object top;
        if (doc.get(top) != simdjson::SUCCESS) return;
        // A text without the member counts as format 1, so it fails the comparison below and goes
        // to the tree to be migrated.
        int64_t format = 1;
        simdjson::dom::element stated;
        if (top.at_key(kFormatMember).get(stated) == simdjson::SUCCESS) {
            // A format that does not fit a signed 64-bit integer, or is no integer, is left to
            // TakeFormat, which words the refusal.
            if (stated.get(format) != simdjson::SUCCESS) return;
        }
        if (format != kSaveFormat) return;
        // From here the answer is final. A false with `error` set is not tried again through the
        // tree, since `out` may already be partly filled.
        done = SaveJson::FromNode(SaveJson::DocNode{doc, kFormatMember}, out, error);
    });
    return done;
}

// The full save read either way: the document when it can, the tree otherwise.
template <class T> bool ReadFullSave(std::string_view text, T& out, std::string& error) {
    const size_t cap = MaxSaveBytes();
    // An oversized text skips the quick way, so ParseObject refuses it with the cap message before
    // anything is parsed.
    if (text.size() <= cap)
        if (std::optional<bool> done = ReadWithoutTree(text, out, error)) return *done;
    std::optional<Json> j = ParseObject(text, cap, error);
    return j && TakeFormat(*j, error) && SaveJson::FromJson(*j, out, error);
}

// ---- the calendar ----
std::string Num(int64_t n) { return std::to_string(n); }

bool CheckTimer(const Timer& t, const std::string& at, std::string& error) {
    // Builds the error line and returns false in one go, so each check can return it directly:
    // month 13 in a timer at "timer" gives "timer.month: 13 is not a month (1 to 12)".
    auto fail = [&](const char* member, const std::string& why) {
        error = at + "." + member + ": " + why;
        return false;
    };
    // A counter already at the top of its type is refused along with negative ones, because the
    // next step of the calendar would overflow it.
    constexpr int64_t top64 = std::numeric_limits<int64_t>::max();
    constexpr int32_t top32 = std::numeric_limits<int32_t>::max();
    if (t.year < 0 || t.year == top64) return fail("year", Num(t.year) + " is no year the calendar can run from");
    if (t.month < 1 || t.month > 12) return fail("month", Num(t.month) + " is not a month (1 to 12)");
    // The month must have passed its range check first, as it indexes the table: month 4 reads
    // entry 3. The limit depends on the month alone, not on the year.
    int64_t days = Timer::kMonthDays[static_cast<size_t>(t.month - 1)];
    if (t.day < 1 || t.day > days)
        return fail("day", Num(t.day) + " is not a day of month " + Num(t.month) + " (1 to " + Num(days) + ")");
    if (t.frameCounter < 0 || t.frameCounter == top64)
        return fail("frameCounter", Num(t.frameCounter) + " is no count of frames the day can go on from");
    if (t.seadays < 0 || t.seadays == top32)
        return fail("seadays", Num(t.seadays) + " is no count of days the calendar can go on from");
    return true;
}

// ---- rows the tables must hold ----
bool NeedRow(const std::string& table, const std::string& id, const std::string& at, std::string& error) {
    if (rows::TableHas(table, id)) return true;
    error = at + ": no row \"" + id + "\" in table \"" + table + "\"";
    return false;
}

// A ship needs its own row and, for each room, a row for the room's level in the table of that
// room's type. Empty room slots and types without a table name are passed over. Errors carry the
// full path, such as "team.ships[0].rooms[2].lv".
bool CheckShip(const Ship& ship, const std::string& at, std::string& error) {
    if (!NeedRow(ShipConf::kTable, ship.shipConf.id, at + ".shipConf.id", error)) return false;
    for (size_t r = 0; r < ship.rooms.size(); ++r) {
        const RoomPtr& room = ship.rooms[r];
        if (!room) continue;
        std::string table = RoomTableName(room->roomTypeId);
        if (table.empty()) continue;
        std::string where = at + ".rooms[" + std::to_string(r) + "].lv";
        if (!NeedRow(table, std::to_string(room->lv), where, error)) return false;
    }
    return true;
}

// Each slot of the task book holds its own kind of task.
bool CheckTaskKinds(const TaskBag& task, std::string& error) {
    // `at` names the slot and `want` the kind it takes. Both kinds are reported as numbers, which
    // is how enums stand in the save text.
    auto kind = [&](const BaseTask& t, TaskType want, const std::string& at) {
        if (t.taskType == want) return true;
        error = at + ".taskType: " + std::to_string(static_cast<int32_t>(t.taskType)) + " is not the kind this slot holds (" +
                std::to_string(static_cast<int32_t>(want)) + ")";
        return false;
    };
    for (size_t i = 0; i < task.sideStorys.size(); ++i)
        if (!kind(task.sideStorys[i], TaskType::sidestory, "task.sideStorys[" + std::to_string(i) + "]")) return false;
    for (size_t i = 0; i < task.sideStorysToTrigger.size(); ++i)
        if (!kind(task.sideStorysToTrigger[i], TaskType::sidestory, "task.sideStorysToTrigger[" + std::to_string(i) + "]"))
            return false;
    if (task.story && !kind(*task.story, TaskType::story, "task.story")) return false;
    if (task.ranktask && !kind(*task.ranktask, TaskType::ranktask, "task.ranktask")) return false;
    if (task.marketTask && !kind(*task.marketTask, TaskType::markettask, "task.marketTask")) return false;
    return true;
}

// Stops at the first failure, so `error` names one place only. Null ships and sailors are legal
// empty slots and are skipped, but every card must have a row.
bool CheckRows(const UserData& ud, std::string& error) {
    if (!CheckTaskKinds(ud.task, error)) return false;
    for (size_t i = 0; i < ud.team.ships.size(); ++i)
        if (ud.team.ships[i] && !CheckShip(*ud.team.ships[i], "team.ships[" + std::to_string(i) + "]", error))
            return false;
    for (size_t i = 0; i < ud.shipBag.size(); ++i)
        if (ud.shipBag[i] && !CheckShip(*ud.shipBag[i], "shipBag[" + std::to_string(i) + "]", error)) return false;
    for (size_t i = 0; i < ud.sailorBag.size(); ++i)
        if (ud.sailorBag[i] && !NeedRow(SailorConf::kTable, ud.sailorBag[i]->sailorConf.id,
                                        "sailorBag[" + std::to_string(i) + "].sailorConf.id", error))
            return false;
    auto cards = [&](const std::vector<Card>& bag, const char* name) {
        for (size_t i = 0; i < bag.size(); ++i)
            if (!NeedRow(Card::kTable, bag[i].id, std::string(name) + "[" + std::to_string(i) + "].id", error))
                return false;
        return true;
    };
    return cards(ud.cardBag, "cardBag") && cards(ud.cardPlayBag, "cardPlayBag");
}

// ---- counts our own bugs may have pushed past their limits: kept loadable ----
template <class N> void Clamp(N& value, N lo, N hi, const std::string& at) {
    if (value >= lo && value <= hi) return;
    N was = value;
    value = value < lo ? lo : hi;
    eng::Log::Warning("save: ", at, " ", was, " is outside ", lo, " to ", hi, "; read as ", value);
}

void ClampCounts(UserData& ud) {
    Clamp<int64_t>(ud.money, 0, std::numeric_limits<int64_t>::max(), "money");
    // The lower limit is the smallest value the type can hold, so honour is only ever cut from
    // above and negative honour passes unchanged.
    Clamp<int32_t>(ud.battleHonor, std::numeric_limits<int32_t>::min(), Global::maxHonor, "battleHonor");
    Clamp<int32_t>(ud.exploreHonor, std::numeric_limits<int32_t>::min(), Global::maxHonor, "exploreHonor");
    for (auto& [id, count] : ud.materialBag)
        Clamp<int32_t>(count, 0, Global::maxMaterialNumber, "materialBag[\"" + id + "\"]");
}

}  // namespace

// The setting is looked up on every call and not cached here, so each check uses its present
// value.
size_t MaxSaveBytes() { return CapSetting("server.maxSaveBytes", tidemark::ServerDefaults::kMaxSaveBytes); }
size_t MaxMiniBytes() { return CapSetting("server.maxMiniBytes", tidemark::ServerDefaults::kMaxMiniBytes); }

bool CheckCap(const std::string& text, size_t cap, std::string& error) {
    if (text.size() <= cap) return true;
    error = "(top): the text is " + std::to_string(text.size()) + " bytes, over the cap of " + std::to_string(cap);
    return false;
}

std::optional<Json> ParseObject(std::string_view text, size_t cap, std::string& error) {
    // The size is tested before parsing, so a text over the cap costs no parsing work or memory.
    if (text.size() > cap) {
        error = "(top): the text is " + std::to_string(text.size()) + " bytes, over the cap of " + std::to_string(cap);
        return std::nullopt;
    }
    std::optional<Json> j = SaveJson::Parse(text, error);
    if (!j) return std::nullopt;
    // Valid JSON that is no object, such as null or a list, gets this far and is refused here with
    // the kind that was found.
    if (!j->is_object()) {
        error = std::string("(top): expected an object, found ") + SaveJson::detail::KindName(*j);
        return std::nullopt;
    }
    return j;
}

// Overload resolution prefers this plain function to the header's template for a MiniSave, which
// is how ReadRecord gets the calendar check for that type alone.
bool CheckReadRecord(const MiniSave& record, std::string& error) { return CheckTimer(record.time, "time", error); }

std::optional<std::string> WriteUserData(const UserData& ud, std::string& error) { return WriteWithFormat(ud, error); }

std::shared_ptr<UserData> ReadUserData(std::string_view text, std::string& error) {
    error.clear();
    auto ud = std::make_shared<UserData>();
    if (!ReadFullSave(text, *ud, error)) return nullptr;
    if (!CheckTimer(ud->timer, "timer", error)) return nullptr;
    // Follows the same rule as the timer's counters: the day count must have room to grow by one.
    if (ud->alldays < 0 || ud->alldays == std::numeric_limits<int32_t>::max()) {
        error = "alldays: " + Num(ud->alldays) + " is no count of days the calendar can go on from";
        return nullptr;
    }
    // This is the last step that can refuse the text. The steps below change the new state or the
    // global one, so a new check belongs above this point.
    if (!CheckRows(*ud, error)) return nullptr;
    ClampCounts(*ud);
    if (ud->rogueLikeCardBag) ud->rogueLikeCardBag->CheckAfterRead();
    if (ud->TryTrainbag) ud->TryTrainbag->CheckAfterRead();
    // The stat refresh inside Expand finds each room's sailor through Grid::userData (and drops a
    // name it cannot find), so the new state stands there while it runs; the running game is back
    // in place before anyone else can see it.
    std::shared_ptr<UserData> running = std::exchange(Grid::userData, ud);
    ud->Expand();
    Grid::userData = std::move(running);
    return ud;
}

std::optional<std::string> WriteTryTrainbag(const TryTrainbag& bag, std::string& error) {
    return WriteWithFormat(bag, error);
}

std::shared_ptr<TryTrainbag> ReadTryTrainbag(std::string_view text, std::string& error) {
    error.clear();
    auto bag = std::make_shared<TryTrainbag>();
    if (!ReadFullSave(text, *bag, error)) return nullptr;
    // The nested bag may be null, which is a valid state and stays null.
    if (bag->rogueLikeCardBag) bag->rogueLikeCardBag->CheckAfterRead();
    return bag;
}

}  // namespace SaveText
