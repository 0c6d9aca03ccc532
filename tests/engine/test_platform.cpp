#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DebugGui.h"
#include "engine/platform/HostApp.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoreSdk.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace eng {
namespace {

using Outcome = StoreSdk::Outcome;

class PlatformTest : public EngineTest {
protected:
    // Runs the script with stdout captured and returns the runner's code, 0 when each command
    // worked and 1 when one was rejected. googletest allows one stdout capture at a time, so it is
    // closed before returning; without `out` the printed text is dropped.
    static int RunScript(eng::testing::Harness& h, const std::string& text, std::string* out = nullptr) {
        eng::testing::ScriptRunner runner(h);
        ::testing::internal::CaptureStdout();
        int rc = runner.RunText(text);
        std::string printed = ::testing::internal::GetCapturedStdout();
        if (out) *out = printed;
        return rc;
    }
};

// ---- store SDK --------------------------------------------------------------------------------

TEST_F(PlatformTest, StoreSdkKeysAreSettingsWithEmptyDefaults) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array. From then
    // on it holds the real folder, used for Init and for the clean-up.
    char tmpl[] = "/tmp/tidemark-store-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    Settings::ResetForTest();
    Engine::Shutdown();  // modules put their defaults in before the settings are read
    ASSERT_TRUE(Settings::Init(tmpl));
    for (const char* key : {"storeSdk.clientId", "storeSdk.clientToken", "storeSdk.serverAddress"}) {
        // Find gives null for an unknown key, so a key that exists with an empty value can be told
        // from one that was not declared.
        const auto* v = Settings::Find(key);
        ASSERT_NE(v, nullptr) << key;
        EXPECT_EQ(*v, "") << key;
    }
    // 8 * 1024 * 1024 is 8388608 bytes. The default host list below names only this machine.
    EXPECT_EQ(Settings::GetInt("http.maxReplyBytes"), 8 * 1024 * 1024);
    EXPECT_EQ(*Settings::Find("http.allowedHosts"), nlohmann::json({"127.0.0.1", "localhost"}));
    Settings::ResetForTest();
    std::filesystem::remove_all(tmpl);
}

// In each row the first four fields are scripted and the want fields are expected. An Ok without
// an id gets the built-in test user. Error code 0 means the outcome's own code, so Cancel gives
// 80002 and Fail gives kErrorFailed, while 12345 comes through unchanged.
TEST_F(PlatformTest, StoreSignInCompletesInALaterFrameWithTheScriptedResult) {
    struct Case {
        Outcome outcome;
        std::string openId, nickname;
        int errorCode;
        int wantCode, wantError;
        std::string wantOpenId, wantNickname;
    } cases[] = {
        {Outcome::Ok, "open-7", "水手", 0, StoreSdk::kResultSuccess, 0, "open-7", "水手"},
        {Outcome::Ok, "", "", 0, StoreSdk::kResultSuccess, 0, "store-test-user", "测试玩家"},
        {Outcome::Cancel, "", "", 0, StoreSdk::kResultCancel, 80002, "", ""},
        {Outcome::Fail, "", "", 0, StoreSdk::kResultFail, StoreSdk::kErrorFailed, "", ""},
        {Outcome::Fail, "", "", 12345, StoreSdk::kResultFail, 12345, "", ""},
    };
    for (const Case& c : cases) {
        // The first two rows sign in, so without this the token of one would still be there when
        // the next row expects an empty one.
        Engine::Shutdown();
        ASSERT_TRUE(StoreSdk::Init("client-id", "client-token", "http://127.0.0.1:1/"));
        StoreSdk::SetNextLoginResult(c.outcome, c.openId, c.nickname, c.errorCode);
        int calls = 0;
        StoreLoginResult seen;
        // The result is delivered twice, to this callback and to the returned future. Both
        // captured locals outlive the Frames call that runs it.
        auto f = StoreSdk::Login([&](const StoreLoginResult& r) {
            ++calls;
            seen = r;
        });
        // Even a scripted result must not complete inside Login, or callers could come to rely on
        // an immediate answer.
        EXPECT_FALSE(f.ready());
        EXPECT_EQ(StoreSdk::currentAccessToken(), "");
        Frames(1);
        ASSERT_TRUE(f.ready());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(f.value().code, c.wantCode);
        EXPECT_EQ(f.value().errorCode, c.wantError);
        EXPECT_EQ(f.value().profile.openId, c.wantOpenId);
        EXPECT_EQ(f.value().profile.nickname, c.wantNickname);
        EXPECT_EQ(seen.code, c.wantCode);
        // Only success leaves a token and a profile behind; after a cancel or a failure both stay
        // empty.
        bool signedIn = c.wantCode == StoreSdk::kResultSuccess;
        EXPECT_EQ(!StoreSdk::currentAccessToken().empty(), signedIn);
        ASSERT_EQ(StoreSdk::profile().has_value(), signedIn);
        if (signedIn) {
            EXPECT_EQ(StoreSdk::profile()->openId, c.wantOpenId);
        }
    }
}

