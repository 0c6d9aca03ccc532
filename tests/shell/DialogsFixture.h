#pragma once
// A booted shell on the game's own dialog resources, sounds and effect clips, with small fixture
// tables and language files in place of the game's (tests/shell/dialogs/JsonData), so toasts and
// music can be checked against rows whose contents the tests fix.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/core/Grid.h"
#include "tests/shell/ShellFixture.h"

class DialogsTest : public ShellTest {
protected:
    // Real Prefabs, Anim and sound folders beside the fixture JsonData, built once per run.
    static const std::string& AssetsRoot() {
        static const std::string root = [] {
            namespace fs = std::filesystem;
            const fs::path src = TIDEMARK_SOURCE_DIR;
            const fs::path dir = eng::Files::MakeTempDir("tidemark-dialogs-");
            for (const char* d : {"Prefabs", "Anim", "sound"}) fs::create_directory_symlink(src / "assets" / d, dir / d);
            fs::create_directory(dir / "JsonData");
            for (auto& f : fs::directory_iterator(src / "tests/shell/dialogs/JsonData"))
                fs::copy_file(f.path(), dir / "JsonData" / f.path().filename());
            // The language files the fixture does not need stay empty, so filling the dictionary is quiet.
            for (const char* lang : {"chatId_zh", "cmsg_zh", "zh", "Name_Tid_zh", "TaskTalk_zh", "StoryTalk_zh",
                                     "storyconfiginfo_zh", "storytalkTID_zh", "talk_zh", "girltalktid_zh"}) {
                fs::path p = dir / "JsonData" / (std::string(lang) + ".json");
                if (!fs::exists(p)) eng::Files::WriteFileAtomic(p.string(), "{}");
            }
            // Kept apart from `root`, which is gone by the time exit handlers run.
            static const std::string* made = new std::string(dir.string());
            std::atexit([] { eng::Files::RemoveTree(*made); });
            return dir.string();
        }();
        return root;
    }

    std::string AssetsDir() const override { return AssetsRoot(); }

    // Process-wide state that outlives an engine shutdown.
    void ResetShared() override {
        JsonDataManager::Clear();
        PrefabDataManager::Clear();
        LanguageUtil::ResetForTest();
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
