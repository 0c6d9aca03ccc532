/*
 * Builds a sea battle, opens it with a talk and watches it frame by frame. Once loading ends,
 * Build takes the two fleets from the static BattleSceneInitData or the player's team, turns each
 * ship into a view with a controller and weapons, and holds the game paused until ShowBattleTalk
 * has picked the opening. Update then sums both sides and judges the end. Formations must be
 * settled before the positions, positions before the ships, and a ship's stats before
 * CalBattleProperties, since each step reads what the one before it wrote.
 */
#include "battle/BattleSceneManager.h"

#include <cmath>

#include "battle/talk/BattleTalkControler.h"
#include "battle/pool/ObjectPool.h"
#include "battle/scene/FormationUtil.h"
#include "battle/skills/BattleSkillUI.h"
#include "battle/skills/SkillController.h"
#include "battle/ship/MoveAI.h"
#include "battle/camera/BattleCameraFlow.h"
#include "battle/ui/BattleSceneUI.h"
#include "battle/ui/GameOverUI.h"
#include "battle/ui/HPBar.h"
#include "battle/ui/PreBattleAnim.h"
#include "battle/ui/ZoomingUI.h"
#include "battle/weapons/CannonOnShip.h"
#include "battle/weapons/HeliOnShip.h"
#include "battle/weapons/LaserOnShip.h"
#include "battle/weapons/LightsaberOnShip.h"
#include "battle/weapons/MissileOnShip.h"
#include "battle/weapons/SwordOnShip.h"
#include "battle/weapons/monster/CarpKingOnShip.h"
#include "battle/weapons/monster/DragonAtkOnShip.h"
#include "battle/weapons/monster/DragonTornadoOnShip.h"
#include "battle/weapons/monster/PufferAtkOnShip.h"
#include "battle/weapons/monster/WhaleAtkOnShip.h"
#include "data/TimePause.h"
#include "data/fleet/CheckedInt.h"
#include "data/fleet/FleetHooks.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "data/rows/npc/NpcType.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/log/MessageCenter.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "world/Map.h"

REGISTER_COMPONENT(BattleSceneManager);

namespace {
// Ship pictures whose health bars CreateShipView flattens to 0.7 of their height. The ids are
// compared one by one, not as a range: "2153" is not among them and keeps full-size bars.
bool BarsSquashed(const std::string& logoid) {
    return logoid == "2150" || logoid == "2152" || logoid == "2154" || logoid == "2155" || logoid == "2156" ||
           logoid == "2157";
}

// Gives a value for string cells alone: a null row, a missing column or a cell holding a JSON
// number all come back as nullopt, so callers need one check for every failure.
std::optional<std::string> Cell(const JsonDataManager::Table& row, const char* column) {
    if (!row || !row->is_object() || !row->contains(column) || !(*row)[column].is_string()) return std::nullopt;
    return (*row)[column].get<std::string>();
}

// A stand-in body for a ship whose picture is missing, with the children the battle looks up.
eng::GameObject* FallbackShip(const std::string& name) {
    eng::GameObject* ship = eng::GameObject::Create(name);
    ship->AddComponent<eng::SpriteRenderer>()->SetSpritePath("Sprites/ship");
    // CreateShipView reads the bars' place from Canvas before hiding it, and AddEqups takes the
    // child Fire as the cannon's firing point, so both names must match those lookups.
    eng::GameObject* canvas = eng::GameObject::Create("Canvas", ship);
    canvas->transform()->SetLocalPosition({0, 0.75f, 0});
    eng::GameObject::Create("ShipSprite", ship)->AddComponent<eng::SpriteRenderer>();
    eng::GameObject::Create("Fire", ship);
    return ship;
}
}  // namespace

// Wires the fleet model's hooks and the scene's builder. It must run before the battle scene is
// loaded or a hook is called.
void BattleSceneManager::Register() {
    // The fleet model opens these when the fleet is lost, at sea or in a battle.
    FleetHooks::showGameOverPanel = [] { GameOverUI::ShowGameOverPanel(); };
    // HasInstance is asked first so that a fleet lost at sea, with no battle UI open, does nothing
    // here.
    FleetHooks::hiddenLoseContent = [] {
        if (BattleSceneUI::HasInstance()) BattleSceneUI::GetInstance()->HiddenLoseContent();
    };
    eng::SceneManager::RegisterScene(kSceneName, [](eng::Scene&) {
        if (eng::Resources::Instantiate(kScenePrefab)) return;
        // Without the scene's prefab the battle still has a manager, a camera and a pool.
        tLog::LogError(std::string("BattleSceneManager: no \"") + kScenePrefab + "\"; a bare scene is built", "");
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographicSize = 14;
        eng::GameObject::Create("background")->AddComponent<eng::SpriteRenderer>();
        eng::GameObject::Create("Pool")->AddComponent<ObjectPool>();
        eng::GameObject::Create("BattleSceneManager")->AddComponent<BattleSceneManager>();
    });
}

