#include "explore/map/TileMapUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "explore/DetailUI.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/ExploreSceneUI.h"
#include "explore/fleets/Monster.h"
#include "explore/fishing/Fish.h"
#include "explore/floating/Floating.h"
#include "explore/map/Port.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "world/CurrentSection.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

namespace {

constexpr float kTile = static_cast<float>(Global::TilePixel);

std::vector<eng::Collider2D*> Around(const eng::Vec3& at, float setting, const std::string& layer) {
    return eng::Physics2D::OverlapCircleAll({at.x, at.y}, setting / kTile, eng::LayerMask::GetMask({layer}));
}

ExplorePlayer* ScenePlayer() {
    eng::GameObject* ship = Grid::player.get();
    return ship ? ship->GetComponent<ExplorePlayer>() : nullptr;
}

std::vector<eng::Collider2D*> AroundPlayer(ExplorePlayer* player, float setting, const std::string& layer) {
    if (!player) return {};
    return Around(player->GetPlayerPosition(), setting, layer);
}

template <class T> T* FirstWith(const std::vector<eng::Collider2D*>& hits) {
    if (hits.empty()) return nullptr;
    return hits.front()->gameObject()->GetComponent<T>();
}

int16_t Cell(float v) {
    // In float, as the fleet's own tile is worked out: a border point keeps the fleet's cell.
    const float t = std::trunc(v * 100.0f / kTile);
    return static_cast<int16_t>(std::clamp(t, 0.0f, 99.0f));
}

// The village or supply-port offer: one pause level that only an answer gives back. A second
// question while one is open is not asked, and takes no level.
void AskLanding(const std::string& placeText, Global::CallBack yes) {
    auto judge = JudgeUI::GetInstance();
    if (judge->GetJudgeUI()) return;
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    std::string message = LanguageUtil::get("chatId_278");
    const std::string place = LanguageUtil::get(placeText);
    if (auto at = message.find("{portName}"); at != std::string::npos) message.replace(at, 10, place);
    if (!judge->InitJudgeUI(std::move(yes), message, "", [] { TimePause::Reduce(); })) TimePause::Reduce();
}

void Load(const std::string& scene) {
    BattleSceneInitData::OnExitBattleScene();
    LoadingSceneManager::LoadingScene(scene);
}

bool Listed(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

X_Y TileMapUtil::CellOf(float x, float y) { return X_Y(Cell(x), Cell(y)); }

bool TileMapUtil::CheckCollide(eng::Vec3 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        tLog::LogError("TileMapUtil::CheckCollide: the point is no finite position; blocked", "");
        return true;
    }
    if (!Grid::map || Grid::map->tiles.empty()) return true;
    const X_Y c = CellOf(p.x, p.y);
    if (!Grid::map->tiles[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)].show) return true;
    const float r = Global::collisionRadius + 5.0f / kTile;
    for (const char* layer : {"Default", "Wall"})
        if (eng::Physics2D::OverlapCircle({p.x, p.y}, r, eng::LayerMask::GetMask({layer}))) return true;
    return false;
}

std::vector<eng::Collider2D*> TileMapUtil::JudgePortContact(ExplorePlayer* player, bool judgeDistanceLong) {
    return AroundPlayer(player, judgeDistanceLong ? Global::judgeDistanceLong : Global::judgeDistance, "Port");
}

bool TileMapUtil::JudgePortAndEnter(ExplorePlayer* player, bool judgeDistanceLong) {
    auto hits = JudgePortContact(player, judgeDistanceLong);
    if (hits.empty()) return false;
    PortEnterAsk(hits);
    return true;
}

void TileMapUtil::PortEnterAsk(const std::vector<eng::Collider2D*>& hits) {
    Port* port = FirstWith<Port>(hits);
    if (!port) return;
    const std::string id = port->portTypeId;
    switch (port->PortGroupTypeName_TypeId) {
        case PortGroupTypeName_TypeId::city:
            AskLanding("Tid_52", [id] { ExploreSceneUI::InitVillageUI(id); });
            break;
        case PortGroupTypeName_TypeId::supplyPort:
            AskLanding("Tid_34", [] { ExploreSceneUI::InitSupplyPortUI(); });
            break;
        case PortGroupTypeName_TypeId::normal:
        case PortGroupTypeName_TypeId::main:
            // A main port is found and recorded as a port: it must be enterable too, or the home
            // port could never be reached again from the sea.
            PortSceneInitData::portTypeId = id;
            ExploreSceneUI::JudgeEnterPortUI(id);
            break;
        default:
            break;
    }
}

