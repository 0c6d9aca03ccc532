/*
 * Boots the game for each test on a copy of the JSON tables to which extra story and side-story
 * rows have been added. The copy is made on the first SetUp and shared by the tests that follow in
 * the same process, while the harness, the player data and the global scene, dialogue and panel
 * state are renewed around each test. SetUp clears the globals, names the scenes, boots into Port
 * and only then puts in fresh player data; TearDown drops the harness before clearing the globals
 * again. The helpers read Grid::userData and the harness directly, so they work only between those
 * two calls.
 */
#pragma once
// The game's own tables and panels, with a few story steps of the tests' own added to "story", a
// player state, the NPC chat queue and helpers that read the chat boxes out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "story/CatUI.h"
#include "story/TaskBag.h"
#include "tests/engine/TestAssets.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/UseAssets.h"

class StoryTest : public EngineTest {
public:
    using Json = nlohmann::ordered_json;

protected:
    // A step of the tests' own: type, next step, gift, and the rest as given.
    static Json Step(const std::string& id, const std::string& type, const std::string& next,
                     const std::string& gift = "0", const std::string& status = "0", const std::string& delay = "0") {
        // Numbers are written as strings too. A field that has no parameter here, such as chatid,
        // has to be changed on the returned row.
        return Json{{"id", id},         {"type", type},         {"delay", delay},     {"chatid", "story_1"},
                    {"leadstory", "mainstory_1"}, {"nextstory", next}, {"status", status}, {"gift", gift},
                    {"part", "420"},    {"title", "mainstory_1_title"}, {"target", "mainstory_1_target"},
                    {"parm", "0"},      {"discus", "mainstory_1_discus"}};
    }

