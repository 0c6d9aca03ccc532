// The slow motion's and the banner's use of the battle HUD and camera.
#include "battle/skills/SkillController.h"
#include "shell/core/Grid.h"

void SkillController::ObserveUser(BattleShipController*) {}
void SkillController::RecoverCamera() {}
float SkillController::NormalBattleSpeed() { return Grid::battlespeedup ? 2.0f : 1.0f; }
void SkillController::BannerFor(const std::string&, Global::CallBack callback) { After(1, std::move(callback)); }
