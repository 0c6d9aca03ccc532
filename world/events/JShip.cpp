/*
 * Decides whether the player is arrested and leads from there to the forced battle. IsArrested
 * picks a row by the arrest number and draws against its chance; the id it returns is what
 * ShowArrseDiag takes. That dialogue's end callback starts ArrestBattle, which gathers the fleet,
 * NPC type and battle rows and passes them to EventBattle::Load. The steps share the player's
 * arrest number and the static battle scene data.
 */
#include "world/events/JShip.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "data/player/UserData.h"
#include "data/rows/npc/Bfleet.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/world/MapConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/StringUtil.h"
#include "world/CurrentSection.h"
#include "world/PortUtil.h"
#include "world/events/EventBattle.h"

JShip::JShip(const std::string& rowId) : id(rowId) {
    if (std::optional<JshipConf> row = JshipConf::ById(rowId)) conf = std::move(*row);
}

JShip::JShip(JshipConf row) : id(row.id), conf(std::move(row)) {}

std::string JShip::isTrigger(int number) {
    JsonDataManager::Table table = JsonDataManager::getData(JshipConf::kTable);
    if (!table || !table->is_object()) return "";
    std::string best;
    int32_t bestNum = 0;
    for (const auto& [key, row] : table->items()) {
        std::optional<JshipConf> conf = JshipConf::ById(key);
        // The rows need not be sorted. With "num" 200, 10 and 50 and a number of 60, 200 is
        // skipped, 10 is taken first and 50 then replaces it.
        if (!conf || conf->num <= 0 || conf->num > number) continue;
        if (best.empty() || conf->num > bestNum) {
            best = key;
            bestNum = conf->num;
        }
    }
    return best;
}

// The rank must match exactly; any other text adds nothing.
int32_t JShip::GetRobNum(const std::string& rank) {
    if (rank == "C") return 10000;
    if (rank == "B") return 50000;
    if (rank == "A") return 100000;
    if (rank == "S") return 500000;
    if (rank == "SS") return 1000000;
    return 0;
}

std::optional<std::string> JShip::IsArrested(bool isEnterPort) {
    if (!Grid::userData) return std::nullopt;
    const int32_t n = Grid::userData->rank.arrestNumber;
    if (n <= 0) return std::nullopt;
    const std::string rowId = isTrigger(n);
    if (rowId.empty()) return std::nullopt;
    std::optional<JshipConf> row = JshipConf::ById(rowId);
    if (!row) return std::nullopt;
    const double r = PortUtil::GetRandomDouble();
    const double chance = isEnterPort ? row->portpercent : row->robpercent;
    // The draw must be strictly below the chance, so an equal draw lets the player go. Written
    // this way, a chance that is not a number also means no arrest.
    if (!(r < chance)) return std::nullopt;
    // Written only once the arrest is certain; a check that ends without one leaves the battle
    // data as it was.
    BattleSceneInitData::isEnterPort = isEnterPort;
    return rowId;
}

void JShip::ShowArrseDiag(const std::string& JShipId) {
    std::optional<JshipConf> row = JshipConf::ById(JShipId);
    if (!row) return;
    const std::string fleetId = row->npc;
    const std::string t = StringUtil::ShortNumText(Grid::userData ? Grid::userData->rank.arrestNumber : 0);
    const std::string talkId = JShipId == "jship_6" ? "bfleet_4" : "bfleet_1";
    auto found = rows::FindRow("elsetalk", talkId);
    // The battle starts only from the chat's end callback, so each early return in this method
    // also means no battle.
    if (!found) return;
    rows::RowReader r("elsetalk", *found->row, talkId);
    std::vector<std::string> message, part, name, icon;
    if (!r.Array("message", message, true) || !r.Array("part", part, true) || !r.Array("name", name, true) ||
        !r.Array("icon", icon, true))
        return;
    if (part.size() < message.size() || name.size() < message.size() || icon.size() < message.size()) {
        r.Fail("message", "longer than \"part\", \"name\" or \"icon\"");
        return;
    }
    std::vector<std::string> lines;
    std::vector<int> parts;
    for (size_t i = 0; i < message.size(); ++i) {
        std::string line = LanguageUtil::get(message[i]);
        // The search resumes behind the inserted text. With a t of 3 characters put in at position
        // 5 it goes on at 8, so the inserted text is never scanned again.
        for (size_t at = line.find("{a%}"); at != std::string::npos; at = line.find("{a%}", at + t.size()))
            line.replace(at, 4, t);
        std::optional<int32_t> p = rows::ReadInt(part[i]);
        if (!p) {
            r.FailCell("part", part[i], "not a whole number");
            return;
        }
        lines.push_back(std::move(line));
        parts.push_back(*p);
    }
    name.resize(message.size());
    icon.resize(message.size());
    // The fleet id is captured by value because the callback can run after this method has
    // returned.
    ScreenSay::PlayNpcChat(icon, parts, name, lines, 420, "0", "", [fleetId] { ArrestBattle(fleetId); }, false, 0);
}

bool JShip::ArrestBattle(const std::string& fleetId) {
    std::optional<Bfleet> fleet = Bfleet::ById(fleetId);
    std::optional<NpcType> type = fleet ? NpcType::ById(fleet->npctype) : std::nullopt;
    int32_t level = fleet ? fleet->minlevel : 0;
    // The section can only raise the level: minlevel 10 in a section with battlelv 25 reads battle
    // row "25", while minlevel 40 there stays 40. Without a section, the fleet's own minimum
    // counts.
    if (std::optional<std::string> section = CurrentSection::MapNum())
        if (std::optional<MapConf> map = MapConf::ById(*section)) level = std::max(level, map->battlelv);
    std::optional<Npcbattle> battle = type ? Npcbattle::ById(std::to_string(level)) : std::nullopt;
    // All three rows are read before the hand-over, so a failure leaves the scene data that Load
    // writes untouched.
    if (!fleet || !type || !battle) {
        tLog::LogError("JShip::ArrestBattle: patrol " + fleetId + " has no fleet, NPC type or battle row; no battle", "");
        return false;
    }
    EventBattle::Load(NpcTypeName_TypeId::bFleet, std::make_shared<Bfleet>(std::move(*fleet)), std::move(*type),
                      std::move(*battle));
    return true;
}
