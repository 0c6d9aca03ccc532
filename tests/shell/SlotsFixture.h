#pragma once
// The whole game booted on the shipped assets, with the server client on a kept object and, when a
// test asks, a tidemark-server of its own (its --fail switches too) or a scripted stand-in. Frames
// run in real time while the HTTP worker waits on the network.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRegistry.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/save/SLGameManager.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Http.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TempDir.h"
#include "tests/server/ServerProcess.h"
#include "tests/shell/FakeGameServer.h"
#include "tests/shell/UseAssets.h"
#include "shell/say/ScreenSay.h"
#include "story/TaskBag.h"

class SlotsTest : public EngineTest {
protected:
    static constexpr const char* kNetKey = "SlotsTestKey_001";

    void SetUp() override {
        EngineTest::SetUp();
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
        nlohmann::json settings = {{"netEncryptKey", kNetKey},
                                   {"dataEncryptKey", "SlotsDataKey_001"},
                                   {"net", {{"timeoutSeconds", 1}}},
                                   {"http", {{"maxReplyBytes", 4 * 1024 * 1024}}},
                                   {"server", {{"maxSaveBytes", 4 * 1024 * 1024}}}};
        ASSERT_TRUE(eng::Files::WriteFileAtomic(dir.path + "/tidemark.json", settings.dump()));
        ResetShared();
        // Signed in already: the Login scene goes straight to its title, with no splash, entrance
        // request or kept objects of its own; the client is this fixture's.
        Global::uid = "slots-player";
        eng::testing::Harness::SetGame(tidemark::RegisterGame, "Login");
        eng::testing::BootOptions o;
        o.dataDir = dir.path;
        o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(2);
        eng::GameObject* mask = eng::GameObject::Create("uiMask");
        eng::Object::DontDestroyOnLoad(mask);
        net = mask->AddComponent<NetMessager>();
        h->Step(1);
    }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        ResetShared();
        ForgetReadAssets();
        EngineTest::TearDown();
    }
    void ResetShared() {
        Global::netMsger.reset();
        Global::uid.clear();
        Global::username.clear();
        Global::NetWorkLoss = false;
        Global::remindWord.clear();
        NetMessager::SER_URL.clear();
        NetMessager::outlets() = NetMessager::DefaultOutlets();
        Grid::userData.reset();
        Grid::map.reset();
        Grid::tryTrainbag.reset();
    }

    // ---- servers ----
    static std::string Base(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    // A tidemark-server of this test, signed in as one player.
    void RealServer(std::vector<std::string> args = {}) {
        server = std::make_unique<ServerProcess>(dir.path + "/server", ServerProcess::Config(kNetKey, {{"maxSaveBytes", 4 * 1024 * 1024}}),
                                                 std::move(args));
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        NetMessager::SER_URL = Base(server->port());
        NetMessager::outlets().signedIn = [](LoginSceneManager&) {};
        net->Login_Android("open-slots", "union-slots", "船长");
        ASSERT_TRUE(Until([] { return !Global::uid.empty(); }));
        Settle();
    }
    void FakeServer() {
        fake = std::make_unique<FakeGameServer>(kNetKey);
        NetMessager::SER_URL = Base(fake->port);
        Global::uid = "fake-player";
    }

    // ---- stepping ----
    bool Until(const std::function<bool()>& pred, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (pred()) return true;
            h->Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    // Every request delivered and the routines that waited on it resumed.
    void Settle() {
        ASSERT_TRUE(Until([] { return eng::Http::pendingCount() == 0; }));
        h->Step(3);
    }
    void Go(const std::string& scene) {
        LoadingSceneManager::LoadingScene(scene);
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == scene; }, 1200)) << scene;
        h->Step(2);
    }

    // ---- what the player sees ----
    // The open message box's text, or "" without one.
    std::string BoxText() const {
        if (!ReminderUI::HasInstance()) return "";
        eng::GameObject* box = ReminderUI::GetInstance()->reminderUI.get();
        eng::GameObject* t = box ? box->FindDeep("reminder_box_text") : nullptr;
        auto* text = t ? t->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "";
    }
    void CloseBox() {
        if (ReminderUI::HasInstance()) ReminderUI::GetInstance()->DestroyReminderUI();
        h->Step(1);
    }
    static bool BusyUp() { return LittleLoadingUI::HasInstance() && LittleLoadingUI::GetInstance()->littleLoadingUI; }
    static bool PictureUp() { return eng::GameObject::Find("SceneLoading(Clone)") != nullptr; }
    std::string Text(const std::string& path) const { return h->ReadText(path); }

    // A new game in the home port.
    void NewGameInPort() {
        Grid::GameStartInit();
        ASSERT_TRUE(Grid::userData);
        // These tests look at the port's own features: the main story, whose first line a new game's
        // arrival plays, stays out of their way; only a won battle's talk is said, as without it.
        TaskBag::checkStory = [](const std::string& event, const std::string&, const std::string&,
                                 const std::function<void()>& callback, CountryType, bool showNormalTalk) {
            return event == "3" && showNormalTalk && ScreenSay::NormalBattleChat(callback);
        };
        Go("Port");
    }

    TempDir dir;
    std::unique_ptr<eng::testing::Harness> h;
    NetMessager* net = nullptr;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<FakeGameServer> fake;
};
