#pragma once
// Card-run battles on the game's own screen: the sample copy with the shipped panels, clips,
// sprites and sounds linked in beside its tables, taps through the event system.
#include <filesystem>
#include <string>

#include "cards/battle/RlcardScreen.h"
#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/ui/UIManager.h"
#include "tests/cards/RlcardFixture.h"

class RlcardScreenTest : public RlcardTest {
protected:
    void SetUp() override {
        RlcardTest::SetUp();
        for (const char* sub : {"Prefabs", "Anim", "Sprites", "Texture", "sound"})
            std::filesystem::create_directory_symlink(std::filesystem::path(TIDEMARK_SOURCE_DIR) / "assets" / sub,
                                                      std::filesystem::path(copy_->dir()) / sub);
        RlcardScreen::Use(nullptr);
        // The one-shots play on the music source, as in the scenes.
        AudioUtil::initAudio(eng::GameObject::Create("Main Camera"));
    }

    static eng::Vec2 Where(eng::GameObject* go) {
        eng::Canvas::ForceUpdateCanvases();
        return eng::Canvas::WorldToScreen(go, go->rectTransform()->worldRect().center());
    }
    // A player's tap on the middle of `go`: whatever lies on top there takes it.
    static void Tap(eng::GameObject* go) {
        ASSERT_TRUE(go);
        const eng::Vec2 p = Where(go);
        eng::Input::QueuePointer({eng::PointerEvent::Kind::Down, p});
        Frames(1);
        eng::Input::QueuePointer({eng::PointerEvent::Kind::Up, p});
        Frames(1);
    }
    // The object that takes a tap on the middle of `go`.
    static std::string TopAt(eng::GameObject* go) {
        auto hit = eng::EventSystem::Raycast(Where(go));
        return hit.gameObject ? hit.gameObject->name : std::string();
    }
    static int OneShots(const std::string& sound) {
        int n = 0;
        for (auto& p : eng::Audio::NowPlaying()) n += p.oneShot && p.clip == "sound/" + sound;
        return n;
    }
    static bool OnStack(const std::string& name) {
        for (const std::string& s : UIManager::StackNames())
            if (s == name) return true;
        return false;
    }
};
