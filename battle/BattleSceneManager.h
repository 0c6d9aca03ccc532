#pragma once
// The scene "Battle": reads the hand-over block its starter filled, builds both fleets in their
// formations with every ship's battle record from the player's fleet or the NPC tables, arms them,
// opens with the pre-battle animation and the talk, and keeps the fleet totals every frame. The
// ship controllers find the other side here; weapons and skills run their timed routines on it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/ship/BattleShipController.h"
#include "data/fleet/Equip.h"
#include "data/rows/npc/Npcboat.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/SceneManagerWithLoading.h"
#include "shell/util/StandInHook.h"

class BattleCameraFlow;
namespace eng {
class Animator;
}
class Npcbattle;
class Npcfleet;
class Ship;

class BattleSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(BattleSceneManager)
public:
    static constexpr const char* kSceneName = "Battle";
    static constexpr const char* kScenePrefab = "Prefabs/battle/BattleScene";
    static void Register();

    // The story's opening of a battle (TaskBag::CheckStory with event "10": place, enemy kind,
    // close action, nation, showNormalTalk); true when a story step took the opening over.
    inline static StandInHook<bool(const std::string& event, const std::string& place, const std::string& sub,
                                   std::function<void()> close, int nation, bool showNormalTalk)>
        checkStory;

    std::array<eng::Vec2, 9> ourShipsPosition{};
    std::array<eng::Vec2, 9> enemyShipsPosition{};
    float fpDisRat = 1;
    ShipArray enemyShips;
    ShipArray ourShips;
    int64_t ourTeamMaxSailorNum = 0, ourTeamSailorNum = 0, ourTeamMaxHP = 0, ourTeamHP = 0;
    int64_t enemyTeamMaxSailorNum = 0, enemyTeamSailorNum = 0, enemyTeamMaxHP = 0, enemyTeamHP = 0;
    int32_t totallossHp = 0, totallossSailor = 0;
    eng::Ref<BattleShipController> myCaptain;
    eng::Ref<BattleShipController> enemyCaptain;
    std::optional<Npcboat> npcboat;
    bool initDataDone = false;
    eng::Ref<BattleCameraFlow> battleCameraFlow;

    void Start() override;
    void PreloadOver() override;
    void Update() override;
    void OnDestroy() override;

    void OnPreBattleOver();
    void ShowBattleTalk();
    void RefreshTeamData();
    // The end test on both flagships, once: the enemy's first, so both falling together is a win.
    void JudgeFinished();
    void Win();
    void Lose();
    // The hull and crew lost in the fight, written back into the fleet: a tenth of the maximum
    // sticks in full, beyond it three tenths.
    void dealHpAndSailorLoss();
    // The talk of a bribed royal or war fleet; true when it played.
    static bool ShowRoaylDiag();
    static void ShowDiag(int reduce);
    static void ReduceArrestNumber(int num);
    // The arrest relief for beating a pirate of that rank ("C" 2000 ... "SS" 10000, else 0).
    static int32_t ArrestRelief(const std::string& rank);
    // The loss c that sticks when a value went from `before` to `after` (0 unless it fell by 1 or
    // more), in single precision.
    static float LastingLoss(int64_t before, int64_t after, int64_t maximum);
    // Set when the end test found a winner; the end is judged once.
    bool battleOver = false;
    void SetBackGround();
    void CreatePlayerShip();
    void CreateEnemyShip();
    void CreateFleetFromConfig(const Npcfleet& fleet, const Npcbattle* npcbattle, bool isEnemy);
    BattleShipController* CreatConfigurationShip(const std::string& shipId, int index, int posIndex, bool isEnemy,
                                                 bool isCaptain, const Npcbattle* npcbattle);
    BattleShipController* CreateShipView(const std::string& logoid, int index, int posIndex, bool isEnemy,
                                         bool isCaptain);
    void InitBattleShipControllerFromShipData(BattleShipController& ctr, Ship& ship, TroopTypeName_TypeId side);
    std::optional<Npcboat> InitBattleShipControllerData(BattleShipController& ctr, int index, int posIndex,
                                                        const std::string& shipId, bool isEnemy);
    void CalBattleProperties(BattleShipController& ctr, const std::string& aiType, const std::vector<EquipPtr>& equips,
                             bool isEnemy);
    void AddEqups(const std::vector<EquipPtr>& equips, eng::GameObject* ship, const Npcbattle* npcbattle,
                  const std::string& shipId);

    // Sets a weapon's animator back to "idle" after `delay`; on the manager, so it completes when the
    // ship goes meanwhile.
    eng::Coroutine HideFireEffect(eng::Ref<eng::Animator> animator, float delay);
    // Sends "OnPreBattleOver" on the next frame.
    eng::Coroutine PreBattleOverNextFrame();

    // The enemy is a sea monster (by kind, or by the fleet's logoid "9501" / "9502").
    static bool IsMonsterBattle();
    // Every live ship of both sides, ours first, each side by index.
    std::vector<BattleShipController*> AllShips() const;

private:
    void Build();
    // A side that fields no ship cannot be fought: back to where the battle was started from.
    void LeaveUnfought(const std::string& why);
    void ShowSkillMark(BattleShipController& ctr);
    bool built_ = false;
};
