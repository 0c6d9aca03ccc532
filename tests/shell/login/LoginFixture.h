#pragma once
// The whole game booted on the shipped assets into its Login scene, against an in-process game
// server whose answers each test chooses (FakeGameServer), with frames run in real time while
// the HTTP worker waits.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameRegistry.h"
#include "data/save/SLGameManager.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Http.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/LoadingSceneManager.h"
#include "tests/engine/TempDir.h"
#include "tests/shell/FakeGameServer.h"
#include "tests/shell/UseAssets.h"

class LoginTest : public ::testing::Test {
protected:
    static constexpr const char* kNetKey = "LoginTestKey_001";

    // What the fake server answers: the entrance points at itself, a sign-in gives `serverUid`
    // with the summaries `minis`, a "VerifyId" answers `verifyStatus`. Tests may replace it.
    FakeGameServer::Answer Answer(const FakeGameServer::Request& r) {
        if (r.message == "Enter") {
            if (enterStatus != 100) return {200, server->Reply(enterStatus)};
            return {200, server->Reply(100, {{"ip", "127.0.0.1"}, {"port", server->port}})};
        }
        if (r.message == "Login")
            return {200, server->Reply(100, {{"player", {{"uid", serverUid}}}, {"uid", serverUid}, {"minis", minis}})};
        if (r.message == "VerifyId") return {200, server->Reply(verifyStatus)};
        return {200, server->Reply(600)};
    }

    void SetUp() override {
        ResetShared();
        server = std::make_unique<FakeGameServer>(kNetKey);
        server->SetScript([this](const FakeGameServer::Request& r) { return Answer(r); });
        nlohmann::json settings = {
            {"netEncryptKey", kNetKey},
            {"dataEncryptKey", "LoginTestData_01"},
            {"net", {{"entranceUrl", "http://127.0.0.1:" + std::to_string(server->port) + "/"}, {"timeoutSeconds", 5}}}};
        ASSERT_TRUE(eng::Files::WriteFileAtomic(dir.path + "/tidemark.json", settings.dump()));
    }
    void Boot() {
        eng::testing::Harness::SetGame(tidemark::RegisterGame, tidemark::kFirstScene);
        eng::testing::BootOptions o;
        o.dataDir = dir.path;
        o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        ForgetReadAssets();
        h = std::make_unique<eng::testing::Harness>(o);
    }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        server.reset();
        ResetShared();
        ForgetReadAssets();
    }
    static void ResetShared() {
        eng::Engine::Shutdown();
        Global::uid.clear();
        Global::username.clear();
        Global::age = 0;
        Global::NetWorkLoss = false;
        Global::remindWord.clear();
        Global::InPortCount = 0;
        Grid::userData.reset();
        Grid::tryTrainbag.reset();
        Grid::offMusic = false;
        Grid::battlespeedup = false;
        NetMessager::SER_URL.clear();
        SLGameManager::RefreshMiniData(EmptyMinis());
        eng::Application::ClearQuitForTest();
        eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
        eng::Time::SetTimeScale(1);
        tLog::ResetForTest();
    }
    static nlohmann::json EmptyMinis() {
        nlohmann::json m;
        for (int i = 1; i <= 6; ++i) m["mini" + std::to_string(i)] = "";
        return m;
    }

    // Frames at the harness's fixed step, while the HTTP worker runs in real time.
    bool Until(const std::function<bool()>& pred, double seconds = 10) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (pred()) return true;
            h->Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return pred();
    }
    bool UntilText(const std::string& text, double seconds = 10) {
        return Until([&] { return h->HasVisibleText(text); }, seconds);
    }
    // Past the splash and the entrance request, at the title.
    void ToTitle() {
        Boot();
        ASSERT_TRUE(Until([&] { return h->Find("UI/LoginBg(Clone)") != nullptr; })) << h->DumpTree();
        h->Wait(0.1f);
    }
    // The title's animation has opened the sign-in panel.
    void ToSignIn() {
        ToTitle();
        ASSERT_TRUE(Until([&] { return h->Find("UI/weixinLogin(Clone)") != nullptr; })) << h->DumpTree();
        h->Step(1);
    }
    // The store route with the stand-in SDK's test user, until the "Login" reply is handled.
    void SignInByStore() {
        ToSignIn();
        ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/storeLogin"));
        ASSERT_TRUE(Until([] { return !Global::uid.empty(); })) << h->DumpTree();
        h->Step(2);
    }
    // Back to "Login" the game's way, until its title is up again.
    void Reload() {
        LoadingSceneManager::LoadingScene("Login");
        ASSERT_TRUE(Until([&] { return h->sceneName() == "Loading"; }));
        ASSERT_TRUE(Until([&] { return h->sceneName() == "Login" && h->Find("UI/LoginBg(Clone)"); }));
    }
    int Count(const std::string& message) {
        int n = 0;
        for (auto& r : server->requests()) n += r.message == message;
        return n;
    }

    TempDir dir;
    std::unique_ptr<FakeGameServer> server;
    std::unique_ptr<eng::testing::Harness> h;
    int enterStatus = 100;
    int verifyStatus = 100;
    std::string serverUid = "U_0001";
    nlohmann::json minis = EmptyMinis();
};
