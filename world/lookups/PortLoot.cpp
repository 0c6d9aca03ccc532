// The day's sea event and the loot of a won battle.
#include <algorithm>
#include <limits>
#include <utility>

#include "data/rows/events/SailEventConf.h"
#include "data/rows/npc/Npcfleet.h"
#include "data/rows/trade/Drop.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "world/CurrentSection.h"
#include "world/PortUtil.h"
#include "world/events/SailEvent.h"

namespace {
void AddCount(rows::Dict<int32_t>& into, const std::string& id, int32_t count) {
    auto it = into.find(id);
    if (it == into.end()) {
        into[id] = count;
        return;
    }
    const int64_t sum = int64_t{it->second} + count;
    it->second = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

struct Entry {
    std::string id;
    int32_t count = 0;
    int32_t rate = 0;
};

// "item,count,rate" as read from a loot cell or a drop list; none (one error line) otherwise.
std::optional<Entry> ReadEntry(const std::vector<std::string>& parts, const std::string& where) {
    std::optional<int32_t> count = parts.size() == 3 ? rows::ReadInt(parts[1]) : std::nullopt;
    std::optional<int32_t> rate = parts.size() == 3 ? rows::ReadInt(parts[2]) : std::nullopt;
    if (!count || !rate || parts[0].empty()) {
        tLog::LogError(where + " is not item,count,rate; left out", "");
        return std::nullopt;
    }
    return Entry{parts[0], *count, *rate};
}

// The "proloot" item of the section for this fleet, if its draw comes up.
void ProLoot(const std::string& key, rows::Dict<int32_t>& map) {
    std::optional<std::string> section = CurrentSection::MapNum();
    if (!section) {
        tLog::LogError("PortUtil::GetDrop: no current section; no section loot", "");
        return;
    }
    auto found = rows::FindRow("proloot", *section);
    if (!found) return;  // FindRow has said why; the drop list still counts
    auto cell = found->row->find(key);
    if (cell == found->row->end()) return;
    if (!cell->is_string()) {
        tLog::LogError(rows::ErrorLine("proloot", *section, key, "is not a text; no section loot"), "");
        return;
    }
    const std::string text = cell->get<std::string>();
    if (text.empty() || text == "null") return;
    std::optional<Entry> e = ReadEntry(rows::SplitComma(text), rows::ErrorLine("proloot", *section, key, "\"" + rows::CutCell(text) + "\""));
    if (e && PortUtil::GetRangeRand(e->rate)) map[e->id] = e->count;
}
}  // namespace

std::shared_ptr<SailEvent> PortUtil::GetSailEvent(const std::string& area) {
    JsonDataManager::Table table = JsonDataManager::getData(SailEventConf::kTable);
    if (!table || !table->is_object()) return nullptr;
    std::vector<std::shared_ptr<SailEvent>> candidates;
    for (const auto& [key, row] : table->items()) {
        std::optional<SailEventConf> conf = SailEventConf::ByRow(row);
        if (!conf) return nullptr;  // a broken row: no event today rather than a skewed draw
        std::vector<std::string> seas = rows::SplitComma(conf->triggerSea);
        if (std::find(seas.begin(), seas.end(), area) == seas.end()) continue;
        std::shared_ptr<SailEvent> event = SailEvent::Make(*conf);
        if (!event) return nullptr;  // Make has named the row
        candidates.push_back(std::move(event));
    }
    return PickSailEvent(candidates, MathUtil::GetIntRandom(0, RATIOBASE, true));
}

std::shared_ptr<SailEvent> PortUtil::PickSailEvent(const std::vector<std::shared_ptr<SailEvent>>& candidates, int r) {
    for (const std::shared_ptr<SailEvent>& event : candidates) {
        if (event->conf.rate >= r) return event;
        r -= event->conf.rate;
    }
    return nullptr;
}

std::string PortUtil::DropKey(int32_t fleetKind, const std::string& rank) {
    const char* name = nullptr;
    switch (static_cast<NpcConfigName>(fleetKind)) {
        case NpcConfigName::pfleet: name = "pfleet"; break;
        case NpcConfigName::mfleet: name = "mfleet"; break;
        case NpcConfigName::todo: name = "todo"; break;
        case NpcConfigName::monster: name = "monster"; break;
        case NpcConfigName::pgift: name = "pgift"; break;
        case NpcConfigName::rfleet: name = "rfleet"; break;
        case NpcConfigName::hfleet: name = "hfleet"; break;
    }
    return (name ? std::string(name) : std::to_string(fleetKind)) + "_" + rank;
}

rows::Dict<int32_t> PortUtil::GetDrop() {
    rows::Dict<int32_t> map;
    std::shared_ptr<Npcfleet> fleet = BattleSceneInitData::npcFleet;
    if (!fleet) {
        tLog::LogError("PortUtil::GetDrop: no beaten fleet; no loot", "");
        return map;
    }
    if (!BattleSceneInitData::isStoryBattle)
        ProLoot(DropKey(static_cast<int32_t>(BattleSceneInitData::enemyShipType), fleet->rank), map);

    std::vector<Entry> candidates;
    for (const std::vector<std::string>& parts : Drop::EntriesOf(fleet->drop)) {
        // The loot rolls every entry by its rate; an entry that gives none cannot be rolled.
        std::string text;
        for (const std::string& p : parts) text += (text.empty() ? "" : ",") + p;
        std::optional<Entry> e =
            ReadEntry(parts, rows::ErrorLine("drop", fleet->drop, "drop", "\"" + rows::CutCell(text) + "\""));
        if (!e || e->rate == 0) continue;
        if (e->rate == RATIOBASE) {
            AddCount(map, e->id, e->count);
            continue;
        }
        candidates.push_back(std::move(*e));
    }

    // Each candidate is tried once, in random order. Drawing among the untried ones keeps that
    // order uniform and always ends; redrawing until an untried index came up could cycle forever
    // under the fixed clock of a headless run.
    const int64_t wanted = int64_t{DROPNUMBER} - static_cast<int64_t>(map.size());
    int64_t successes = 0;
    while (!candidates.empty()) {
        const int at = GetRandIndex(static_cast<int>(candidates.size()));
        Entry e = std::move(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
        if (GetRangeRand(e.rate)) {
            AddCount(map, e.id, e.count);
            ++successes;
        }
        if (successes >= wanted) break;
    }
    return map;
}