bool TileMapUtil::JudgeFishContact() {
    auto hits = AroundPlayer(ScenePlayer(), Global::judgeFish, "fish");
    if (hits.empty() || UIManager::GetSpecifiedUI("FishingUI")) return false;
    eng::Ref<Fish> fish = FirstWith<Fish>(hits);
    UserData* ud = Grid::userData.get();
    if (ud && ud->backpack.HasLicence("treasure_5")) {
        const SecretTreasure* licence = ud->backpack.GetSecretTreasure("treasure_5");
        const int lv = licence ? licence->lv : 0;
        const int rank = fish ? static_cast<int>(fish->fishingRank) : 0;
        if (lv > 2 - rank) {
            NpcChatControl::PlayNpcChat(
                "fish_2", 400, "", "",
                [fish] {
                    NpcChatUI::GetInstance()->InitStartFishing([fish] {
                        if (Fish* f = fish.get()) f->InitFishingPlay();
                    });
                },
                true, 0);
        } else {
            NpcChatControl::PlayNpcChat("fish_3", 400, "", "", [] { TimePause::Reduce(); }, false, 0);
        }
    } else {
        NpcChatControl::PlayNpcChat("fish_1", 400, "", "", [] { TimePause::Reduce(); }, false, 0);
    }
    return true;
}

bool TileMapUtil::JudgeFloatPickUp(ExplorePlayer* player) {
    auto hits = AroundPlayer(player, Global::judgeDistance, "Floating");
    if (hits.empty()) return false;
    // The level first: a popup that cannot open gives it back at once.
    TimePause::Add();
    if (Floating* f = FirstWith<Floating>(hits)) f->CreateFloatingUI();
    DetailUI::UpdateMoveUI();
    return true;
}

void TileMapUtil::JudgeMonster(ExplorePlayer* player) {
    if (Monster* m = FirstWith<Monster>(AroundPlayer(player, Global::judgeDistance, "Monster"))) m->Fight();
}

std::vector<eng::Collider2D*> TileMapUtil::JudgeMerchantContact(const std::string& layerName) {
    return AroundPlayer(ScenePlayer(), Global::judgeMerchant, layerName);
}

void TileMapUtil::EnemyClear() {
    if (!BattleSceneInitData::key) return;
    ClearInSection(BattleSceneInitData::enemyShipType, *BattleSceneInitData::key);
}

void TileMapUtil::ClearInSection(NpcTypeName_TypeId type, const std::string& key) {
    auto section = CurrentSection::MapNum();
    if (!section || !Grid::userData) {
        tLog::LogError("TileMapUtil::EnemyClear: no section to record fleet \"" + key + "\" in", "");
        return;
    }
    auto saved = Grid::userData->GetMapSaveData(*section);
    if (!saved) return;
    auto append = [&](std::vector<std::string>& list) {
        if (!Listed(list, key)) list.push_back(key);
    };
    auto mark = [&](SaveMap<std::shared_ptr<MerchantSaveState>>& states, const char* what) {
        auto it = states.find(key);
        if (it == states.end() || !it->second) {
            tLog::LogError(std::string("TileMapUtil::EnemyClear: section ") + *section + " has no " + what + " \"" + key +
                               "\"; nothing recorded",
                           "");
            return;
        }
        it->second->battle = true;
    };
    switch (type) {
        case NpcTypeName_TypeId::pirateFleet: append(saved->piratesClear); break;
        case NpcTypeName_TypeId::merchantFleet: mark(saved->merchantsState, "merchant fleet"); break;
        case NpcTypeName_TypeId::warFleet: mark(saved->warFleetState, "war fleet"); break;
        case NpcTypeName_TypeId::royalFleet: append(saved->royalsClear); break;
        case NpcTypeName_TypeId::monster: append(saved->monstersClear); break;
        case NpcTypeName_TypeId::treasurement: append(saved->treasuresClear); break;
        default: break;
    }
}

