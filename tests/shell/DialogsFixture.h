#pragma once
// A booted shell on the game's own dialog resources, sounds and effect clips, with small fixture
// tables and language files in place of the game's (tests/shell/dialogs/JsonData), so toasts and
// music can be checked against rows whose contents the tests fix.
#include <memory>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/scene/Application.h"
#include "engine/ui/Graphic.h"
#include "shell/core/Grid.h"
#include "tests/engine/TestAssets.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/UseAssets.h"

class DialogsTest : public ShellTest {
protected:
    // Real Prefabs, Anim and sound folders beside the fixture JsonData, built once per run.
    static const std::string& AssetsRoot() {
        static const TestAssets assets = [] {
            TestAssets a("tidemark-dialogs-");
            a.LinkGame({"Prefabs", "Anim", "sound"})
                .CopyFiles("tests/shell/dialogs/JsonData", "JsonData")
                .AddMissing("JsonData", kLanguageTables, ".json", "{}");
            return a;
        }();
        return assets.path();
    }

    std::string AssetsDir() const override { return AssetsRoot(); }

    // Process-wide state that outlives an engine shutdown.
    void ResetShared() override {
        ForgetReadAssets();
        Grid::offMusic = false;
        Grid::rogueLikeCardSceneManager.reset();
        TimePause::Clear();
        eng::Application::ClearQuitForTest();
    }

    // The text shown by the object at `path`, "" when it is missing.
    std::string TextAt(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    bool Tap(const std::string& path) {
        std::string why;
        bool ok = h->Tap(path, &why);
        EXPECT_TRUE(ok) << path << ": " << why;
        return ok;
    }
};