// Two tests, because a monster may be known by the enemy's ship type or just by the fleet's
// logoid. Build hands the result to FormationUtil for the enemy's positions, not for ours.
bool BattleSceneManager::IsMonsterBattle() {
    if (BattleSceneInitData::enemyShipType == NpcTypeName_TypeId::monster) return true;
    const auto& f = BattleSceneInitData::npcFleet;
    return f && (f->logoid == "9501" || f->logoid == "9502");
}

void BattleSceneManager::Start() {
    // Bound before the base Start, so that the name Build later subscribes with already leads to a
    // method, however soon loading ends.
    RegisterMethod("OnPreBattleOver", &BattleSceneManager::OnPreBattleOver);
    SceneManagerWithLoading::Start();
}

void BattleSceneManager::PreloadOver() {
    SceneManagerWithLoading::PreloadOver();
    // The flag is set before Build runs, so a repeated call, even one made from inside Build,
    // cannot create the fleets twice.
    if (built_) return;
    built_ = true;
    Build();
}

void BattleSceneManager::Build() {
    SetBackGround();
    BattleSceneInitData::isLose = false;
    BattleSceneInitData::chaseNumber = 0;
    // An empty nextSceneName means the scene was not reached through the loading scene, so no
    // battle was prepared and test data is filled in. Otherwise the formations are copied from the
    // player's team and the enemy fleet. Either way they are settled before the positions below
    // are computed.
    if (!LoadingSceneInitData::nextSceneName.empty()) {
        BattleSceneInitData::testFlag = false;
        if (BattleSceneInitData::isReal && Grid::userData) BattleSceneInitData::ourFormation = Grid::userData->team.formation;
        if (BattleSceneInitData::npcFleet) BattleSceneInitData::enemyFormation = BattleSceneInitData::npcFleet->formation;
    } else {
        BattleSceneInitData::testFlag = true;
        BattleSceneInitData::InitTestData();
    }
    if (eng::GameObject* cam = eng::GameObject::Find("Main Camera")) battleCameraFlow = cam->AddComponent<BattleCameraFlow>();
    const auto& fleet = BattleSceneInitData::npcFleet;
    // These three fleets open with the looping pre-battle music in place of the usual battle
    // music.
    if (fleet && (fleet->id == "20004" || fleet->id == "20005" || fleet->id == "20062")) {
        AudioUtil::initAudio(gameObject());
        AudioUtil::PlayMusic("m_pre_battle", true);
    } else {
        AudioUtil::PlayGameMusic(gameObject(), "Battle");
    }
    // Holds the pause over the whole setup. ShowBattleTalk gives it back once on each of its ways
    // out, and LeaveUnfought does so when there is no fight; a new exit needs the same
    // TimePause::Reduce or the game stays stopped.
    TimePause::Add();
    Grid::battleSceneManager = this;
    UIManager::Init();
    BattleSceneUI::GetInstance()->InitTitleUI();
    ZoomingUI::GetInstance()->InitZoomingUI();
    const bool monster = IsMonsterBattle();
    // One position for each of the nine formation cells, per side. CreateShipView looks ships up
    // here by cell, so this has to come before any ship is created.
    for (int i = 0; i < 9; ++i) {
        ourShipsPosition[static_cast<size_t>(i)] =
            FormationUtil::GetPosition(BattleSceneInitData::ourFormation, i, false, false);
        enemyShipsPosition[static_cast<size_t>(i)] =
            FormationUtil::GetPosition(BattleSceneInitData::enemyFormation, i, true, monster);
    }
    enemyShips = {};
    ourShips = {};
    CreatePlayerShip();
    CreateEnemyShip();
    // A side counts as present as soon as one slot holds a ship. If either has none, Build returns
    // before initDataDone is set, and Update does not go on to judge a battle without opponents.
    auto fielded = [](const ShipArray& side) {
        for (const auto& r : side)
            if (r) return true;
        return false;
    };
    if (!fielded(ourShips) || !fielded(enemyShips)) {
        LeaveUnfought(!fielded(ourShips) ? "our side fields no ship" : "the enemy side fields no ship");
        return;
    }
    // The totals are taken now so that the title's first drawing finds the ships just created, as
    // Update has not yet summed anything.
    RefreshTeamData();
    BattleSceneUI::GetInstance()->refreshTitleUI();
    BattleSkillUI::InitBattleSkillUI(gameObject()->AddComponent<SkillController>());
    // Foreword and story battles go straight to their talk. The others play the pre-battle
    // animation, and the talk waits for the OnPreBattleOver message, which is why the subscription
    // is made before the animation is shown.
    if (BattleSceneInitData::isForeword || BattleSceneInitData::isStoryBattle) {
        ShowBattleTalk();
    } else {
        Brenmoor::MessageCenter::Add(this, "OnPreBattleOver");
        PreBattleAnim::Show("pfleet");
    }
    initDataDone = true;
}

void BattleSceneManager::LeaveUnfought(const std::string& why) {
    // Falls back to "Main" when no previous scene is known or when it is the battle itself; going
    // back there would open the same unfought battle again.
    const std::string back = LoadingSceneInitData::preSceneName.empty() || LoadingSceneInitData::preSceneName == kSceneName
                                 ? std::string("Main")
                                 : LoadingSceneInitData::preSceneName;
    tLog::LogError("BattleSceneManager: " + why + "; the battle is not fought, back to \"" + back + "\"", "");
    // Returns the pause taken in Build, which would otherwise be carried into the next scene.
    TimePause::Reduce();
    LoadingSceneManager::LoadingScene(back);
}

