#include "explore/hud/EnterPortBtnYes.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "fleet/SeaReportUI.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/ExitCurrentUIBtn.h"
#include "shell/ui/UIManager.h"
#include "world/events/JShip.h"
#include "world/sections/MapChangeUtil.h"

REGISTER_COMPONENT(EnterPortBtnYes);
REGISTER_COMPONENT(ChangeMapBtnYes);

void EnterPortBtnYes::Start() { ListenToOwnButton(this); }

void EnterPortBtnYes::OnClick() {
    // Its own box, wherever it stands.
    ExitCurrentUIBtn::CloseOwnPanel(gameObject());
    if (!IsArrested()) LevelSailor();
}

bool EnterPortBtnYes::IsArrested() {
    std::optional<std::string> patrol = JShip::IsArrested(true);
    if (!patrol) return false;
    JShip::ShowArrseDiag(*patrol);
    return true;
}

void EnterPortBtnYes::LevelSailor() {
    if (UserData* ud = Grid::userData.get()) ud->updateDaySailorExpUp(ud->timer);
    SeaReportUI::Open();
}

void ChangeMapBtnYes::Start() { ListenToOwnButton(this); }

void ChangeMapBtnYes::OnClick() {
    if (!MapChangeUtil::MapPopNeed()) return;  // it has closed the box, given the level back and said why
    const bool moved = MapChangeUtil::MoveMap();
    // The box and its level go here rather than with the scene, which a failed move keeps.
    ExitCurrentUIBtn::CloseOwnPanel(gameObject());
    TimePause::Reduce();
    if (!moved) return;
    BattleSceneInitData::chaseNumber = 0;
    LoadingSceneManager::LoadingScene("Main");
}