// Two results are queued for three sign-ins: the first takes Cancel, the second Fail, and the
// third finds the queue empty and falls back to success. All three finish in the same frame.
TEST_F(PlatformTest, ScriptedResultsAreUsedOnceEachInOrder) {
    StoreSdk::Init("id", "token", "");
    StoreSdk::SetNextLoginResult(Outcome::Cancel);
    StoreSdk::SetNextLoginResult(Outcome::Fail);
    auto a = StoreSdk::Login();
    auto b = StoreSdk::Login();
    auto c = StoreSdk::Login();
    Frames(1);
    EXPECT_EQ(a.value().code, StoreSdk::kResultCancel);
    EXPECT_EQ(b.value().code, StoreSdk::kResultFail);
    EXPECT_EQ(c.value().code, StoreSdk::kResultSuccess);
    // Cancelled and failed attempts count too.
    EXPECT_EQ(StoreSdk::loginCount(), 3);

    // Unlike signing in, this acts at once; no frame is stepped before the checks.
    StoreSdk::Logout();
    EXPECT_EQ(StoreSdk::currentAccessToken(), "");
    EXPECT_FALSE(StoreSdk::profile().has_value());
}

TEST_F(PlatformTest, SignInBeforeInitFailsAndShutdownDropsPendingSignIns) {
    LogCapture log;
    // Misuse is reported through the same future, one frame later, so a caller needs no separate
    // path for it.
    auto early = StoreSdk::Login();
    Frames(1);
    EXPECT_EQ(early.value().code, StoreSdk::kResultFail);
    EXPECT_EQ(early.value().errorCode, StoreSdk::kErrorNotInitialised);
    EXPECT_TRUE(log.Contains("Login before Init"));

    StoreSdk::Init("id", "token", "");
    bool called = false;
    StoreSdk::Login([&](const StoreLoginResult&) { called = true; });
    // The sign-in is still pending here. Two frames give a callback that survived the shutdown
    // ample time to show itself.
    Engine::Shutdown();
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(StoreSdk::initialized());
}

// ---- host app ---------------------------------------------------------------------------------

struct LoginManager : Behaviour {
    std::vector<std::string> heard;
    // Runs parallel to `heard`: entry i is the frame in which message i arrived.
    std::vector<uint64_t> frames;
    void Awake() override {
        // The host names its target method by string, so each one has to be registered before a
        // callback can find it.
        ENG_METHOD(LoginManager, SetRefresh_token);
        ENG_METHOD(LoginManager, RespStartParam);
        ENG_METHOD(LoginManager, iOSLoginSuccess);
        ENG_METHOD(LoginManager, WechatLoginRemind);
    }
    void SetRefresh_token(const std::string& t) { Note("SetRefresh_token(" + t + ")"); }
    void RespStartParam(const std::string& json) { Note("RespStartParam(" + json + ")"); }
    // Takes no argument, which covers callbacks sent without one.
    void iOSLoginSuccess() { Note("iOSLoginSuccess()"); }
    void WechatLoginRemind(const std::string& code) { Note("WechatLoginRemind(" + code + ")"); }
    void Note(std::string s) {
        heard.push_back(std::move(s));
        frames.push_back(Time::frameCount());
    }
};

// Asks the host for a WeChat sign-in from its Update, once.
struct SignInButton : Behaviour {
    bool asked = false;
    uint64_t askedIn = 0;
    void Update() override {
        if (asked) return;
        // Update runs every frame, so the flag keeps later frames from asking again and moving
        // `askedIn`.
        asked = true;
        askedIn = Time::frameCount();
        HostApp::Call("LoginWeiXin");
    }
};