void BattleSceneManager::Update() {
    SceneManagerWithLoading::Update();
    // While the game is paused nothing is summed or judged, which also keeps the battle from
    // ending during its own setup.
    if (!initDataDone || Grid::timePause) return;
    // Summed before judging, so that the end is decided on this frame's ships and not on the last
    // frame's.
    RefreshTeamData();
    JudgeFinished();
    // The end has drawn the title afresh and stopped the game; a frame after it must not.
    if (!Grid::timePause) BattleSceneUI::GetInstance()->refreshTitleUI();
}

// Drops this object's subscriptions, since a message sent later would reach a destroyed manager,
// and lets go of the pool that belonged to this scene.
void BattleSceneManager::OnDestroy() {
    Brenmoor::MessageCenter::Remove(this);
    ObjectPool::instance.reset();
}

void BattleSceneManager::OnPreBattleOver() { ShowBattleTalk(); }

// Takes a Ref and not a plain pointer because the animator may be destroyed during the wait; the
// Ref is read again after it, and an empty one ends the coroutine quietly.
eng::Coroutine BattleSceneManager::HideFireEffect(eng::Ref<eng::Animator> animator, float delay) {
    co_await eng::WaitForSeconds(delay);
    if (eng::Animator* a = animator.get()) a->SetTrigger("idle");
}

// Puts the message off by one frame, so that whatever started this coroutine finishes its own
// frame before the talk opens.
eng::Coroutine BattleSceneManager::PreBattleOverNextFrame() {
    co_await eng::NextFrame{};
    Brenmoor::MessageCenter::Dispatch(this, "OnPreBattleOver");
}

// Picks the opening in a fixed order: foreword chat, then a story for this map and enemy, then the
// fleet's own line from "elsetalk". The callback begin is handed to the chat so that fighting
// starts when the talk is done; where there is no fleet or no row, BattleBegin is called directly
// and the battle still starts.
void BattleSceneManager::ShowBattleTalk() {
    // Unsubscribed first, so that a second message cannot open another talk and return the pause
    // twice.
    Brenmoor::MessageCenter::Remove(this, "OnPreBattleOver");
    auto begin = [] { BattleTalkControler::BattleBegin(); };
    if (BattleSceneInitData::isForeword) {
        const int n = BattleSceneInitData::forewordNum;
        // The foreword's number chooses the chat: 1 plays "pre_2", 3 plays "pre_6" and 5 plays
        // "end_3".
        const char* chat = n == 1 ? "pre_2" : n == 3 ? "pre_6" : n == 5 ? "end_3" : nullptr;
        if (chat) NpcChatControl::PlayNpcChat(chat, 420, "", "", begin, false, 0);
        TimePause::Reduce();
        return;
    }
    const auto& fleet = BattleSceneInitData::npcFleet;
    // checkStory is tested before the call because it may be unset. When it returns true the story
    // has taken over and received begin, so the fleet's own line is skipped. Without a fleet the
    // nation is passed as 0.
    if (Grid::map && checkStory &&
        checkStory("10", Grid::map->mapNum, std::to_string(static_cast<int>(BattleSceneInitData::enemyShipType)), begin,
                   fleet ? static_cast<int>(fleet->nation) : 0, true)) {
        TimePause::Reduce();
        return;
    }
    if (!fleet) {
        tLog::LogError("BattleSceneManager: no enemy fleet to open the battle with", "");
        BattleTalkControler::BattleBegin();
        TimePause::Reduce();
        return;
    }
    const std::string talk = BattleSceneInitData::isDefense ? fleet->GetDefmes() : fleet->atkmes;
    // Cleared once the line has been chosen: the flag is static and would otherwise make the next
    // battle open with the defence line too.
    BattleSceneInitData::isDefense = false;
    JsonDataManager::Table row = JsonDataManager::getDataById("elsetalk", talk);
    const auto kind = BattleSceneInitData::enemyShipType;
    if (!row) {
        tLog::LogError("BattleSceneManager: no \"elsetalk\" row \"" + talk + "\"; the battle starts without a talk", "");
        BattleTalkControler::BattleBegin();
    } else if ((kind == NpcTypeName_TypeId::pirateFleet || kind == NpcTypeName_TypeId::gift) &&
               !BattleSceneInitData::isStoryBattle) {
        // Outside story battles, pirate and gift fleets do not start the fight when the chat ends;
        // they go on to InitBattleTalk. The other kinds, and story battles of these two, pass
        // begin.
        NpcChatControl::PlayNpcChat(*row, 400, "", "", [] { NpcChatUI::GetInstance()->InitBattleTalk(); }, true, 0);
    } else {
        NpcChatControl::PlayNpcChat(*row, 400, "", "", begin, false, 0);
    }
    TimePause::Reduce();
}

