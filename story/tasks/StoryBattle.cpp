// Story battles: a scripted sea battle named by a "storybattle" row, and the port arrival that
// starts one.
#include <memory>

#include "data/rows/Cells.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Sfleet.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/SceneChange.h"
#include "data/player/UserData.h"
#include "story/TaskBag.h"

namespace {

// ReadFleet fills all three pointers or returns nothing, so a holder of this struct need not test
// them.
struct StoryFleet {
    std::shared_ptr<Npcfleet> fleet;
    std::shared_ptr<NpcType> type;
    std::shared_ptr<Npcbattle> battle;
    Formation formation = Formation::tiger;
};

// A "sfleet" row with its "npctype" and "npcbattle" rows; none (after an error line) when any lacks.
std::optional<StoryFleet> ReadFleet(const std::string& battleId, const std::string& fleetId) {
    // The other two lookups need fields of the fleet row and stay empty without it, so the one
    // test below covers each way to fail and logs a single line.
    std::optional<Sfleet> fleet = Sfleet::ById(fleetId);
    std::optional<NpcType> type = fleet ? NpcType::ById(fleet->npctype) : std::nullopt;
    std::optional<Npcbattle> battle = fleet ? Npcbattle::ByLevel(fleet->level) : std::nullopt;
    if (!fleet || !type || !battle) {
        tLog::LogError("TaskBag::StoryBattle " + battleId + ": story fleet " + fleetId +
                           " lacks its sfleet, npctype or npcbattle row; no battle",
                       "");
        return std::nullopt;
    }
    StoryFleet out;
    out.formation = fleet->formation;
    out.fleet = std::make_shared<Sfleet>(*fleet);
    out.type = std::make_shared<NpcType>(*type);
    out.battle = std::make_shared<Npcbattle>(*battle);
    return out;
}

}  // namespace

// Prepares the hand-over to the Battle scene and then changes to it. Each failure returns before
// the first hand-over field is written, and the caller gets no result, just the error line.
void TaskBag::StoryBattle(const std::string& battleId) {
    const JsonDataManager::Table row = JsonDataManager::getDataById("storybattle", battleId);
    if (!row || !row->is_object()) {
        tLog::LogError("TaskBag::StoryBattle: no storybattle row " + battleId + "; no battle", "");
        return;
    }
    // Refused while the Loading scene is active, so the data prepared for a change already under
    // way is not overwritten.
    if (const eng::Scene* scene = eng::SceneManager::GetActiveScene(); scene && scene->name == "Loading") {
        tLog::LogError("TaskBag::StoryBattle " + battleId + ": a scene change is under way; no battle", "");
        return;
    }
    std::string enemyType, playfleet, enemyfleet;
    rows::RowReader r("storybattle", *row, battleId);
    std::optional<int32_t> kind;
    // `kind` stays empty both when the field is missing and when it is no whole number, so the
    // next test catches either.
    if (r.Text("enemyType", enemyType)) kind = rows::ReadInt(enemyType);
    if (!kind || !r.Text("playfleet", playfleet) || !r.Text("enemyfleet", enemyfleet)) {
        tLog::LogError("TaskBag::StoryBattle: storybattle row " + battleId + " does not read; no battle", "");
        return;
    }
    // Every row is read before anything is set, so a broken battle leaves the hand-over as it was.
    std::optional<StoryFleet> enemy = ReadFleet(battleId, enemyfleet);
    if (!enemy) return;
    std::optional<StoryFleet> own;
    // "0" names no fleet: `own` stays empty and isReal becomes true below. Other values must lead
    // to a complete fleet, or the battle is dropped.
    if (playfleet != "0") {
        own = ReadFleet(battleId, playfleet);
        if (!own) return;
    }
    BattleSceneInitData::enemyShipType = static_cast<NpcTypeName_TypeId>(*kind);
    ExploreSceneInitData::StorePlayerLocation();
    // With a scripted own fleet isReal is false and the Extra fields and our formation are set.
    // Otherwise those fields are not touched here, so isReal has to be set in both cases.
    BattleSceneInitData::isReal = !own;
    if (own) {
        BattleSceneInitData::npcFleetExtra = own->fleet;
        BattleSceneInitData::npcTypeExtra = own->type;
        BattleSceneInitData::npcbattleExtra = own->battle;
        BattleSceneInitData::ourFormation = own->formation;
    }
    BattleSceneInitData::isStoryBattle = true;
    BattleSceneInitData::npcFleet = enemy->fleet;
    BattleSceneInitData::npcType = enemy->type;
    BattleSceneInitData::npcbattle = enemy->battle;
    BattleSceneInitData::enemyFormation = enemy->formation;
    BattleSceneInitData::key.reset();
    // Comes last so that the hand-over is complete before the change is requested.
    SceneChange::To("Battle");
}

// Answers whether the waiting main step brings a battle at this port; it starts none. With gift
// "1,12;3,7", type {"1","5"} and port "5" the "3" entry is found and the answer is true; at port
// "6" it is false. The battle itself starts when SetGift applies the "3" entry.
bool TaskBag::JudgeEnterPortFight() {
    if (judgeEnterPortFight) return judgeEnterPortFight();
    if (!Grid::userData || !Grid::userData->task.story) return false;
    const std::shared_ptr<Story>& step = Grid::userData->task.story;
    std::optional<StoryConf> conf = step->GetConf();
    if (!conf) return false;
    const std::string port = PortSceneInitData::portTypeId.value_or("");
    for (const std::string& entry : rows::Split(conf->gift, ';')) {
        std::vector<std::string> f = rows::SplitComma(entry);
        if (f.empty() || f[0] != "3") continue;
        if (conf->type.size() >= 2 && conf->type[0] == "1" && conf->type[1] == port) {
            tLog::Log("taskId:" + step->id + " portTypeId:" + port, "", 1);
            return true;
        }
    }
    return false;
}