void TileMapUtil::EndBattleScene() {
    using T = NpcTypeName_TypeId;
    const T type = BattleSceneInitData::enemyShipType;
    if (BattleSceneInitData::isStoryBattle) {
        const auto& fleet = BattleSceneInitData::npcFleet;
        const std::string& before = LoadingSceneInitData::preSceneName;
        if (fleet && fleet->id == "20061") return Load("End_1");
        if (before == "End_2") return Load("End_3");
        if (before == "Port") return Load("Port");
    } else if (!BattleSceneInitData::isForeword && !BattleSceneInitData::isLose) {
        // Only a won fight counts for the tasks; a lost one still clears the fleet from the map.
        if (type == T::pirateFleet || type == T::gift) TaskBag::KillPirate();
        else if (type == T::merchantFleet) TaskBag::KillMfleet();
        else if (type == T::monster) TaskBag::KillMonster();
    }
    switch (type) {
        case T::portFleet:
            PortSceneInitData::portLocationType = PortBuildId::main;
            return Load("Port");
        case T::hfleet:
            PortSceneInitData::portLocationType = PortBuildId::main;
            PortSceneInitData::battleEvent = true;
            return Load("Port");
        case T::attackPortFleet:
            PortSceneInitData::portLocationType = PortBuildId::main;
            PortSceneInitData::defeatedPort = true;
            return Load("Port");
        case T::bFleet: return Load(BattleSceneInitData::isEnterPort ? "Port" : "Main");
        default: return Load("Main");
    }
}

int32_t TileMapUtil::GetEnemyFightNum(const Npcfleet& npcfleet) {
    const int32_t sectionLevel = Grid::map ? Grid::map->mapConf.battlelv : 0;
    const int32_t lv = std::max(npcfleet.minlevel, sectionLevel);
    auto row = Npcbattle::ByLevel(lv);
    if (!row) {
        tLog::LogError("TileMapUtil::GetEnemyFightNum: no \"npcbattle\" row " + std::to_string(lv) + " for fleet \"" +
                           npcfleet.id + "\"",
                       "");
        return 0;
    }
    const int64_t perShip = static_cast<int64_t>(row->sn) + 79 * static_cast<int64_t>(std::trunc(row->fp)) +
                            474 * static_cast<int64_t>(std::trunc(row->fgt)) + static_cast<int64_t>(std::trunc(row->end));
    int64_t sum = 0;
    for (const std::string& ship : npcfleet.ships)
        if (ship != "0") sum += perShip;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (sum > kMax) {
        tLog::LogError("TileMapUtil::GetEnemyFightNum: fleet \"" + npcfleet.id + "\" has a fight power of " +
                           std::to_string(sum) + ", kept to " + std::to_string(kMax),
                       "");
        return static_cast<int32_t>(kMax);
    }
    return static_cast<int32_t>(sum);
}

const char* TileMapUtil::AssessmentId(int64_t npcFight, int64_t playerFight) {
    const int64_t p = playerFight == 0 ? 0 : 100 * npcFight / playerFight;
    if (p < 60) return "chatId_254";
    if (p < 90) return "chatId_255";
    if (p < 120) return "chatId_256";
    if (p < 150) return "chatId_257";
    return "chatId_258";
}

std::string TileMapUtil::GetAssessmentMsg(int64_t npcFight, int64_t playerFight) {
    tLog::Log("瞭望敌人战斗力：" + std::to_string(npcFight), "", 1);
    tLog::Log("瞭望自己方战斗力：" + std::to_string(playerFight), "", 1);
    return LanguageUtil::get(AssessmentId(npcFight, playerFight));
}

bool TileMapUtil::JudgeHostile(CountryType countryType, int32_t num) {
    if (!Grid::userData) return false;
    return Grid::userData->rank.GetContribution(countryType) < num;
}

eng::Vec2 TileMapUtil::GetNullPosition(int row, int col, const PortConf& portconf) {
    JsonDataManager::Table layout = JsonDataManager::getResource("MapData/" + portconf.area);
    const JsonDataManager::Json* tiles = nullptr;
    if (layout && layout->is_object())
        if (auto it = layout->find("tiles"); it != layout->end() && it->is_array()) tiles = &*it;
    auto open = [&](int r, int c) {
        if (!tiles || r < 0 || c < 0 || static_cast<size_t>(r) >= tiles->size()) return false;
        const auto& line = (*tiles)[static_cast<size_t>(r)];
        if (!line.is_array() || static_cast<size_t>(c) >= line.size()) return false;
        return Map::GetTileTypeByRow(*tiles, r, c) == "0";
    };
    for (int reach : {1, 2}) {
        bool found = false;
        eng::Vec2 at{0, 0};
        for (int r = row - reach; r <= row + reach; ++r)
            for (int c = col - reach; c <= col + reach; ++c)
                if (open(r, c)) {
                    // The first open cell of each row; a later row's replaces it.
                    at = {static_cast<float>(r), static_cast<float>(c)};
                    found = true;
                    break;
                }
        if (found) return at;
    }
    return {static_cast<float>(row), static_cast<float>(col)};
}