TEST_F(PlatformTest, HostCallbacksReachTheNamedObjectAFrameLater) {
    auto* mgr = GameObject::Create("LoginSceneManager")->AddComponent<LoginManager>();
    // The handler runs inside Call, so its SendToGame happens in the middle of the button's
    // Update. The message must still wait for the next frame: if asked in frame 7, it is heard in
    // frame 8.
    HostApp::SetHandler("LoginWeiXin", [](const std::string&) {
        HostApp::SendToGame("LoginSceneManager", "RespStartParam", R"({"openid":"o1"})");
        return true;
    });
    auto* button = GameObject::Create("Button")->AddComponent<SignInButton>();
    Frames(1);  // Start runs; the first Update asks
    ASSERT_TRUE(button->asked);
    EXPECT_TRUE(mgr->heard.empty()) << "never in the frame of the call";
    Frames(1);
    ASSERT_EQ(mgr->heard, std::vector<std::string>{R"(RespStartParam({"openid":"o1"}))"});
    EXPECT_EQ(mgr->frames[0], button->askedIn + 1);

    HostApp::SendToGame("LoginSceneManager", "SetRefresh_token", "rt-1");
    HostApp::SendToGame("LoginSceneManager", "iOSLoginSuccess");
    // Both were sent between frames and are held until the next one, which delivers them in
    // sending order.
    EXPECT_EQ(HostApp::pendingCallbacks(), 2u);
    Frames(1);
    EXPECT_EQ(mgr->heard.back(), "iOSLoginSuccess()");
    EXPECT_EQ(mgr->heard[1], "SetRefresh_token(rt-1)");
}

TEST_F(PlatformTest, InAWindowTheHostStandInsBoxAnswersOnceAndGoesWhenWithdrawn) {
    auto* mgr = GameObject::Create("LoginSceneManager")->AddComponent<LoginManager>();
    // Each entry is a button: its label, then the object, method and argument of the callback sent
    // when it is pressed.
    HostApp::SetPrompt("LoginWeiXin", "host app stand-in",
                       {{"authorise", "LoginSceneManager", "RespStartParam", R"({"openid":"o1"})"},
                        {"refuse", "LoginSceneManager", "WechatLoginRemind", "2"}});
    // Turns the prompts off on any exit, including a failed ASSERT, which returns from the test
    // early.
    struct Off {
        ~Off() { HostApp::ShowPrompts(false); }
    } off;
    // Reads what the last drawn frame left in the widget list, so a frame has to pass before a
    // change shows up here.
    auto buttons = [] {
        std::vector<std::string> b;
        for (const DebugGui::Widget& w : DebugGui::widgets())
            if (w.kind == DebugGui::Kind::Button) b.push_back(w.label);
        return b;
    };

    // Headless: nothing opens, the call waits for the script's host-callback.
    EXPECT_TRUE(HostApp::Call("LoginWeiXin"));
    Frames(1);
    EXPECT_TRUE(buttons().empty());
    EXPECT_EQ(HostApp::openPrompt(), "");

    HostApp::ShowPrompts(true);
    EXPECT_TRUE(HostApp::Call("LoginWeiXin"));
    EXPECT_TRUE(HostApp::Call("LoginWeiXin")) << "a second call keeps the one box";
    Frames(1);
    EXPECT_EQ(buttons(), (std::vector<std::string>{"authorise", "refuse"}));
    for (const DebugGui::Widget& w : DebugGui::widgets()) EXPECT_GT(w.rect.width, 0) << w.label << " is placed";
    ASSERT_TRUE(DebugGui::Press("authorise"));
    // One frame for the box to notice the press, and one more for the callback it sends.
    Frames(2);
    EXPECT_EQ(mgr->heard, std::vector<std::string>{R"(RespStartParam({"openid":"o1"}))"});
    EXPECT_TRUE(buttons().empty()) << "answered, the box is gone";
    EXPECT_EQ(HostApp::openPrompt(), "");

    HostApp::Call("LoginWeiXin");
    Frames(1);
    ASSERT_TRUE(DebugGui::Press("refuse"));
    Frames(2);
    EXPECT_EQ(mgr->heard.back(), "WechatLoginRemind(2)");

    // The game gave up waiting: the box goes and nothing answers.
    HostApp::Call("LoginWeiXin");
    // Withdrawal matches on the method name, and openPrompt reflects it at once, without a frame.
    HostApp::Withdraw("CheckRefreshTokenAutoLogin");
    EXPECT_EQ(HostApp::openPrompt(), "LoginWeiXin") << "another method's withdrawal leaves it";
    HostApp::Withdraw("LoginWeiXin");
    Frames(2);
    EXPECT_TRUE(buttons().empty());
    // Still the two answers from authorise and refuse; the withdrawn call added none.
    EXPECT_EQ(mgr->heard.size(), 2u);

    // A scripted handler still comes first; a method without a prompt opens nothing.
    HostApp::SetHandler("LoginWeiXin", [](const std::string&) { return true; });
    HostApp::Call("LoginWeiXin");
    HostApp::Call("ShareWeiXin");
    Frames(1);
    EXPECT_TRUE(buttons().empty());
}

