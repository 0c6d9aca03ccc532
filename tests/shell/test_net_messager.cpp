// The game-server client against the real tidemark-server and against scripted replies, with the
// harness stepping frames while the HTTP worker runs in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/scene/Application.h"
#include "engine/testing/Harness.h"
#include "shell/LoginSceneManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/net/NetMessager.h"
#include "tests/engine/TempDir.h"
#include "tests/server/ServerProcess.h"
#include "tests/shell/FakeGameServer.h"

namespace {

using nlohmann::json;

// The client's settings, the fake server and the real one all get this key. Both sides need the
// same one, or neither could read the other's messages.
constexpr const char* kNetKey = "ClientTestKey_01";

// A test sends through net, then steps frames with Until while the worker waits for the server.
// What the client would show or do on screen arrives in the outlets, which SetUp points at the
// members below, and the test reads those. Nothing is delivered without frames, so a result can be
// checked only after a wait.
class NetMessagerTest : public ::testing::Test {
protected:
    // One call of the reminder outlet: its text, its button label and what the button does. cb is
    // empty when the button has no action.
    struct Box {
        std::string str, btn;
        Global::CallBack cb;
    };

    void SetUp() override {
        // The numbers are chosen for the tests: a timeout of 1 s is shorter than the 1500 ms delay
        // used below, and a reply limit of 16384 bytes is smaller than the 40000-character save
        // that has to come back whole. The save limit of 65536 leaves room for it.
        json settings = {{"netEncryptKey", kNetKey},
                         {"dataEncryptKey", "ClientDataKey_01"},
                         {"net", {{"timeoutSeconds", 1}}},
                         // A save download is bigger than the engine's usual reply limit.
                         {"http", {{"maxReplyBytes", 16 * 1024}}},
                         {"server", {{"maxSaveBytes", 64 * 1024}}}};
        // The file has to be there before the harness boots with this folder as its data folder.
        ASSERT_TRUE(eng::Files::WriteFileAtomic(dir.path + "/tidemark.json", settings.dump()));
        eng::testing::BootOptions opts;
        opts.dataDir = dir.path;
        harness = std::make_unique<eng::testing::Harness>(opts);
        eng::Application::ClearQuitForTest();
        // These are globals and outlive a test, so they are cleared here as well as in TearDown.
        Global::uid.clear();
        Global::username.clear();
        Global::NetWorkLoss = false;
        Global::remindWord.clear();

        // The outlets are shared by the whole process and these lambdas hold this, so each SetUp
        // replaces those of the fixture before it.
        auto& o = NetMessager::outlets();
        o.reminder = [this](const std::string& s, const std::string& b, Global::CallBack cb) { boxes.push_back({s, b, cb}); };
        o.closeBusy = [this] { ++busyClosed; };
        o.refreshMinis = [this](const json& m) { minis.push_back(m); };
        o.signedIn = [this](LoginSceneManager&) { ++signedIn; };
        o.backToLogin = [this] { ++backToLogin; };

        auto* mask = eng::GameObject::Create("uiMask");
        net = mask->AddComponent<NetMessager>();
        // Held inactive: only the handle matters here, not the start-up the manager would run.
        auto* login = eng::GameObject::Create("LoginSceneManager");
        login->SetActive(false);
        // A sign-in is accepted only while this handle is set;
        // SignInRepliesLackingAMemberChangeNothing resets it to show the refusal.
        Grid::loginSceneManager = login->AddComponent<LoginSceneManager>();
    }
    void TearDown() override {
        // The harness goes first, so no frame can run and fill the globals again after they are
        // cleared.
        harness.reset();
        Grid::loginSceneManager.reset();
        Global::netMsger.reset();
        Global::uid.clear();
        Global::username.clear();
        Global::NetWorkLoss = false;
        Global::remindWord.clear();
        eng::Application::ClearQuitForTest();
        // One test raises the log level to 3; this puts it back for the next.
        Global::LogLv = 1;
        tLog::ResetForTest();
    }

