#pragma once
// Backpack tests read the small treasure, section and discovery tables of
// tests/data/assets/backpack, beside the game's own panel resources (for the message box).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/player/Backpack.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "tests/engine/EngineFixture.h"

class BackpackTest : public EngineTest {
protected:
    static const std::string& AssetsRoot() {
        static const std::string root = [] {
            namespace fs = std::filesystem;
            const fs::path src = TIDEMARK_SOURCE_DIR;
            const fs::path dir = eng::Files::MakeTempDir("tidemark-backpack-");
            fs::create_directory_symlink(src / "assets" / "Prefabs", dir / "Prefabs");
            fs::create_directory_symlink(src / "tests/data/assets/backpack/JsonData", dir / "JsonData");
            static const std::string* made = new std::string(dir.string());
            std::atexit([] { eng::Files::RemoveTree(*made); });
            return dir.string();
        }();
        return root;
    }

    void SetUp() override {
        EngineTest::SetUp();
        eng::Application::SetDataPath(AssetsRoot());
        ResetShared();
        ExploreSceneInitData::mapNum = "1001";
        for (const char* name : {"Main", "Port"}) eng::SceneManager::RegisterScene(name, [](eng::Scene&) {});
    }
    void TearDown() override {
        ExploreSceneInitData::mapNum.reset();
        ResetShared();
        EngineTest::TearDown();
    }
    static void ResetShared() {
        eng::Resources::ClearCache();
        JsonDataManager::Clear();
        PrefabDataManager::Clear();
        LanguageUtil::ResetForTest();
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
