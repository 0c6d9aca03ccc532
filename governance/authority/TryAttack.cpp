/*
 * An attack runs as a chain of steps: Init lets the governor speak, the end of his talk calls
 * ShowBtn, and a yes there leads through the rank check to StartBattle. InitBattle then draws a
 * fleet id and IntoBattle turns it into the static scene data that the battle is loaded with. The
 * steps share the port stored by Init, which InitBattle reads for the class and the owner. A
 * missing table row ends the chain with a log line instead of a scene change.
 */
#include "governance/authority/TryAttack.h"

#include <algorithm>
#include <vector>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Rfleet.h"
#include "data/rows/world/MapConf.h"
#include "port/PortSceneManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"
#include "world/Map.h"
#include "world/PortInfo.h"
#include "world/Rank.h"

namespace {
constexpr int32_t kKnightName = 674;

// Brings a cell to text whether the table stores it as a string or a number: "2" and 2 both come
// out as 2, so comparisons needn't care about the JSON type. An absent column gives an empty
// string.
std::string Cell(const JsonDataManager::Json& row, const char* column) {
    auto it = row.find(column);
    if (it == row.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

void TryAttack::Init(PortSceneManager* port) {
    if (!port || !port->portInfo || !Grid::userData) return tLog::LogError("TryAttack::Init: no port", "");
    GetInstance()->port = port;
    const CountryType mine = Grid::userData->rank.countryType;
    // In a port of the player's own nation the talk gets no callback, so the chain stops here and
    // no question is asked.
    if (mine == port->portInfo->countryType) return GovernorSay("35008", mine, nullptr);
    GovernorSay("35006", mine, [] { TryAttack::GetInstance()->ShowBtn(); });
}

void TryAttack::GovernorSay(const std::string& talkId, CountryType nation, std::function<void()> callback) {
    JsonDataManager::Table table = JsonDataManager::getData("elsetalk");
    if (!table || !table->is_object() || !table->contains(talkId) || !table->at(talkId).is_object())
        return tLog::LogError("Table \"elsetalk\" has no row \"" + talkId + "\"; the governor says nothing", "");
    const auto& row = table->at(talkId);
    // A row without a message array still reaches PlayNpcChat, just with no lines.
    std::vector<std::string> lines;
    if (auto m = row.find("message"); m != row.end() && m->is_array())
        for (const auto& id : *m) {
            std::string line = LanguageUtil::get(id.is_string() ? id.get<std::string>() : id.dump());
            StringUtil::ReplaceAll(line, "{%n}", Rank::GetCountryName(nation));
            lines.push_back(std::move(line));
        }
    const auto column = [&](const char* c) { return row.value(c, JsonDataManager::Json::array()); };
    // Read before the callback is moved into the call below, since a moved-from function can no
    // longer be relied on to tell whether there was one.
    const bool keep = static_cast<bool>(callback);
    NpcChatControl::PlayNpcChat(column("icon"), column("part"), column("name"), lines, 350, "", "", std::move(callback),
                                keep, 0);
}

void TryAttack::ShowBtn() {
    if (!NpcChatUI::HasInstance()) return;
    // The box kept open for the answer holds its level; yes gives it back (no leaves it to the
    // port, as every line said there without a callback does).
    NpcChatUI::GetInstance()->InitRecruitSailor([] {
        TimePause::Reduce();
        NpcChatUI::GetInstance()->DestroyNpcChat();
        // The rank is tested only after a yes, so a player below it still hears the talk and sees
        // the question, then gets Tid_777 in a fresh chat.
        if (Grid::userData && Grid::userData->rank.JudgeNobilityRankGet(kKnightName)) TryAttack::GetInstance()->StartBattle();
        else NpcChatControl::ShowNpcChat("Tid_777");
    });
}

void TryAttack::StartBattle() {
    // The yes handler has already closed the box, so this closes one only if it is still open.
    if (NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->NpcChat) NpcChatUI::GetInstance()->DestroyNpcChat();
    BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::attackPortFleet;
    if (std::optional<std::string> fleet = InitBattle()) IntoBattle(*fleet);
}

std::optional<std::string> TryAttack::InitBattle() {
    if (!port || !port->portInfo) return std::nullopt;
    std::optional<std::string> fleet = GetFleet(port->portConf.classInfo, port->portInfo->countryType);
    if (!fleet)
        tLog::LogError("TryAttack: no \"rfleet\" row defends port " + port->portConf.id + " (class " +
                           port->portConf.classInfo + ") here; no battle",
                       "");
    return fleet;
}

// A row qualifies when its rank equals the port's class, its nation equals the owner's enum value
// as text, and its comma-separated area list holds the current map's area. For a row with area
// "3,5", a map in area 5 matches and one in area 4 does not.
std::optional<std::string> TryAttack::GetFleet(const std::string& portClass, CountryType owner) {
    std::string area;
    if (Grid::map)
        if (std::optional<MapConf> map = MapConf::ById(Grid::map->mapNum)) area = map->area;
    const std::string nation = std::to_string(static_cast<int32_t>(owner));
    std::vector<std::string> candidates;
    JsonDataManager::Table table = JsonDataManager::getData(Rfleet::kTable);
    if (!table || !table->is_object()) return std::nullopt;
    for (const auto& [key, row] : table->items()) {
        if (!row.is_object() || Cell(row, "rank") != portClass || Cell(row, "nation") != nation) continue;
        bool here = false;
        for (const std::string& a : rows::SplitComma(Cell(row, "area")))
            if (a == area) here = true;
        if (here) candidates.push_back(key);
    }
    if (candidates.empty()) return std::nullopt;
    // The empty case has returned above, so there is at least one candidate to index. With
    // several, one is drawn at random, and repeated attacks can meet different fleets.
    return candidates[static_cast<size_t>(MathUtil::GetIntRandom(0, static_cast<int>(candidates.size()), true))];
}

bool TryAttack::IntoBattle(const std::string& fleetId) {
    std::optional<Rfleet> fleet = Rfleet::ById(fleetId);
    std::optional<NpcType> type = fleet ? NpcType::ById(fleet->npctype) : std::nullopt;
    int32_t level = fleet ? fleet->minlevel : 0;
    // The map can raise the level but not lower it: a fleet minimum of 10 on a map with battlelv
    // 25 fights at 25, and on one with battlelv 5 it stays at 10.
    if (Grid::map)
        if (std::optional<MapConf> map = MapConf::ById(Grid::map->mapNum)) level = std::max(level, map->battlelv);
    std::optional<Npcbattle> battle = fleet ? Npcbattle::ByLevel(level) : std::nullopt;
    // All rows are resolved before the first write below, so a failed lookup leaves the stored
    // location and the fleet data as they were.
    if (!fleet || !type || !battle) {
        tLog::LogError("TryAttack: fleet \"" + fleetId + "\" lacks its \"rfleet\", \"npctype\" or \"npcbattle\" row (level " +
                           std::to_string(level) + "); no battle",
                       "");
        return false;
    }
    BattleSceneInitData::isStoryBattle = false;
    BattleSceneInitData::isReal = true;
    ExploreSceneInitData::StorePlayerLocation();
    // The rows are local optionals, so the scene data gets shared copies that outlive this call.
    // They must be in place before LoadingScene is asked for the battle.
    BattleSceneInitData::npcFleet = std::make_shared<Rfleet>(*fleet);
    BattleSceneInitData::key.reset();
    BattleSceneInitData::npcType = std::make_shared<NpcType>(*type);
    BattleSceneInitData::npcbattle = std::make_shared<Npcbattle>(*battle);
    LoadingSceneManager::LoadingScene("Battle");
    return true;
}
