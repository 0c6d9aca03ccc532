#pragma once
// Calendar tests: a headless game on the sample world (or a copy with some tables edited), a fresh
// player state whose fleet neither eats nor starves unless a test says so, and a reader that plays
// every NPC and street chat the day end queued to its last line, the way a player would tap through.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/UniqueNumber.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

class CalendarTest : public EngineTest {
protected:
    using Json = nlohmann::ordered_json;
    using Edits = std::map<std::string, std::function<void(Json&)>>;

    void SetUp() override { Boot(std::string(TIDEMARK_SOURCE_DIR) + "/assets"); }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        Grid::userData.reset();
        Global::NoConsumeOnSea = false;
        Global::NO_SAILOR = true;
        Reset();
        for (const std::string& d : tempDirs) eng::Files::RemoveTree(d);
        EngineTest::TearDown();
    }

    // Starts over on a copy of the sample world with `edits` applied to its tables.
    void BootEdited(const Edits& edits) {
        const std::string assets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        std::string dir = eng::Files::MakeTempDir("tidemark-calendar-");
        ASSERT_FALSE(dir.empty());
        tempDirs.push_back(dir);
        ASSERT_TRUE(eng::Files::MakeDirs(dir + "/JsonData"));
        for (const char* sub : {"Prefabs", "Sprites", "sound", "MapData"}) {
            std::vector<std::string> files = eng::Files::ListDir(assets + "/" + sub);
            if (!files.empty()) std::filesystem::create_directory_symlink(assets + "/" + sub, dir + "/" + sub);
        }
        for (const std::string& name : eng::Files::ListDir(assets + "/JsonData")) {
            const std::string from = assets + "/JsonData/" + name, to = dir + "/JsonData/" + name;
            auto edit = edits.find(name.substr(0, name.size() - 5));  // without ".json"
            if (edit == edits.end()) {
                std::filesystem::create_symlink(from, to);
                continue;
            }
            std::string text;
            ASSERT_TRUE(eng::Files::ReadFile(from, text));
            Json j = Json::parse(text);
            edit->second(j);
            ASSERT_TRUE(eng::Files::WriteFileAtomic(to, j.dump(1)));
        }
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        eng::Engine::Shutdown();
        Boot(dir);
    }

    void Boot(const std::string& assetsDir) {
        EngineTest::SetUp();
        Reset();
        eng::testing::Harness::SetGame(
            [](const eng::testing::BootOptions&) {
                eng::SceneManager::RegisterScene("Main", [](eng::Scene&) { eng::GameObject::Create("MainManager"); });
            },
            "Main");
        eng::testing::BootOptions o;
        o.assetsDir = assetsDir;
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(2);
        TimePause::Clear();
        UniqueNumber::Seed(13);
        Grid::userData = std::make_shared<UserData>();
        // Enough aboard for 1000 days, used by nobody: no supply chat unless a test asks for one.
        Global::NoConsumeOnSea = true;
        Global::NO_SAILOR = true;
        Fleet().totalFood = 1000;
        Fleet().totalWater = 1000;
        ExploreSceneInitData::mapNum = "1001";
    }

    static void Reset() {
        ForgetReadAssets();
        TimePause::Clear();
        Grid::role = std::make_shared<Role>();
        NpcChatUI::DestroyInstance();
        StreetNpcChatUI::DestroyInstance();
    }

    static UserData& User() { return *Grid::userData; }
    static Team& Fleet() { return Grid::userData->team; }
    static Timer& Cal() { return Grid::userData->timer; }

    static void SetDate(int64_t y, int64_t m, int64_t d) {
        Cal().year = y;
        Cal().month = m;
        Cal().day = d;
    }
    static std::string Date() {
        return std::to_string(Cal().year) + "-" + std::to_string(Cal().month) + "-" + std::to_string(Cal().day);
    }
    // Frame steps until `days` days have ended; a short day keeps long runs cheap.
    static void EndDays(int days) {
        Cal().frameCounterMax = 1;
        for (int d = 0; d < days; ++d) {
            int guard = 0;
            while (!Cal().updateFrameCounter() && ++guard < 10) {
            }
            ASSERT_LT(guard, 10) << "no day ended";
        }
    }

    // Reads every open and queued NPC and street chat to its end; the lines of each, one entry per
    // chat in the order they opened, prefixed "npc: " or "street: ".
    std::vector<std::string> ReadChats() {
        std::vector<std::string> seen;
        for (int guard = 0; guard < 200; ++guard) {
            bool any = ReadOne<NpcChatUI>("npc: ", "NpcChat", seen) || ReadOne<StreetNpcChatUI>("street: ", "marketNPC3", seen);
            h->Step(1);
            if (!any && Grid::role->npcChatDataList.empty() && Grid::role->streetNpcChatList.empty() &&
                !UIManager::GetSpecifiedUI("NpcChat") && !UIManager::GetSpecifiedUI("marketNPC3"))
                break;
        }
        return seen;
    }
    template <class Box> static bool ReadOne(const char* tag, const char* panel, std::vector<std::string>& seen) {
        if (!Box::HasInstance() || !UIManager::GetSpecifiedUI(panel)) return false;
        auto box = Box::GetInstance();
        if (!box->npcChatData) return false;
        std::string lines;
        for (const std::string& m : box->npcChatData->messageList) lines += (lines.empty() ? "" : " | ") + m;
        seen.push_back(tag + lines);
        const size_t taps = box->npcChatData->messageList.size() * 2 + 2;
        for (size_t i = 0; i < taps && box->npcChatData; ++i) box->Next();
        return true;
    }
    static std::string Text(const std::string& id) { return LanguageUtil::get(id); }

    std::unique_ptr<eng::testing::Harness> h;
    std::vector<std::string> tempDirs;
};
