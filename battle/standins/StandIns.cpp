// What the battle calls of its skills and monster weapons before they are built: each
// says once that it is not built yet and does nothing else.
#include "battle/BattleSceneManager.h"
#include "battle/standins/BattleSkillUI.h"
#include "battle/standins/MonsterWeapons.h"
#include "battle/standins/SkillController.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(SkillController);
REGISTER_COMPONENT(PufferAtkOnShip);
REGISTER_COMPONENT(DragonAtkOnShip);
REGISTER_COMPONENT(DragonTornadoOnShip);
REGISTER_COMPONENT(WhaleAtkOnShip);
REGISTER_COMPONENT(CarpKingOnShip);

void SkillController::Start() { NotBuiltYet("SkillController"); }
void BattleSkillUI::InitBattleSkillUI(SkillController*) { NotBuiltYet("BattleSkillUI::InitBattleSkillUI"); }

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