// Sums current hull and crew from zero on every call, so nothing has to be subtracted when a ship
// is hit. Ships that are dead or inactive are left out: with hulls of 300 and 200 and the second
// ship dead, the side has 300. The maximum totals are separate and grow only as ships are created.
void BattleSceneManager::RefreshTeamData() {
    ourTeamHP = ourTeamSailorNum = enemyTeamHP = enemyTeamSailorNum = 0;
    auto sum = [](const ShipArray& side, int64_t& hp, int64_t& crew) {
        for (const auto& r : side) {
            eng::GameObject* go = r.get();
            BattleShipController* c = BattleShipController::Of(go);
            if (!c || !c->alive || !go->activeInHierarchy()) continue;
            hp += c->m_hp;
            crew += c->m_sailorNum;
        }
    };
    sum(enemyShips, enemyTeamHP, enemyTeamSailorNum);
    sum(ourShips, ourTeamHP, ourTeamSailorNum);
}

// On a map, the terrain's landform names the picture, and "jap" stands in when there is no
// landform or no such picture. Off the map, forewords 3 and 1 have fixed pictures; in other cases
// the scene keeps the background it came with.
void BattleSceneManager::SetBackGround() {
    eng::GameObject* bg = eng::GameObject::Find("background");
    eng::SpriteRenderer* r = bg ? bg->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!r) return;
    std::shared_ptr<eng::Sprite> sprite;
    if (Grid::map) {
        std::string landforms = Cell(JsonDataManager::getDataById("terrain", Grid::map->terrain), "landforms").value_or("");
        // Landform "fre" shares the picture of "god".
        if (landforms == "fre") landforms = "god";
        if (!landforms.empty()) sprite = SpritesDataManager::getSprite("battle/bg/" + landforms);
        if (!sprite) sprite = SpritesDataManager::getSprite("battle/bg/jap");
    } else if (BattleSceneInitData::forewordNum == 3) {
        sprite = SpritesDataManager::getSprite("battle/bg/sku");
    } else if (BattleSceneInitData::forewordNum == 1) {
        sprite = SpritesDataManager::getSprite("battle/bg/god");
    } else {
        return;
    }
    if (!sprite) return;
    r->SetSprite(sprite);
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->SetSize({90, 77});
}

// A staged battle takes our side from a configured fleet, just as the enemy's is; a real one takes
// it from the player's own team.
void BattleSceneManager::CreatePlayerShip() {
    if (!BattleSceneInitData::isReal) {
        if (BattleSceneInitData::npcFleetExtra)
            CreateFleetFromConfig(*BattleSceneInitData::npcFleetExtra, BattleSceneInitData::npcbattleExtra.get(), false);
        else
            tLog::LogError("BattleSceneManager: a staged battle without the fleet of our side", "");
        return;
    }
    if (!Grid::userData) return;
    Team& team = Grid::userData->team;
    // An index outside the list falls back to the first ship: with five ships, 0 to 4 are valid
    // and a stored 5 becomes 0. The team's own value is not changed.
    const int lead = team.ultimateShipIndex >= 0 && team.ultimateShipIndex < static_cast<int>(team.ships.size())
                         ? team.ultimateShipIndex
                         : 0;
    if (lead != team.ultimateShipIndex && !team.ships.empty())
        tLog::LogError("BattleSceneManager: the fleet's flagship index " + std::to_string(team.ultimateShipIndex) +
                           " names no ship; the first ship leads",
                       "");
    for (size_t i = 0; i < team.ships.size(); ++i) {
        Ship& ship = *team.ships[i];
        const ShipConf* conf = ship.GetConf();
        if (!conf) continue;
        // The slot is the ship's place in team.ships while ship.location is its formation cell. A
        // ship skipped for want of a config therefore leaves its slot empty, unlike in
        // CreateFleetFromConfig, where the slots close up.
        BattleShipController* view =
            CreateShipView(conf->logoid, static_cast<int>(i), ship.location, false, static_cast<int>(i) == lead);
        if (!view) continue;
        InitBattleShipControllerFromShipData(*view, ship, TroopTypeName_TypeId::player);
        view->shipId = conf->id;
        ourTeamMaxSailorNum += view->m_maxSailorNum;
        ourTeamMaxHP += view->m_maxHp;
        // Passing no Npcbattle leaves the stats of the player's own equipment alone, and the empty
        // id adds no monster weapon.
        AddEqups(ship.ancesterEquipList, view->gameObject(), nullptr, "");
        if (static_cast<int>(i) == lead) myCaptain = view;
    }
}

void BattleSceneManager::CreateEnemyShip() {
    if (!BattleSceneInitData::npcFleet) {
        tLog::LogError("BattleSceneManager: no enemy fleet", "");
        return;
    }
    CreateFleetFromConfig(*BattleSceneInitData::npcFleet, BattleSceneInitData::npcbattle.get(), true);
}

