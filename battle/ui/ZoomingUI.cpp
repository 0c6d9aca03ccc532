/*
 * Builds the panel with the two buttons and turns their clicks into camera and speed changes.
 * InitZoomingUI has to run first, since it fills the bag in which the handlers and the button
 * picture are looked up. isTimeScale starts from the choice kept in Grid, and a click on the speed
 * button carries the flipped value to the engine's time scale, the picture and Grid together.
 */
#include "battle/ui/ZoomingUI.h"

#include "battle/BattleSceneManager.h"
#include "battle/camera/BattleCameraFlow.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string kResource = std::string("Prefabs/UI/") + ZoomingUI::kPanel;

void SpeedSprite(const DecendantsBag& bag, bool on) {
    eng::GameObject* button = DialogParts::Find(bag, kResource, "Button_2");
    auto* image = button ? button->GetComponent<eng::Image>() : nullptr;
    if (!image) return;
    if (auto s = SpritesDataManager::getSprite(on ? "Battle/61" : "Battle/62")) image->SetSprite(s);
}
}  // namespace

void ZoomingUI::InitZoomingUI() {
    eng::GameObject* panel = UIManager::PushUI(kPanel, &ZoomingUI::DestroyInstance);
    zoomingUI = panel;
    isTimeScale = Grid::battlespeedup;
    if (!panel) {
        tLog::LogError("ZoomingUI: no \"" + kResource + "\"; the battle has no zoom or speed button", "");
        return;
    }
    ZoomingUIDecendantsBag = UIHelper::BuildDecendantsBag(panel, nullptr, false);
    if (isTimeScale) SpeedSprite(ZoomingUIDecendantsBag, true);
    InitData();
    // Shown when the fight begins.
    panel->SetActive(false);
}

void ZoomingUI::InitData() {
    // Held weakly so that the buttons do not keep this object alive; a click after it is gone does
    // nothing.
    std::weak_ptr<ZoomingUI> self = weak_from_this();
    DialogParts::OnClick(ZoomingUIDecendantsBag, kResource, "Button_1", [self] {
        if (auto ui = self.lock()) ui->OnZoom();
    });
    DialogParts::OnClick(ZoomingUIDecendantsBag, kResource, "Button_2", [self] {
        if (auto ui = self.lock()) ui->OnSpeed();
    });
}

void ZoomingUI::OnZoom() {
    BattleSceneManager* m = Grid::battleSceneManager.get();
    BattleCameraFlow* cam = m ? m->battleCameraFlow.get() : nullptr;
    if (!cam) return;
    // Only these two modes swap; in another mode the click is ignored. Zooming in aims at the
    // player's captain, or at nothing when there is none, and zooming out leaves the target as it
    // was.
    if (cam->observeModel == ObserveModel::lookDown) {
        cam->observeModel = ObserveModel::ZoomInShip;
        cam->target = m->myCaptain ? m->myCaptain->gameObject() : nullptr;
    } else if (cam->observeModel == ObserveModel::ZoomInShip) {
        cam->observeModel = ObserveModel::lookDown;
    }
}

void ZoomingUI::OnSpeed() {
    isTimeScale = !isTimeScale;
    eng::Time::SetTimeScale(isTimeScale ? 2.0f : 1.0f);
    SpeedSprite(ZoomingUIDecendantsBag, isTimeScale);
    Grid::ChangeBattleSpeed(isTimeScale);
}
