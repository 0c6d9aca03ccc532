/*
 * Builds one temporary asset directory from the game's prefabs and the small test tables, then
 * gives each test a fresh Backpack over it. SetUp points the engine at that directory before it
 * clears the caches and dialogs, and TearDown clears them again so that they do not carry into the
 * next test.
 */
#pragma once
// Backpack tests read the small treasure, section and discovery tables of
// tests/data/assets/backpack, beside the game's own panel resources (for the message box).
#include <string>

#include "data/player/Backpack.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestAssets.h"
#include "tests/shell/UseAssets.h"

class BackpackTest : public EngineTest {
protected:
    static const std::string& AssetsRoot() {
        // Static, so the directory is built on first use and shared by later tests; the returned
        // path stays valid between them.
        static const TestAssets assets = [] {
            TestAssets a("tidemark-backpack-");
            a.LinkGame({"Prefabs"}).Link("JsonData", "tests/data/assets/backpack/JsonData");
            return a;
        }();
        return assets.path();
    }

    void SetUp() override {
        EngineTest::SetUp();
        eng::Application::SetDataPath(AssetsRoot());
        ResetShared();
        ExploreSceneInitData::mapNum = "1001";
        // Empty scenes are enough here: EnterScene needs the names registered but no content
        // behind them.
        for (const char* name : {"Main", "Port"}) eng::SceneManager::RegisterScene(name, [](eng::Scene&) {});
    }
    void TearDown() override {
        ExploreSceneInitData::mapNum.reset();
        ResetShared();
        EngineTest::TearDown();
    }
    static void ResetShared() {
        ForgetReadAssets();
        UIManager::ResetForTest();
        SingletonBase<ReminderUI>::DestroyInstance();
        SingletonBase<PopBox>::DestroyInstance();
    }

    static void EnterScene(const std::string& name) {
        eng::SceneManager::LoadScene(name);
        Frames(1);
    }

    // A full treasure list with treasure n (1-based) returned.
    SecretTreasure& Treasure(int n) { return pack.GetAllSecretTreasures().at(static_cast<size_t>(n - 1)); }

    Backpack pack;
};