    // Frames run while the worker waits on the network, in real time, at most `seconds`.
    bool Until(const std::function<bool()>& pred, double seconds = 10) {
        // The steady clock does not jump when the system time is changed, so the limit holds.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            // Tested before the step, so a condition that already holds costs no frame.
            if (pred()) return true;
            harness->Step(1);
            // Gives the worker and the server time to run; without it the loop would race through
            // frames at full load.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A last look, for a result that came with the final step.
        return pred();
    }
    // Every request is done and delivered, and the routines that waited on them have resumed.
    void Settle() {
        // A failed ASSERT leaves only Settle; the calling test goes on with the failure recorded.
        ASSERT_TRUE(Until([] { return eng::Http::pendingCount() == 0; }));
        harness->Step(3);
    }
    // The caller must keep the pointer for as long as it sends requests, since the server belongs
    // to it. A failed start is recorded, but the object is still returned. The arguments are
    // passed on, such as "--fail" with a rule like "Login=status:606".
    std::unique_ptr<ServerProcess> RealServer(std::vector<std::string> args = {}) {
        auto s = std::make_unique<ServerProcess>(dir.path + "/server", ServerProcess::Config(kNetKey), std::move(args));
        std::string error;
        EXPECT_TRUE(s->Start(&error)) << error;
        return s;
    }
    // The slash at the end matters: the tests compare SER_URL with this text exactly.
    static std::string Base(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    TempDir dir;
    std::unique_ptr<eng::testing::Harness> harness;
    NetMessager* net = nullptr;
    std::vector<Box> boxes;
    std::vector<json> minis;
    // Running counts, set to 0 only where a test does so itself; a test that loops over cases
    // compares with the value before the call.
    int busyClosed = 0, signedIn = 0, backToLogin = 0;
};

TEST_F(NetMessagerTest, EntranceGivesTheGameServerAndSignInWorksAgainstTheStandIn) {
    auto server = RealServer();
    // Only the entrance address is given; SER_URL has to come from the reply, and the requests
    // after it go there.
    NetMessager::ENTRENCE_URL = Base(server->port());
    std::vector<bool> told;
    net->GetEntrence([&](bool ok) { told.push_back(ok); });
    ASSERT_TRUE(Until([&] { return !told.empty(); }));
    // Comparing the whole list also shows that the callback ran once, not twice.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(NetMessager::SER_URL, Base(server->port()));

    net->Login_Android("open-1", "union-1", "船长");
    // Checked before any frame has run: the name is stored when the request is made, not when the
    // reply arrives.
    EXPECT_EQ(Global::username, "船长");
    ASSERT_TRUE(Until([&] { return signedIn > 0; }));
    EXPECT_EQ(Global::uid.size(), 16u);
    ASSERT_EQ(minis.size(), 1u);
    EXPECT_EQ(minis[0]["mini6"], "");
    EXPECT_EQ(busyClosed, 1);
    EXPECT_TRUE(boxes.empty());

    // The saves go to the address the entrance gave.
    std::vector<std::pair<json, bool>> replies;
    // A little over 40000 bytes, which is above the usual reply limit of 16384 and below the save
    // limit of 65536. The download passes only if it is given the larger limit.
    const std::string bigSave = "{\"money\":5,\"pad\":\"" + std::string(40000, 'p') + "\"}";
    net->UpdateSave("{\"port\":\"32221\"}", bigSave, "3", [&](const json& r, bool ok) { replies.push_back({r, ok}); });
    ASSERT_TRUE(Until([&] { return replies.size() == 1; }));
    EXPECT_TRUE(replies[0].second);
    EXPECT_EQ(replies[0].first["data"]["mini"], "{\"port\":\"32221\"}");
    net->DownloadSave("3", [&](const json& r, bool ok) { replies.push_back({r, ok}); });
    ASSERT_TRUE(Until([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies[1].first["data"]["saveStr"], bigSave);
    // Nothing was uploaded to slot 1, so the server refuses with 302. The callback still gets the
    // reply, with ok false, and no box is shown: the caller decides what to tell the player.
    net->DownloadSave("1", [&](const json& r, bool ok) { replies.push_back({r, ok}); });
    ASSERT_TRUE(Until([&] { return replies.size() == 3; }));
    EXPECT_FALSE(replies[2].second);
    EXPECT_EQ(replies[2].first["code"]["code"], "302");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(NetMessagerTest, EntranceAddressIsCheckedBeforeItIsUsed) {
    FakeGameServer fake(kNetKey);
    NetMessager::ENTRENCE_URL = Base(fake.port);
    struct Case {
        const char* name;
        json code;
        json data;  // null: "data":0
        bool ok;
        std::string url;
    };
    const std::vector<Case> cases = {
        {"numeric port", 100, {{"ip", "127.0.0.1"}, {"port", 4567}}, true, "http://127.0.0.1:4567/"},
        {"port as text", "100", {{"ip", "localhost"}, {"port", "8080"}}, true, "http://localhost:8080/"},
        {"a host name", 100, {{"ip", "game-1.tidemark.example"}, {"port", 80}}, true, "http://game-1.tidemark.example:80/"},
        {"a path in the ip", 100, {{"ip", "evil/x?"}, {"port", 80}}, false, ""},
        {"a port with a path", 100, {{"ip", "127.0.0.1"}, {"port", "80/x?"}}, false, ""},
        {"port 0", 100, {{"ip", "127.0.0.1"}, {"port", 0}}, false, ""},
        {"port 70000", 100, {{"ip", "127.0.0.1"}, {"port", 70000}}, false, ""},
        {"a negative port", 100, {{"ip", "127.0.0.1"}, {"port", -1}}, false, ""},
        {"no quad", 100, {{"ip", "999.1.1.1"}, {"port", 80}}, false, ""},
        {"a user in the ip", 100, {{"ip", "me@127.0.0.1"}, {"port", 80}}, false, ""},
        {"an empty ip", 100, {{"ip", ""}, {"port", 80}}, false, ""},
        {"ip a number", 100, {{"ip", 127}, {"port", 80}}, false, ""},
        {"no port", 100, {{"ip", "127.0.0.1"}}, false, ""},
        {"100 with data 0", 100, nullptr, false, ""},
        {"600", 600, nullptr, false, ""},
        {"another status", 101, {{"ip", "127.0.0.1"}, {"port", 80}}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, since an accepted one changes it. A refused address must leave
        // this value as it was, so it is one that no case produces.
        NetMessager::SER_URL = "http://127.0.0.1:1/";
        // The script holds c and fake by reference; both live longer than the wait below, and the
        // next round replaces the script.
        fake.SetScript([&](const FakeGameServer::Request&) { return FakeGameServer::Answer{200, fake.Reply(c.code, c.data)}; });
        std::vector<bool> told;
        net->GetEntrence([&](bool ok) { told.push_back(ok); });
        ASSERT_TRUE(Until([&] { return !told.empty(); }));
        // A refusal is reported too: the callback runs once with false instead of staying silent.
        EXPECT_EQ(told, std::vector<bool>{c.ok});
        EXPECT_EQ(NetMessager::SER_URL, c.ok ? c.url : "http://127.0.0.1:1/");
        EXPECT_TRUE(boxes.empty());
        // A bad address in a readable reply is not a lost connection, so neither the flag nor a
        // box may appear.
        EXPECT_FALSE(Global::NetWorkLoss);
    }
    ASSERT_FALSE(fake.requests().empty());
    // Compared as text, so the order of the members and the lack of spaces count as well.
    EXPECT_EQ(fake.requests()[0].text, "{\"uch\":2,\"chid\":\"PRE\"}");
}

TEST_F(NetMessagerTest, TheEnteredGameServerHostIsAllowed) {
    FakeGameServer entrance(kNetKey);
    FakeGameServer game(kNetKey, "127.0.0.2");
    entrance.SetScript([&](const FakeGameServer::Request&) {
        return FakeGameServer::Answer{200, entrance.Reply(100, {{"ip", "127.0.0.2"}, {"port", game.port}})};
    });
    game.SetScript([&](const FakeGameServer::Request&) { return FakeGameServer::Answer{200, game.Reply(100)}; });
    NetMessager::ENTRENCE_URL = Base(entrance.port);
    bool ok = false;
    net->GetEntrence([&](bool b) { ok = b; });
    // Waits for true only, so a refused address runs into the time limit and fails here.
    ASSERT_TRUE(Until([&] { return ok; }));
    std::vector<bool> replies;
    net->SendVerifyMsg("张三", "11010519491231002x", [&](const json&, bool success) { replies.push_back(success); });
    ASSERT_TRUE(Until([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<bool>{true});
}

TEST_F(NetMessagerTest, SignInRepliesLackingAMemberChangeNothing) {
    FakeGameServer fake(kNetKey);
    NetMessager::SER_URL = Base(fake.port);
    // Each mini is a string that holds JSON text. Empty text, "null" and an object are all
    // accepted, as the whole reply at the end of the test shows.
    json minisOk = {{"mini1", ""}, {"mini2", "{\"port\":\"1\"}"}, {"mini3", ""}, {"mini4", ""}, {"mini5", "null"}, {"mini6", ""}};
    // Both helpers copy the good minis and change one member, so a case that is refused can be
    // refused for that member alone.
    auto without = [&](const char* key) {
        json m = minisOk;
        m.erase(key);
        return m;
    };
    auto with = [&](const char* key, json v) {
        json m = minisOk;
        m[key] = std::move(v);
        return m;
    };
    struct Case {
        const char* name;
        json data;
    };
    const std::vector<Case> cases = {
        {"no mini6", {{"player", {{"uid", "0123456789abcdef"}}}, {"minis", without("mini6")}}},
        {"mini3 a number", {{"player", {{"uid", "0123456789abcdef"}}}, {"minis", with("mini3", 3)}}},
        {"mini2 not JSON", {{"player", {{"uid", "0123456789abcdef"}}}, {"minis", with("mini2", "{\"port\":")}}},
        {"no minis", {{"player", {{"uid", "0123456789abcdef"}}}}},
        {"minis a list", {{"player", {{"uid", "0123456789abcdef"}}}, {"minis", json::array()}}},
        {"no player", {{"uid", "0123456789abcdef"}, {"minis", minisOk}}},
        {"an empty uid", {{"player", {{"uid", ""}}}, {"minis", minisOk}}},
        {"a numeric uid", {{"player", {{"uid", 12345}}}, {"minis", minisOk}}},
        {"data a list", json::array({1, 2})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.SetScript([&](const FakeGameServer::Request&) { return FakeGameServer::Answer{200, fake.Reply(100, c.data)}; });
        // The count is not reset between cases. A refused reply does nothing else that could be
        // waited for, so the closing of the overlay is the sign that it has been handled.
        int closedBefore = busyClosed;
        eng::LogCapture log;
        net->Login_Android("open", "union", "nick");
        ASSERT_TRUE(Until([&] { return busyClosed > closedBefore; }));
        // Two more frames, so that a sign-in which came late would still be seen by the checks
        // below.
        harness->Step(2);
        EXPECT_EQ(Global::uid, "");
        EXPECT_TRUE(minis.empty());
        EXPECT_EQ(signedIn, 0);
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(log.Contains("未登录")) << log.text();
    }

    // The same reply, whole, signs in; the sign-in is refused once the Login scene is gone.
    fake.SetScript([&](const FakeGameServer::Request&) {
        return FakeGameServer::Answer{200, fake.Reply(100, {{"player", {{"uid", "0123456789abcdef"}}}, {"minis", minisOk}})};
    });
    // The reply is now complete and only the Login scene's handle is missing. No outlet is sure to
    // be called, so the test waits with Settle for the request to end.
    Grid::loginSceneManager.reset();
    net->Login_Android("open", "union", "nick");
    Settle();
    EXPECT_EQ(Global::uid, "");
    EXPECT_EQ(signedIn, 0);
    Grid::loginSceneManager = eng::GameObject::Create("Login2")->AddComponent<LoginSceneManager>();
    net->Login_Android("open", "union", "nick");
    ASSERT_TRUE(Until([&] { return signedIn == 1; }));
    EXPECT_EQ(Global::uid, "0123456789abcdef");
    // A size of 1 also shows that neither the bad replies nor the refused sign-in passed on their
    // minis.
    ASSERT_EQ(minis.size(), 1u);
    EXPECT_EQ(minis[0], minisOk);
}

TEST_F(NetMessagerTest, SignInRefusalsShowTheirBoxWithTheQuitButton) {
    struct Case {
        const char* fail;
        std::string text;
    };
    // 777 stands for a status the client has no text for; it falls back to the text of 600.
    const std::vector<Case> cases = {
        {"Login=status:606", "error_19"},
        {"Login=status:600", "登录失败！"},
        {"Login=status:608", "目前版本已不支持，请下载最新版本。"},
        {"Login=status:777", "登录失败！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fail);
        // The failure is an argument of the process, so each case starts its own server, which
        // lives until the end of the round.
        auto server = RealServer({"--fail", c.fail});
        NetMessager::SER_URL = Base(server->port());
        boxes.clear();
        net->Login_Android("open", "union", "nick");
        ASSERT_TRUE(Until([&] { return !boxes.empty(); }));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].str, c.text);
        EXPECT_EQ(boxes[0].btn, "退出游戏");
        EXPECT_EQ(Global::uid, "");
        ASSERT_TRUE(boxes[0].cb);
        // Showing the box must not quit by itself. Running cb does what a press of the button
        // would, and the request to quit is cleared before the next case.
        EXPECT_FALSE(eng::Application::quitRequested());
        boxes[0].cb();
        EXPECT_TRUE(eng::Application::quitRequested());
        eng::Application::ClearQuitForTest();
    }
}

TEST_F(NetMessagerTest, ConnectionFailuresAndUnreadableRepliesShowError26WithoutCallback) {
    struct Case {
        const char* fail;  // nullptr: a port where nothing listens
    };
    // Each kind of failure must look the same to the player: a late reply (1500 ms against a
    // timeout of 1 s), a refused or dropped connection, a reply that can't be read or decrypted,
    // and an HTTP error.
    const std::vector<Case> cases = {{"*=delay:1500"}, {nullptr}, {"*=drop"}, {"*=garbage"}, {"*=bad-cipher"}, {"*=http:500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fail ? c.fail : "refused");
        // Declared outside the branch so that the server is still running when the request below
        // is sent.
        std::unique_ptr<ServerProcess> server;
        if (c.fail) {
            server = RealServer({"--fail", c.fail});
            NetMessager::SER_URL = Base(server->port());
        } else {
            // The fake server is made only to get a free port. It is gone at the end of this
            // block, before the request is sent, so the connection is refused.
            FakeGameServer closed(kNetKey);
            NetMessager::SER_URL = Base(closed.port);
        }
        boxes.clear();
        // Each case expects exactly one closing and one box, so what the last round left is
        // cleared.
        busyClosed = 0;
        Global::NetWorkLoss = false;
        Global::remindWord.clear();
        int called = 0;
        net->DownloadSave("5", [&](const json&, bool) { ++called; });
        ASSERT_TRUE(Until([&] { return !boxes.empty(); }));
        // The box comes first; waiting until the request is finished gives a second box or a wrong
        // call of the callback the time to show.
        Settle();
        EXPECT_EQ(called, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].str, "error_26");
        // This box has no action, unlike the one for a refused sign-in, whose button quits the
        // game.
        EXPECT_FALSE(boxes[0].cb);
        EXPECT_EQ(busyClosed, 1);
        EXPECT_TRUE(Global::NetWorkLoss);
        EXPECT_EQ(Global::remindWord, "error_26");
    }

    // The entrance goes back to the Login scene instead, and tells nobody.
    auto server = RealServer({"--fail", "Enter=garbage"});
    NetMessager::ENTRENCE_URL = Base(server->port());
    boxes.clear();
    int told = 0;
    net->GetEntrence([&](bool) { ++told; });
    ASSERT_TRUE(Until([&] { return backToLogin > 0; }));
    Settle();
    // This differs from a refused address in a readable reply, which calls the callback with
    // false.
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Global::remindWord, "error_26");
}

TEST_F(NetMessagerTest, MessagesBeforeTheServerIsKnownAreDroppedAndTheOverlayCloses) {
    // An empty address is the state before the entrance has answered.
    NetMessager::SER_URL.clear();
    eng::LogCapture log;
    int called = 0;
    net->UpdateSave("{}", "{}", "1", [&](const json&, bool) { ++called; });
    // Checked before any frame has run: the message is dropped inside UpdateSave and never reaches
    // the HTTP queue.
    EXPECT_TRUE(log.Contains("!!!"));
    EXPECT_EQ(eng::Http::pendingCount(), 0u);
    EXPECT_EQ(busyClosed, 1);
    // Some frames more, to show that the callback is not called later either.
    harness->Step(5);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(NetMessagerTest, RequestsAreCompactOrderedAndVerifyIdCarriesOnlyTheNumberAndName) {
    FakeGameServer fake(kNetKey);
    fake.SetScript([&](const FakeGameServer::Request&) { return FakeGameServer::Answer{200, fake.Reply(100)}; });
    NetMessager::SER_URL = Base(fake.port);
    // Set by hand, as no sign-in takes place here; the upload and the download have to carry it.
    Global::uid = "0123456789abcdef";
    // The log is at its most talkative in this test, so a name or number missing from it is not
    // merely hidden by a low level.
    Global::LogLv = 3;
    tLog::ResetForTest();
    eng::LogCapture log;
    int replies = 0;
    auto count = [&](const json&, bool) { ++replies; };
    // The four requests are sent without waiting in between, so the fake's list shows whether they
    // arrive in the order they were made.
    net->Login_iOS("gc-1", "玩家", count);
    net->UpdateSave("{\"port\":\"32221\"}", "{\"money\":1}", "3", count);
    net->DownloadSave("3", count);
    net->SendVerifyMsg("张三", "11010519491231002x", count);
    ASSERT_TRUE(Until([&] { return replies == 4; }));

    std::vector<std::string> texts;
    for (const auto& r : fake.requests()) {
        texts.push_back(r.message + " " + r.text);
        EXPECT_EQ(r.accept, "application/json");
    }
    // The expected texts are compared byte for byte. The iOS sign-in builds its uid from the id it
    // is given, not from Global::uid. The saves travel as strings inside the JSON, so their own
    // quotes are escaped.
    const std::vector<std::string> want = {
        "Login {\"uid\":\"IOS_gc-1\",\"uch\":2,\"gcid\":\"gc-1\",\"name\":\"玩家\",\"ver\":\"" + eng::Application::version() + "\"}",
        "UploadSaves {\"uid\":\"0123456789abcdef\",\"uch\":2,\"slot\":\"3\",\"minidata\":\"{\\\"port\\\":\\\"32221\\\"}\","
        "\"savedata\":\"{\\\"money\\\":1}\"}",
        "DownloadSaves {\"uid\":\"0123456789abcdef\",\"uch\":2,\"slot\":\"3\"}",
        "VerifyId {\"idnum\":\"11010519491231002x\",\"name\":\"张三\"}",
    };
    EXPECT_EQ(texts, want);
    // The number is searched for without its last character, so it would also be found if the
    // final letter were logged in upper case or cut off.
    EXPECT_FALSE(log.Contains("11010519491231002")) << log.text();
    EXPECT_FALSE(log.Contains("张三")) << log.text();
    // These lines show that the requests were logged and captured; without them the two checks
    // above would also pass on an empty log.
    EXPECT_TRUE(log.Contains("****** Update Player Save ******"));
    EXPECT_TRUE(log.Contains("****** Download Player Save ******"));
}

TEST_F(NetMessagerTest, GameCentreSignInStoresTheUidOnlyFromAWholeReply) {
    FakeGameServer fake(kNetKey);
    NetMessager::SER_URL = Base(fake.port);
    struct Case {
        const char* name;
        json code;
        json data;
        std::string uid;
        std::string box;
    };
    // Here the uid lies directly in data, so one inside "player", as the Android sign-in has it,
    // does not count. Global::uid is not cleared between cases, so the one that stores a uid has
    // to stay last.
    const std::vector<Case> cases = {
        {"no uid", 100, {{"player", {{"uid", "x"}}}}, "", ""},
        {"an empty uid", 100, {{"uid", ""}}, "", ""},
        {"606", 606, nullptr, "", "error_19"},
        {"a whole reply", "100", {{"uid", "fedcba9876543210"}}, "fedcba9876543210", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.SetScript([&](const FakeGameServer::Request&) { return FakeGameServer::Answer{200, fake.Reply(c.code, c.data)}; });
        boxes.clear();
        bool done = false;
        // The handler runs inside the callback and done is set after it, so the uid and the box
        // are in place when the wait ends.
        net->Login_iOS("gc", "n", [&](const json& r, bool ok) {
            net->Login_iOS_Handler(r, ok);
            done = true;
        });
        ASSERT_TRUE(Until([&] { return done; }));
        EXPECT_EQ(Global::uid, c.uid);
        EXPECT_EQ(boxes.empty() ? "" : boxes[0].str, c.box);
    }
}

TEST(NetMessagerText, DecodeStr) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A plus becomes a space, and %E8%88%B9 is the three UTF-8 bytes of one character. A percent
    // sign without two hex digits after it stays as it is, at the end of the text ("100%") as well
    // as before other letters ("%zz").
    for (const Case& c : std::vector<Case>{{"a+b%20c", "a b c"}, {"%E8%88%B9", "船"}, {"100%", "100%"}, {"%zz", "%zz"}, {"", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NetMessager::DecodeStr(c.in), c.out);
    }
}

}  // namespace
