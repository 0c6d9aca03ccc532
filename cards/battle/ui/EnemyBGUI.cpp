/*
 * Pushes the enemy figure and starts its animations, each method returning the clip length so that
 * a caller can wait for it. Init must come first, as the methods find "Enemy" in its bag.
 */
#include "cards/battle/ui/EnemyBGUI.h"

#include "cards/battle/ui/BattleUi.h"

namespace {
const std::string& R() { return EnemyBGUI::kResource; }
}  // namespace

void EnemyBGUI::Init() { enemyBGUI = BattleUi::Push(R(), enemyBGUIBag, nullptr); }

float EnemyBGUI::FP() { return BattleUi::Trigger(BattleUi::Part(enemyBGUIBag, R(), "Enemy"), R(), "FP", "EnemyFP"); }
float EnemyBGUI::FPb() { return BattleUi::Trigger(BattleUi::Part(enemyBGUIBag, R(), "Enemy"), R(), "FPb", "EnemyFPb"); }
// Starts the state directly from its beginning, where FP and FPb set a trigger instead.
float EnemyBGUI::SJ() { return BattleUi::PlayState(BattleUi::Part(enemyBGUIBag, R(), "Enemy"), R(), "EnemySJ", "EnemySJ"); }
float EnemyBGUI::GJ() { return BattleUi::PlayState(BattleUi::Part(enemyBGUIBag, R(), "Enemy"), R(), "EnemyGJ_1", "EnemyGJ_1"); }