// Walks at most nine cells with two counters: posIndex is the cell, index counts the ships created
// so far. The flagship number is 1-based and counts created ships, not cells. With ships "0",
// "301", "302" and flagship 2, the first cell is empty, "301" gets index 0, and "302" gets index 1
// and leads.
void BattleSceneManager::CreateFleetFromConfig(const Npcfleet& fleet, const Npcbattle* npcbattle, bool isEnemy) {
    int index = 0;
    BattleShipController* first = nullptr;
    BattleShipController* lead = nullptr;
    for (int posIndex = 0; posIndex < 9 && posIndex < static_cast<int>(fleet.ships.size()); ++posIndex) {
        const bool isCaptain = fleet.flagship == index + 1;
        BattleShipController* c =
            CreatConfigurationShip(fleet.ships[static_cast<size_t>(posIndex)], index, posIndex, isEnemy, isCaptain, npcbattle);
        if (!c) continue;
        if (!first) first = c;
        if (isCaptain) lead = c;
        ++index;
    }
    // Reached when the flagship number is larger than the count of created ships, or below 1. A
    // fleet with no ship at all leaves the captain untouched.
    if (!lead && first) {
        tLog::LogError("BattleSceneManager: fleet \"" + fleet.id + "\" of \"" + fleet.table() + "\": flagship " +
                           std::to_string(fleet.flagship) + " names no created ship; the first ship leads",
                       "");
        lead = first;
    }
    if (lead) (isEnemy ? enemyCaptain : myCaptain) = lead;
}

BattleShipController* BattleSceneManager::CreatConfigurationShip(const std::string& shipId, int index, int posIndex,
                                                                 bool isEnemy, bool isCaptain, const Npcbattle* npcbattle) {
    // "0" and an empty id mark a cell left free on purpose, so they pass without a log; an id
    // without a row is an error and is logged.
    if (shipId == "0" || shipId.empty()) return nullptr;
    std::optional<Npcboat> boat = Npcboat::ById(shipId);
    if (!boat) {
        tLog::LogError("BattleSceneManager: no \"npcboat\" row \"" + shipId + "\"; no ship in cell " +
                           std::to_string(posIndex + 1),
                       "");
        return nullptr;
    }
    BattleShipController* view = CreateShipView(boat->logoid, index, posIndex, isEnemy, isCaptain);
    if (!view) return nullptr;
    std::optional<Npcboat> b = InitBattleShipControllerData(*view, index, posIndex, shipId, isEnemy);
    (isEnemy ? enemyTeamMaxSailorNum : ourTeamMaxSailorNum) += view->m_maxSailorNum;
    (isEnemy ? enemyTeamMaxHP : ourTeamMaxHP) += view->m_maxHp;
    // The items are copied into new Equip objects for this ship, because AddEqups writes the
    // battle's factors into them.
    std::vector<EquipPtr> items;
    if (b && b->ancesterEquipList)
        for (const Equip& e : *b->ancesterEquipList) items.push_back(std::make_shared<Equip>(e));
    AddEqups(items, view->gameObject(), npcbattle, boat->logoid);
    return view;
}

// Creates the ship's object and stores it in its side's slot. Null comes back only for an index
// outside 0..17; a missing prefab gets a plain ship, and a cell outside 0..8 is logged and leaves
// the ship at the default position.
BattleShipController* BattleSceneManager::CreateShipView(const std::string& logoid, int index, int posIndex,
                                                         bool isEnemy, bool isCaptain) {
    if (index < 0 || index >= 18) return nullptr;
    auto& positions = isEnemy ? enemyShipsPosition : ourShipsPosition;
    ShipArray& slots = isEnemy ? enemyShips : ourShips;
    // The suffix picks the picture by side: logoid 2154 is "battle/2154_2b" as an enemy and
    // "battle/2154_1b" on ours.
    const std::string path = "battle/" + logoid + (isEnemy ? "_2b" : "_1b");
    eng::GameObject* ship = nullptr;
    if (auto prefab = PrefabDataManager::getPrefab(path)) ship = prefab->Instantiate(nullptr);
    if (!ship) {
        tLog::LogError("BattleSceneManager: no ship prefab \"Prefabs/" + path + "\"; a plain ship stands in", "");
        ship = FallbackShip(logoid + (isEnemy ? "_2b" : "_1b") + "(Clone)");
    }
    eng::Vec2 start{};
    if (posIndex >= 0 && posIndex < 9) start = positions[static_cast<size_t>(posIndex)];
    else tLog::LogError("BattleSceneManager: battle position " + std::to_string(posIndex) + " is outside 0..8", "");
    ship->transform()->SetPosition({start.x, start.y, 0});
    ship->transform()->SetRotation(0);
    auto* ctr = ship->AddComponent<BattleShipController>();
    eng::GameObject* canvas = ship->FindChild("Canvas");
    // The prefab's Canvas only marks where the bars belong. Its place is read here, used for the
    // bars and the captain's mark, and the Canvas itself is then hidden.
    const eng::Vec3 barsAt = canvas ? canvas->transform()->localPosition() : eng::Vec3{0, 0.75f, 0};
    if (eng::GameObject* bars = eng::Resources::Instantiate("Prefabs/battle/TheBlood", ship->transform())) {
        bars->transform()->SetLocalPosition(barsAt);
        if (BarsSquashed(logoid)) bars->transform()->SetLocalScale({1, 0.7f, 1});
        bars->AddComponent<HPBar>()->controller = ctr;
    }
    if (canvas) canvas->SetActive(false);
    if (isCaptain)
        if (eng::GameObject* mark = eng::Resources::Instantiate("Prefabs/battle/captain", ship->transform()))
            mark->transform()->SetLocalPosition(barsAt);
    ship->AddComponent<MoveAI>();
    slots[static_cast<size_t>(index)] = ship;
    ship->name += (isEnemy ? "_enemy_" : "_us_") + std::to_string(index);
    ship->SetParent(gameObject(), true);
    return ctr;
}

