/*
 * Stops the game when the fleet is lost and leaves one way on. ShowGameOverPanel adds a pause
 * level, pushes the panel and ties its button to ReaplaceScene, which loads "Login".
 */
#include "battle/ui/GameOverUI.h"

#include "data/TimePause.h"
#include "explore/DetailUI.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"

void GameOverUI::ShowGameOverPanel() {
    // Checked before TimePause::Add, or a repeated call would add another pause level.
    if (UIManager::GetSpecifiedUI("GameoverUI")) return;
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    std::shared_ptr<GameOverUI> ui = GetInstance();
    eng::GameObject* panel = UIManager::PushUI(kPanel, &GameOverUI::DestroyInstance);
    ui->GameOverPanel = panel;
    if (!panel) {
        // No way out but the first scene: go there rather than leave the game stopped.
        tLog::LogError(std::string("GameOverUI: no \"Prefabs/UI/") + kPanel + "\"; back to the first scene", "");
        ReaplaceScene();
        return;
    }
    ui->GameOverPanelBag = UIHelper::BuildDecendantsBag(panel, nullptr, false);
    // If the button cannot be wired, the player would be stuck in a paused game, so the scene
    // changes at once.
    if (!DialogParts::OnClick(ui->GameOverPanelBag, std::string("Prefabs/UI/") + kPanel, "button", [] { ReaplaceScene(); }))
        ReaplaceScene();
}

void GameOverUI::ReaplaceScene() { LoadingSceneManager::LoadingScene("Login"); }
