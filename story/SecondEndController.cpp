/*
 * Plays a scene that leads into a battle: the black canvas fades, talk "end_5" follows, and its
 * end starts battle "10062".
 */
#include "story/SecondEndController.h"

REGISTER_COMPONENT(SecondEndController);

void SecondEndController::Register() {
    RegisterStoryScene(kSceneName, kObjectName, [](eng::GameObject* go) { go->AddComponent<SecondEndController>(); });
}

void SecondEndController::Run() {
    Music("m_pre_1");
    player = Need("player");
    BlackMask = Need("BlackCanvas");
    Show();
}

void SecondEndController::Show() {
    auto talk = Live([this] { Chat("end_5", 330, [this] { Battle("10062"); }); });
    // Without a fade to wait for, the talk starts at once.
    if (std::optional<eng::TweenHandle> out = Fade(BlackMask.get(), 0, 1.5f)) Track(out->OnComplete(talk));
    else talk();
}