// Copies figures the Ship already holds, with no battle factors applied, unlike
// InitBattleShipControllerData. The bars must already hang on the ship, as ShowSkillMark looks for
// them at the end.
void BattleSceneManager::InitBattleShipControllerFromShipData(BattleShipController& c, Ship& ship,
                                                              TroopTypeName_TypeId side) {
    c.skill = ship.GetSkill();
    c.icon = ship.GetCapIcon();
    c.namex = ship.GetCapName();
    c.m_sailorNum = ship.sailorNum;
    c.m_maxSailorNum = ship.maxSailorNum;
    c.m_hp = ship.hp;
    c.m_maxHp = ship.maxHP;
    c.m_guard = ship.armorNum;
    c.m_state = ShipState::enter;
    c.m_troopTypeId = side;
    c.posIndex = ship.location;
    c.index = ship.index;
    c.m_viewRange = std::numeric_limits<double>::infinity();
    c.fightDef = ship.fightDown;
    c.cannonDef = ship.cannonDown;
    c.fightUp = ship.fightUp;
    c.cannonUp = ship.cannonUp;
    c.fightHpKper = ship.hpPer;
    c.m_shortDistAtkPower = c.m_orShortAtkPower = ship.fightAtk;
    c.m_longDistAtkPower = c.m_orLongAtkPower = ship.totalCannonAtk;
    c.m_killPer = ship.cannonKillPer;
    c.m_shortDistAtkRange = 80;
    c.m_longDistAtkRange = fleetnum::Trunc<int32_t>(fpDisRat * static_cast<float>(ship.cannonDist), "our cannon range");
    tLog::Log("我方火炮射程：" + std::to_string(c.m_longDistAtkRange), "", 3);
    c.m_shortDistAtkCoolTime = 0.7f;
    // Divided by a float so that the fraction is kept: a gap of 1500 gives 1.5.
    c.m_longDistAtkCoolTime = ship.cannaonGap / 1000.0f;
    const ShipConf* conf = ship.GetConf();
    // Comes after the attack powers and the cool time, because it derives the attack flags from
    // the former and may shorten the latter.
    CalBattleProperties(c, conf ? conf->batai : "", ship.ancesterEquipList, false);
    c.alive = true;
    c.battleSceneManager = this;
    c.initDataDone = true;
    ShowSkillMark(c);
}

