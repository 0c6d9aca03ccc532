#include "story/FirstEndController.h"

#include "shell/scene/BattleSceneInitData.h"

REGISTER_COMPONENT(FirstEndController);

void FirstEndController::Register() {
    RegisterStoryScene(kSceneName, kObjectName, [](eng::GameObject* go) { go->AddComponent<FirstEndController>(); });
}

void FirstEndController::Run() {
    Music("m_pre_skyfleet");
    player = Need("player");
    Lightning = Need("Lightning");
    BlackMask = Need("BlackCanvas");
    Show();
}

void FirstEndController::Show() {
    auto talk = Live([this] { Chat("end_1", 330, [this] { LightningEvents(); }); });
    if (std::optional<eng::TweenHandle> out = Fade(BlackMask.get(), 0, 1.5f)) Track(out->OnComplete(talk));
    else talk();
}

void FirstEndController::LightningEvents() {
    StoryScene::LightningEvents("Lightning", 9, [this] {
        BattleSceneInitData::isForeword = true;
        BattleSceneInitData::forewordNum = 5;
        StartCoroutine(SkyFleetHndler([this] { Chat("end_2", 110, [this] { Battle("10061"); }); }));
    });
}