TEST_F(PlatformTest, HostCallsAreRecordedAndTheirArgumentsNeverLogged) {
    GameObject::Create("LoginSceneManager")->AddComponent<LoginManager>();
    LogCapture log;
    // What the handler returns becomes the result of Call: false for "refresh-secret", true for
    // "good".
    HostApp::SetHandler("CheckRefreshTokenAutoLogin", [](const std::string& token) { return token == "good"; });
    EXPECT_FALSE(HostApp::Call("CheckRefreshTokenAutoLogin", "refresh-secret"));
    EXPECT_TRUE(HostApp::Call("CheckRefreshTokenAutoLogin", "good"));
    EXPECT_TRUE(HostApp::Call("LoginWeiXin"));  // nobody scripted it: it succeeds and nothing answers
    // Refused and unscripted calls are recorded as well, with their arguments intact; only the log
    // has to leave those out.
    ASSERT_EQ(HostApp::calls().size(), 3u);
    EXPECT_EQ(HostApp::calls()[0].method, "CheckRefreshTokenAutoLogin");
    EXPECT_EQ(HostApp::calls()[0].arg, "refresh-secret");
    EXPECT_EQ(HostApp::calls()[2].arg, "");

    HostApp::SendToGame("LoginSceneManager", "SetRefresh_token", "token-secret");
    // The failed delivery matters most here, since its warning names the object and must still
    // omit the argument. Both test values contain "secret", so one search covers the call and the
    // callbacks.
    HostApp::SendToGame("NoSuchObject", "SetRefresh_token", "token-secret");
    Frames(1);
    EXPECT_FALSE(log.Contains("secret")) << log.text();
    EXPECT_TRUE(log.Contains("\"NoSuchObject\": no such active object")) << log.text();

    // No answer is an empty optional, which differs from an answer that is an empty string.
    EXPECT_FALSE(HostApp::Query("IsWeChatInstalled").has_value());
    HostApp::SetQueryAnswer("IsWeChatInstalled", "true");
    EXPECT_EQ(HostApp::Query("IsWeChatInstalled"), "true");
}

// ---- debug GUI --------------------------------------------------------------------------------

struct Cheats : Behaviour {
    int money = 0;
    int num = 100;
    bool god = false;
    std::string itemId = "6093";
    int idChanges = 0;
    void Awake() override {
        // Passing `this` as owner ties the window to the component: it is drawn only while that is
        // enabled and is removed with it.
        DebugGui::AddWindow(this, [this] {
            DebugGui::Begin("cheats");
            // The label contains `num`, so a press has to name "加钱:100" exactly. Button returns
            // true only in the pass that takes the press.
            if (DebugGui::Button("加钱:" + std::to_string(num), {30, 50, 150, 50})) money += num;
            if (DebugGui::Button("减钱:" + std::to_string(num), {30, 120, 150, 50})) money -= num;
            // Drawn after the buttons, so it shows the new amount in the same pass that changed
            // it.
            DebugGui::Label("money " + std::to_string(money));
            DebugGui::Toggle("god", god);
            if (DebugGui::TextField("item", itemId)) ++idChanges;
            DebugGui::End();
        });
    }
};

TEST_F(PlatformTest, DebugButtonsArePressedByLabelAndActOnce) {
    auto* cheats = GameObject::Create("ChaosBanTool")->AddComponent<Cheats>();
    Frames(1);
    const auto& w = DebugGui::widgets();
    // Widgets are listed in drawing order: two buttons, the label, the toggle and the text field.
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].label, "加钱:100");
    EXPECT_EQ(w[0].window, "cheats");
    EXPECT_EQ(w[0].rect, Rect(30, 50, 150, 50));
    EXPECT_EQ(w[2].label, "money 0");
    EXPECT_EQ(w[3].value, "off");
    EXPECT_EQ(w[4].value, "6093");

    ASSERT_TRUE(DebugGui::Press("加钱:100"));
    EXPECT_EQ(cheats->money, 0) << "the press acts on the next pass";
    Frames(1);
    EXPECT_EQ(cheats->money, 100);
    EXPECT_EQ(DebugGui::widgets()[2].label, "money 100");
    Frames(2);
    EXPECT_EQ(cheats->money, 100) << "once";

    // A toggle is pressed like a button. The press and the typed text wait together and are both
    // taken by the next pass.
    ASSERT_TRUE(DebugGui::Press("god"));
    ASSERT_TRUE(DebugGui::Type("item", "2122"));
    Frames(1);
    EXPECT_TRUE(cheats->god);
    EXPECT_EQ(cheats->itemId, "2122");
    EXPECT_EQ(cheats->idChanges, 1);

    std::string error;
    EXPECT_FALSE(DebugGui::Press("加钱:5", &error));
    // The error lists what could have been pressed, in drawing order; the money label drawn
    // between 减钱 and god is left out.
    EXPECT_NE(error.find("\"加钱:100\" \"减钱:100\" \"god\""), std::string::npos) << error;
    EXPECT_FALSE(DebugGui::Press("money 100")) << "labels are not buttons";
}