// Works out a configured ship's stats, most of them as the product of its boat row, the fleet's
// Npcbattle row and the fleet's NpcType row. The side decides which pair of rows is used. Returns
// the boat row so that the caller can take its equipment, or nullopt if there is none.
std::optional<Npcboat> BattleSceneManager::InitBattleShipControllerData(BattleShipController& c, int index, int posIndex,
                                                                        const std::string& shipId, bool isEnemy) {
    std::optional<Npcboat> B = Npcboat::ById(shipId);
    if (!B) return std::nullopt;
    npcboat.reset();
    npcboat.emplace(*B);
    const NpcType* T = (isEnemy ? BattleSceneInitData::npcType : BattleSceneInitData::npcTypeExtra).get();
    const Npcbattle* S = (isEnemy ? BattleSceneInitData::npcbattle : BattleSceneInitData::npcbattleExtra).get();
    const NpcType one{};
    NpcType unit = one;
    // Neutral factors for a missing row: multiplying by 1 leaves the boat's own figures, where
    // zeros would give a ship without hull or crew. T and S may point to these locals, so neither
    // may be kept after the return.
    unit.fp = unit.fgt = unit.end = unit.sn = unit.amr = unit.fprange = unit.fpsp = 1;
    if (!T) {
        tLog::LogError("BattleSceneManager: no \"npctype\" row for the fleet; factors of 1", "");
        T = &unit;
    }
    Npcbattle sOne;
    sOne.fp = sOne.fgt = sOne.end = sOne.amr = sOne.fprange = sOne.fpsp = sOne.fdatk = sOne.fddef = sOne.dmper =
        sOne.cdatk = sOne.cddef = 1;
    sOne.sn = 1;
    if (!S) {
        tLog::LogError("BattleSceneManager: no \"npcbattle\" row for the fleet; factors of 1", "");
        S = &sOne;
    }
    // For example, 100 crew in the boat row with factors 2 and 1.5 gives 300, for both the current
    // and the maximum crew.
    const float sn = B->sn * static_cast<float>(S->sn) * T->sn;
    c.m_sailorNum = c.m_maxSailorNum = fleetnum::Trunc<int64_t>(sn, "npc crew");
    c.m_hp = c.m_maxHp = fleetnum::Trunc<int64_t>(B->end * S->end * T->end, "npc hull");
    c.m_guard = fleetnum::Trunc<int64_t>(B->amr * S->amr * T->amr, "npc guard");
    const float fgt = B->fgt * S->fgt * T->fgt;
    // Close power is rounded before it is made whole, so 99.6 becomes 100; under the default
    // rounding mode a half goes to the even number, and 12.5 becomes 12. Cannon power below is
    // passed on without this rounding.
    c.m_shortDistAtkPower = c.m_orShortAtkPower = fleetnum::Trunc<int64_t>(std::nearbyint(fgt), "npc close power");
    c.m_longDistAtkPower = c.m_orLongAtkPower = fleetnum::Trunc<int64_t>(B->fp * S->fp * T->fp, "npc cannon power");
    c.m_longDistAtkRange = fleetnum::Trunc<int32_t>(B->fprange * S->fprange * T->fprange * fpDisRat, "npc cannon range");
    tLog::Log("敌方火炮射程：" + std::to_string(c.m_longDistAtkRange), "", 3);
    c.m_longDistAtkCoolTime = B->fpsp * S->fpsp * T->fpsp / 1000.0f;
    c.fightDef = B->fddef * S->fddef;
    c.cannonDef = B->cddef * S->cddef;
    c.fightUp = B->fdatk * S->fdatk;
    c.cannonUp = B->cdatk * S->cdatk;
    c.fightHpKper = B->dmper * S->dmper;
    c.m_killPer = S->kper;
    c.m_shortDistAtkRange = 80;
    c.m_shortDistAtkCoolTime = 0.7f;
    c.m_viewRange = std::numeric_limits<double>::infinity();
    c.m_state = ShipState::enter;
    c.m_troopTypeId = isEnemy ? TroopTypeName_TypeId::enemy : TroopTypeName_TypeId::player;
    c.posIndex = posIndex;
    c.index = index;
    const auto& fleet = isEnemy ? BattleSceneInitData::npcFleet : BattleSceneInitData::npcFleetExtra;
    // Skills go by the order of creation, not by cell: with two skills listed, the third ship has
    // index 2 and gets none. The captain's icon and name are set on this branch alone.
    if (fleet && index >= 0 && index < static_cast<int>(fleet->skills.size())) {
        c.skill = fleet->skills[static_cast<size_t>(index)];
        c.icon = fleet->captain;
        c.namex = LanguageUtil::get(fleet->captainname);
    } else {
        c.skill.reset();
    }
    c.shipId = B->logoid;
    // These copies serve only to find out which attacks the ship has; the weapons are built later
    // from the copies made in CreatConfigurationShip.
    std::vector<EquipPtr> items;
    if (B->ancesterEquipList)
        for (const Equip& e : *B->ancesterEquipList) items.push_back(std::make_shared<Equip>(e));
    CalBattleProperties(c, B->batai, items, isEnemy);
    c.alive = true;
    c.battleSceneManager = this;
    c.initDataDone = true;
    ShowSkillMark(c);
    return B;
}

// Lights the skill icon on the bars, found by the name an instantiated TheBlood prefab carries. A
// ship without a skill, bars or mark is passed over, and a missing icon keeps the mark's own
// picture.
void BattleSceneManager::ShowSkillMark(BattleShipController& c) {
    if (!c.skill) return;
    eng::GameObject* bars = c.gameObject()->FindDeep("TheBlood(Clone)");
    eng::GameObject* mark = bars ? bars->FindDeep("skill_show") : nullptr;
    if (!mark) return;
    mark->SetActive(true);
    if (auto* r = mark->GetComponent<eng::SpriteRenderer>())
        if (auto sprite = SpritesDataManager::getSprite("icon/skillIcon/" + c.skill->id)) r->SetSprite(sprite);
}

namespace {
// The setting must be a string holding a whole number; a bare JSON number is refused as well. Any
// failure yields speed 0.
int StartSpeed() {
    JsonDataManager::Table cfg = JsonDataManager::getData("gameCfg");
    std::optional<int32_t> n;
    if (cfg && cfg->is_object() && cfg->contains("startSpeedInBattle") && (*cfg)["startSpeedInBattle"].is_string())
        n = rows::ReadInt((*cfg)["startSpeedInBattle"].get<std::string>());
    if (!n) {
        // The function runs once for every ship, so the static flag keeps the error to a single
        // log entry.
        static bool told = false;
        if (!told)
            tLog::LogError("BattleSceneManager: \"gameCfg\" \"startSpeedInBattle\" is missing or not a whole number; "
                           "ships stand still",
                           "");
        told = true;
        return 0;
    }
    return *n;
}
}  // namespace

