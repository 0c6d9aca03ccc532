#pragma once
// The game-over panel ("Common/GameoverUI"): the fleet is lost, and its one button takes the game
// back to its first scene.
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class GameOverUI : public SingletonBase<GameOverUI> {
public:
    static constexpr const char* kPanel = "Common/GameoverUI";

    eng::Ref<eng::GameObject> GameOverPanel;
    DecendantsBag GameOverPanelBag;

    // Opens the panel and stops game time; nothing while one is open already (a won battle that
    // loses the flagship reaches here twice).
    static void ShowGameOverPanel();
    static void ReaplaceScene();
};