TEST_F(PlatformTest, DebugWindowsFollowTheirOwner) {
    auto* cheats = GameObject::Create("ChaosBanTool")->AddComponent<Cheats>();
    Frames(1);
    EXPECT_FALSE(DebugGui::widgets().empty());
    cheats->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(DebugGui::widgets().empty());
    // Awake does not run again, so the window returning shows that its registration outlived the
    // disabled spell.
    cheats->SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(DebugGui::widgets().empty());
    Object::Destroy(cheats->gameObject());
    // Destruction completes at the end of a frame, so a further one is needed to draw without the
    // window.
    Frames(2);
    EXPECT_TRUE(DebugGui::widgets().empty());
    EXPECT_EQ(DebugGui::windowCount(), 0u);

    LogCapture log;
    EXPECT_FALSE(DebugGui::Button("outside"));
    EXPECT_FALSE(DebugGui::Button("outside"));
    EXPECT_TRUE(log.Contains("outside a window's draw function"));
    // The first and last match are at the same place when the text occurs once.
    EXPECT_EQ(log.text().find("DebugGui"), log.text().rfind("DebugGui")) << "said once";
}

// ---- runner commands --------------------------------------------------------------------------

TEST_F(PlatformTest, RunnerScriptsTheStandIns) {
    eng::testing::Harness h;
    auto* cheats = GameObject::Create("ChaosBanTool")->AddComponent<Cheats>();
    auto* mgr = GameObject::Create("LoginSceneManager")->AddComponent<LoginManager>();
    // Draws the window once, so the button exists before the script presses it.
    h.Step(1);
    EXPECT_EQ(RunScript(h,
                        "press-debug 加钱:100\n"
                        "sdk-result cancel\n"
                        "sdk-result ok open-9 \"老 水手\"\n"
                        "host-callback LoginSceneManager RespStartParam {\"openid\": \"o 1\"}  \n"
                        "host-callback LoginSceneManager SetRefresh_token \"two words\"\n"
                        "host-callback LoginSceneManager iOSLoginSuccess\n"),
              0);
    // No step is made after the script, so the press and the callbacks must have landed while it
    // ran.
    EXPECT_EQ(cheats->money, 100);
    std::vector<std::string> expected = {R"(RespStartParam({"openid": "o 1"}))", "SetRefresh_token(two words)",
                                         "iOSLoginSuccess()"};
    // The JSON argument keeps its inner space and quotes but loses the trailing blanks; the quoted
    // argument loses its quotes.
    EXPECT_EQ(mgr->heard, expected);

    StoreSdk::Init("id", "token", "");
    // The results scripted before Init are still queued: cancel goes to the first sign-in and ok
    // to the second.
    auto first = StoreSdk::Login();
    auto second = StoreSdk::Login();
    h.Step(1);
    EXPECT_EQ(first.value().errorCode, StoreSdk::kErrorCancelled);
    EXPECT_EQ(second.value().profile.nickname, "老 水手");

    std::string out;
    EXPECT_EQ(RunScript(h, "press-debug 加钱:1\n", &out), 1);
    EXPECT_NE(out.find("there are: \"加钱:100\""), std::string::npos) << out;
    // Rejected in turn: an unknown outcome, an error code that is not a number, and a callback
    // without a method.
    EXPECT_EQ(RunScript(h, "sdk-result maybe\n"), 1);
    EXPECT_EQ(RunScript(h, "sdk-result fail x\n"), 1);
    EXPECT_EQ(RunScript(h, "host-callback OnlyObject\n"), 1);
}

}  // namespace
}  // namespace eng
