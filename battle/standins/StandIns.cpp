// What the battle calls of its HUD, camera, skills and monster weapons before they are built: each
// says once that it is not built yet and does nothing else.
#include "battle/BattleSceneManager.h"
#include "battle/standins/BattleCameraFlow.h"
#include "battle/standins/BattleSceneUI.h"
#include "battle/standins/BattleSkillUI.h"
#include "battle/standins/HPBar.h"
#include "battle/standins/HurtNumber.h"
#include "battle/standins/MonsterWeapons.h"
#include "battle/standins/PreBattleAnim.h"
#include "battle/standins/SkillController.h"
#include "battle/standins/ZoomingUI.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(BattleCameraFlow);
REGISTER_COMPONENT(HPBar);
REGISTER_COMPONENT(SkillController);
REGISTER_COMPONENT(PufferAtkOnShip);
REGISTER_COMPONENT(DragonAtkOnShip);
REGISTER_COMPONENT(DragonTornadoOnShip);
REGISTER_COMPONENT(WhaleAtkOnShip);
REGISTER_COMPONENT(CarpKingOnShip);

void HurtNumber::Show(eng::Vec3, int64_t) { NotBuiltYet("HurtNumber::Show"); }
void BattleCameraFlow::Start() { NotBuiltYet("BattleCameraFlow"); }
void HPBar::Start() { NotBuiltYet("HPBar"); }
void BattleSceneUI::InitTitleUI() { NotBuiltYet("BattleSceneUI::InitTitleUI"); }
void BattleSceneUI::refreshTitleUI() { NotBuiltYet("BattleSceneUI::refreshTitleUI"); }
void ZoomingUI::InitZoomingUI() { NotBuiltYet("ZoomingUI::InitZoomingUI"); }
void SkillController::Start() { NotBuiltYet("SkillController"); }
void BattleSkillUI::InitBattleSkillUI(SkillController*) { NotBuiltYet("BattleSkillUI::InitBattleSkillUI"); }

void PreBattleAnim::Show(const std::string&) {
    NotBuiltYet("PreBattleAnim::Show");
    if (BattleSceneManager* m = Grid::battleSceneManager.get()) m->StartCoroutine(m->PreBattleOverNextFrame());
}

#define BATTLE_MONSTER_WEAPON_START(Class)   \
    void Class::Start() {                    \
        hasBullet = false;                   \
        NotBuiltYet(#Class);                 \
    }
BATTLE_MONSTER_WEAPON_START(PufferAtkOnShip)
BATTLE_MONSTER_WEAPON_START(DragonAtkOnShip)
BATTLE_MONSTER_WEAPON_START(DragonTornadoOnShip)
BATTLE_MONSTER_WEAPON_START(WhaleAtkOnShip)
BATTLE_MONSTER_WEAPON_START(CarpKingOnShip)