// Derives speed, stance and attack flags. Types "1" and "2" move and do not attack standing, "3"
// stands still and attacks, "4" does both; any other type leaves speed and stance as they were.
// Call it once per ship, since it scales the cool time in place.
void BattleSceneManager::CalBattleProperties(BattleShipController& c, const std::string& aiType,
                                             const std::vector<EquipPtr>& equips, bool isEnemy) {
    const int s = StartSpeed();
    if (aiType == "1" || aiType == "2") {
        c.m_speed = s;
        c.canStayAtk = false;
    } else if (aiType == "3") {
        c.m_speed = 0;
        c.canStayAtk = true;
    } else if (aiType == "4") {
        c.m_speed = s;
        c.canStayAtk = true;
    }
    c.formation = isEnemy ? BattleSceneInitData::enemyFormation : BattleSceneInitData::ourFormation;
    // Rosefinch shortens the cannon's wait by 30 percent: 1.5 becomes 1.05.
    if (c.formation == Formation::rosefinch) c.m_longDistAtkCoolTime *= 0.7f;
    c.canShortDistAtk = c.m_shortDistAtkPower > 0;
    c.canLongDistAtk = c.m_longDistAtkPower > 0;
    // Equipment can only add an attack: a ship with no cannon power can still strike from afar
    // with an item of type 1, 2 or 3, and one with no close power can fight close with type 4.
    for (const EquipPtr& e : equips) {
        const EquipConf* conf = e ? e->GetConf() : nullptr;
        if (!conf) continue;
        if (conf->m_type == "1" || conf->m_type == "2" || conf->m_type == "3") c.canLongDistAtk = true;
        else if (conf->m_type == "4") c.canShortDistAtk = true;
    }
    // Stands after the equipment loop because a single long-range item rules the bonus out. A ship
    // that can only fight close goes from speed 10 to 12.
    if (c.formation == Formation::dragon && c.canShortDistAtk && !c.canLongDistAtk)
        c.m_speed = fleetnum::Trunc<int32_t>(static_cast<float>(c.m_speed) * 1.2f, "dragon speed");
    // Saved last, so that the original speed includes the dragon bonus.
    c.m_orSpeed = c.m_speed;
}

// Fits the ship with its collider and weapons. The fleet's factors are written into the items
// first, so the weapons attached below find them in place. Here shipId is the picture's logoid,
// which chooses the monster attacks.
void BattleSceneManager::AddEqups(const std::vector<EquipPtr>& equips, eng::GameObject* ship, const Npcbattle* S,
                                  const std::string& shipId) {
    if (S)
        for (const EquipPtr& e : equips) {
            // The ship's own item, never a shared row: the player's items of that id keep their stats.
            if (!e || !e->GetConf() || !e->equipConf) continue;
            EquipConf& conf = *e->equipConf;
            const std::string& t = conf.m_type;
            if (t == "4") conf.e_status["c_atk"] = S->nearequipatk;
            else if (t == "7") conf.e_status["c_des"] = S->nearequipdef;
            else if (t == "6") conf.e_status["c_des"] = S->farequipdef;
            else if (t == "1" || t == "2" || t == "3") conf.e_status["c_atk"] = S->farequipatk;
        }
    if (!ship->GetComponent<eng::CircleCollider2D>()) {
        auto* col = ship->AddComponent<eng::CircleCollider2D>();
        col->SetRadius(0.8f);
        col->offset = {0, -0.11f};
    }
    // Sword and cannon go on every ship, whatever it carries; the cannon fires from the Fire child
    // where there is one.
    ship->AddComponent<SwordOnShip>();
    auto* cannon = ship->AddComponent<CannonOnShip>();
    if (eng::GameObject* fire = ship->FindChild("Fire")) cannon->firePoint = fire->transform();
    if (shipId == "2154") {
        ship->AddComponent<PufferAtkOnShip>();
    } else if (shipId == "2155") {
        ship->AddComponent<DragonAtkOnShip>();
        ship->AddComponent<DragonTornadoOnShip>();
    } else if (shipId == "2156") {
        // The whale picture loses the sword just added and keeps the cannon; the other monsters
        // have their attacks on top of both.
        if (auto* sword = ship->GetComponent<SwordOnShip>()) eng::Object::Destroy(sword);
        ship->AddComponent<WhaleAtkOnShip>();
    } else if (shipId == "2157") {
        ship->AddComponent<CarpKingOnShip>();
    }
    for (const EquipPtr& e : equips) {
        const EquipConf* conf = e ? e->GetConf() : nullptr;
        if (!conf) {
            tLog::LogError("BattleSceneManager: equipment \"" + (e ? e->equipId : std::string()) +
                               "\" has no \"equip\" row; it never fires",
                           "");
            continue;
        }
        WeaponBase* w = nullptr;
        const std::string& t = conf->m_type;
        if (t == "1") w = ship->AddComponent<LaserOnShip>();
        else if (t == "2") w = ship->AddComponent<MissileOnShip>();
        else if (t == "3") w = ship->AddComponent<LightsaberOnShip>();
        else if (t == "4") w = ship->AddComponent<HeliOnShip>();
        else if (t == "5" || t == "6" || t == "7") w = ship->AddComponent<WeaponBase>();
        if (w) w->equip = e;
    }
}

// Lists our ships first, then the enemy's. Dead and inactive ships are included as long as their
// objects exist, unlike in RefreshTeamData, so callers must check alive themselves. The pointers
// are not owned and should not outlive the ships.
std::vector<BattleShipController*> BattleSceneManager::AllShips() const {
    std::vector<BattleShipController*> out;
    for (const ShipArray* side : {&ourShips, &enemyShips})
        for (const auto& r : *side)
            if (BattleShipController* c = BattleShipController::Of(r.get())) out.push_back(c);
    return out;
}
