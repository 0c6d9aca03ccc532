/*
 * Plays the chase scene as a chain of callbacks, each step starting the next: the fade, the ship's
 * run, talk "pre_4", the lightning, a history event, the sky fleet, talk "pre_5" and battle
 * "10004". A step that never calls back would stop all that follow.
 */
#include "story/SecondForewordController.h"

#include "engine/core/Transform.h"
#include "explore/events/HistoryUI.h"
#include "shell/scene/BattleSceneInitData.h"

REGISTER_COMPONENT(SecondForewordController);

void SecondForewordController::Register() {
    RegisterStoryScene(kSceneName, kObjectName, [](eng::GameObject* go) { go->AddComponent<SecondForewordController>(); });
}

void SecondForewordController::Run() {
    Music("m_pre_chase");
    player = Need("player");
    Lightning = Need("Lightning");
    Show();
}

void SecondForewordController::Show() {
    auto run = Live([this] {
        auto talk = Live([this] { Chat("pre_4", 110, [this] { LightningEvents(); }); });
        eng::GameObject* ship = player.get();
        // With no ship to move, the chain goes straight on to the talk.
        if (!ship) return talk();
        // The run goes on real time: it ends even while the game's time stands still.
        Track(eng::Tween::Move(ship->transform(), {-57.89f, 2.09f, 0}, 1.5f)
                  .SetEase(eng::Ease::Linear)
                  .SetUpdate(true)
                  .OnComplete(talk));
    });
    if (std::optional<eng::TweenHandle> out = Fade(Need("BlackCanvas"), 0, 1.5f)) Track(out->OnComplete(run));
    else run();
}

void SecondForewordController::LightningEvents() {
    Music("m_pre_skyfleet");
    // The base class name is needed because this class's own method of the same name hides the
    // inherited one.
    StoryScene::LightningEvents("Lightning", 11.36f, [this] {
        HistoryUI::Start("historyevent_1", Live([this] {
                             // The battle data is set before the fleet's coroutine starts, and so
                             // before the battle at the end of the chain.
                             BattleSceneInitData::isForeword = true;
                             BattleSceneInitData::forewordNum = 3;
                             StartCoroutine(SkyFleetHndler([this] { Chat("pre_5", 110, [this] { Battle("10004"); }); }));
                         }),
                         40);
    });
}
