#pragma once
// Calendar tests: a headless game on the sample world (or a copy with some tables edited), a fresh
// player state whose fleet neither eats nor starves unless a test says so, and a reader that plays
// every NPC and street chat the day end queued to its last line, the way a player would tap through.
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
#include "engine/ui/Selectable.h"
#include "explore/events/SailEventUI.h"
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
#include "tests/engine/TestAssets.h"
#include "tests/shell/UseAssets.h"
#include "world/EventUtil.h"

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
        editedAssets.clear();
        EngineTest::TearDown();
    }

    // Starts over on a copy of the sample world with `edits` applied to its tables.
    void BootEdited(const Edits& edits) {
        const std::string assets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        TestAssets& copy = editedAssets.emplace_back("tidemark-calendar-");
        for (const char* sub : {"Prefabs", "Sprites", "sound", "MapData"})
            if (!eng::Files::ListDir(assets + "/" + sub).empty()) copy.Link(sub, std::string("assets/") + sub);
        copy.LinkFiles("assets/JsonData", "JsonData");
        const std::string dir = copy.path();
        for (const auto& [table, edit] : edits) {
            // The atomic write puts a file in place of the link; the sample's own table stays as it is.
            const std::string from = assets + "/JsonData/" + table + ".json", to = dir + "/JsonData/" + table + ".json";
            std::string text;
            ASSERT_TRUE(eng::Files::ReadFile(from, text)) << from;
            Json j = Json::parse(text);
            edit(j);
            ASSERT_TRUE(eng::Files::WriteFileAtomic(to, j.dump(1))) << to;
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
        // Dated and sea events come only where a test asks for them: the sample's dates are
        // emptied (EventUtil::Forget brings them back) and a sea day's event shows nothing.
        EventUtil::Init();
        EventUtil::historyDict.clear();
        EventUtil::battleDict.clear();
        SailEventUI::start = [](std::shared_ptr<SailEvent>, Global::CallBack then) {
            if (then) then();
        };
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
            bool any = ReadOne<NpcChatUI>("npc: ", "NpcChat", seen) || ReadOne<StreetNpcChatUI>("street: ", "marketNPC3", seen) ||
                       CloseQuarterlyReport();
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
    // The quarter's report after its chat, closed with its button as a player would.
    static bool CloseQuarterlyReport() {
        eng::GameObject* report = UIManager::GetSpecifiedUI("QuarterlyReport");
        eng::GameObject* close = report ? report->FindDeep("button_3") : nullptr;
        auto* button = close ? close->GetComponent<eng::Button>() : nullptr;
        if (!button) return false;
        button->onClick.Invoke();
        return true;
    }
    static std::string Text(const std::string& id) { return LanguageUtil::get(id); }

    std::unique_ptr<eng::testing::Harness> h;
    std::vector<TestAssets> editedAssets;  // the edited copies of the sample world, removed after the test
};