    // The function-local static runs the lambda once and keeps the folder until the process ends.
    // Tests share it, so a test that wrote into it would change what later ones read.
    static const std::string& AssetsRoot() {
        static const TestAssets assets = [] {
            TestAssets a("tidemark-story-");
            a.LinkGame({"Prefabs", "Sprites"}).LinkFiles("assets/JsonData", "JsonData");
            const std::filesystem::path story = std::filesystem::path(a.path()) / "JsonData" / "story.json";
            Json table = Json::parse(std::ifstream(std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData/story.json"));
            // Apart from t_end itself the rows lead to t_end, whose next step is "0", so a step
            // that completes has somewhere to go. Rows are taken by value because the elements of
            // an initializer list are const and t_nochat is altered below.
            for (Json row : {Step("t_gov", "2,99999,7", "t_end"), Step("t_code", "6", "t_end"),
                             Step("t_nation", "3,1001,1,31005", "t_end"), Step("t_win", "3", "t_end", "6093,7"),
                             Step("t_winfail", "3", "t_end", "0", "1,99999"), Step("t_delay", "4,32221", "t_end", "0", "0", "1"),
                             Step("t_ten", "10", "t_end"), Step("t_one", "1,32221", "t_end"),
                             Step("mainstory_30", "14", "t_end"), Step("t_area", "6", "t_end", "0", "26,1,2"),
                             Step("t_fight", "1,32225", "t_end", "3,10005;6093,500"), Step("t_nochat", "6", "t_end"),
                             Step("t_end", "8", "0")}) {
                if (row["id"] == "t_nochat") row["chatid"] = "no_such_talk";
                // Assigning by id adds the row, or replaces a row already in the table under that
                // id.
                table[row["id"].get<std::string>()] = row;
            }
            // Removing the entry first makes the stream create a new file. If the entry is a link,
            // opening it for writing would follow it and overwrite the table it points to.
            std::filesystem::remove(story);
            // The temporary stream closes at the end of this statement, so the table is complete
            // on disk before the harness is started on it.
            std::ofstream(story) << table.dump(1);
            // A side story that must be kept and runs three days.
            const std::filesystem::path side = std::filesystem::path(a.path()) / "JsonData" / "sidestory.json";
            Json sides = Json::parse(std::ifstream(std::string(TIDEMARK_SOURCE_DIR) + "/assets/JsonData/sidestory.json"));
            // Starting from a whole row keeps the fields not set below at the values of side_2.
            Json keep = sides["side_2"];
            keep["id"] = "t_keep";
            keep["stype"] = "3";
            keep["time"] = "3";
            keep["tmission"] = "1";
            sides["t_keep"] = keep;
            // Steps of the walk's own: two that match event "9,1" side by side, a third appended by
            // the first, two offers on "9,5".
            auto sideStep = [&](const char* id, const char* type, const char* stype, const char* next) {
                // Has to be a copy: ordered_json keeps its entries in a vector, and adding
                // sides[id] below may move them.
                Json row = sides["side_2"];
                row["id"] = id;
                row["type"] = type;
                row["stype"] = stype;
                row["nextstory"] = next;
                row["leadstory"] = "0";
                row["status"] = "0";
                row["gift"] = "0";
                row["time"] = "0";
                row["chatid"] = "side_2";
                sides[id] = row;
            };
            // The chain is t_a, t_c, t_d, t_end2. t_c waits for the same "9,1" as t_a, the step
            // that leads to it, while t_d needs "9,2"; t_b goes straight to t_end2.
            sideStep("t_a", "9,1", "3", "t_c");
            sideStep("t_b", "9,1", "3", "t_end2");
            sideStep("t_c", "9,1", "3", "t_d");
            sideStep("t_d", "9,2", "3", "t_end2");
            sideStep("t_end2", "9,9", "2", "0");
            sideStep("t_o1", "9,5", "1", "t_end2");
            sideStep("t_o2", "9,5", "1", "t_end2");
            // Its next step is an id for which no row is added, to try a chain that breaks off.
            sideStep("t_gone", "9,7", "3", "no_such_step");
            std::filesystem::remove(side);
            std::ofstream(side) << sides.dump(1);
            return a;
        }();
        return assets.path();
    }

    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        eng::testing::Harness::SetGame(
            [](const eng::testing::BootOptions&) {
                LoadingSceneManager::Register();
                for (const char* n : {"Login", "Port", "Main", "Battle"}) {
                    std::string name = n;
                    // The name is captured by value because the loop's string is gone by the time
                    // a scene is loaded. Loading "Port" creates a "PortManager" object that
                    // carries the scene's name.
                    eng::SceneManager::RegisterScene(name, [name](eng::Scene&) {
                        eng::GameObject::Create(name + "Manager")->AddComponent<TestSceneManager>()->scene = name;
                    });
                }
            },
            "Port");
        eng::testing::BootOptions o;
        o.assetsDir = AssetsRoot();
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(2);
        TimePause::Clear();
        // Comes after the boot, so whatever the first frames left in Grid::userData is replaced.
        // InitTask goes through User() and therefore needs the new object in place.
        Grid::userData = std::make_shared<UserData>();
        User().task.InitTask();
    }
    void TearDown() override {
        // The harness goes first, while the role and the panel singletons its objects may use
        // still exist. SetGame is then emptied so that a later fixture does not boot these scenes.
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        Reset();
        EngineTest::TearDown();
    }
    // Runs at both ends of a test, so a test starts clean even after one from another fixture. The
    // role is replaced by a fresh object, while the map, port and player data are left empty.
    static void Reset() {
        ForgetReadAssets();
        TimePause::Clear();
        Grid::role = std::make_shared<Role>();
        Grid::map.reset();
        BattleSceneInitData::Refresh();
        PortSceneInitData::portTypeId.reset();
        Grid::userData.reset();
        NpcChatUI::DestroyInstance();
        CatUI::DestroyInstance();
        Global::NewMainStroy = false;
        Global::NewBlackStroy = false;
    }
    static UserData& User() { return *Grid::userData; }
    static TaskBag& Task() { return User().task; }
    // Gives a readable id even with no main step, so a failed comparison prints "(none)" instead
    // of dereferencing null.
    static std::string Waiting() { return Task().story ? Task().story->id : std::string("(none)"); }

    bool BoxOpen() const { return UIManager::GetSpecifiedUI("NpcChat") != nullptr; }
    // Reads every queued box to its end, the way a player taps through.
    void ReadAll() {
        // The limit of 20 boxes ends the loop if reading one box keeps opening another.
        for (int i = 0; i < 20 && BoxOpen(); ++i) {
            auto ui = NpcChatUI::GetInstance();
            if (NpcChatControl* c = ui->npcChatControl.get()) c->CancelInvokeRepeating();
            const size_t lines = ui->npcChatData ? ui->npcChatData->messageList.size() : 0;
            // Allows two Next calls a line, so a box of three lines gets at most six. The count is
            // taken beforehand, and the loop stops as soon as a call drops the data.
            for (size_t k = 0; k < 2 * lines && ui->npcChatData; ++k) ui->Next();
            h->Step(1);
        }
    }
    bool Report(const std::string& code, const std::string& place = "", const std::string& sub = "",
                std::function<void()> callback = nullptr, CountryType nation = CountryType::Country_None,
                bool showNormalTalk = true) {
        return TaskBag::CheckStory(code, place, sub, callback, nation, showNormalTalk);
    }

    // Owned by the fixture and null outside SetUp and TearDown.
    std::unique_ptr<eng::testing::Harness> h;
};
