// The two sign-in routes and their failures: one sign-in at a time, and no busy overlay left up.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/HostApp.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/StoreSdk.h"
#include "shell/LoginSceneManager.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/login/StoreLoginMgr.h"
#include "tests/shell/login/LoginFixture.h"

namespace {

// Counts the recorded host calls with exactly this method name. Each comparison adds 0 or 1. The
// count runs over the whole recorded list, so a later check in a test includes the earlier calls.
int HostCalls(const std::string& method) {
    int n = 0;
    for (auto& c : eng::HostApp::calls()) n += c.method == method;
    return n;
}

TEST_F(LoginTest, TheStoreRouteSignsInOnceAndTheCheckFollows) {
    ToSignIn();
    ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/storeLogin"));
    ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/storeLogin")) << "the overlay is down while the store waits";
    // The reply arrives some frames later, and a filled uid is the sign that it was handled. The
    // two extra frames let the panel and the overlay go before they are looked for.
    ASSERT_TRUE(Until([] { return !Global::uid.empty(); }));
    h->Step(2);
    EXPECT_EQ(eng::StoreSdk::loginCount(), 1) << "a second tap while the store waits is ignored";
    // The store count and the server count are checked apart: one store sign-in must lead to
    // exactly one Login request.
    EXPECT_EQ(Count("Login"), 1);
    EXPECT_EQ(Global::uid, serverUid);
    EXPECT_EQ(StoreLoginMgr::StoreUserNAME, "测试玩家");
    EXPECT_EQ(eng::PlayerPrefs::GetInt(Global::LastLoginType), Global::StoreLoginTag);
    EXPECT_FALSE(h->Find("UI/weixinLogin(Clone)"));
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
    EXPECT_TRUE(h->Find("IDSystem(Clone)")) << "no age stored yet";
    EXPECT_EQ(StoreLoginMgr::AnalyticsChannel(), "2_PRE");
}

TEST_F(LoginTest, ACancelledOrFailedStoreSignInEndsInItsQuitBox) {
    struct Case {
        eng::StoreSdk::Outcome outcome;
        int code;
        const char* box;
    } cases[] = {{eng::StoreSdk::Outcome::Cancel, eng::StoreSdk::kErrorCancelled, "登陆取消，点击确定退出程序。"},
                 {eng::StoreSdk::Outcome::Fail, 0, "登陆失败，点击确定退出程序。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        ToSignIn();
        // The outcome applies to the next store sign-in, so it has to be set before the tap that
        // starts it.
        eng::StoreSdk::SetNextLoginResult(c.outcome, {}, {}, c.code);
        ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/storeLogin"));
        ASSERT_TRUE(UntilText(c.box));
        EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
        // The server must hear nothing of a sign-in that the store did not complete.
        EXPECT_EQ(Count("Login"), 0);
        ASSERT_TRUE(h->Tap("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
        EXPECT_TRUE(eng::Application::quitRequested());
        // Each case boots its own app. The harness goes first and the shared state is reset after
        // it, so the reset does not happen under a running app, and the next ToSignIn starts
        // afresh.
        h.reset();
        ResetShared();
    }
}

TEST_F(LoginTest, TheWeChatRouteTakesOneTapInHalfASecondAndItsAnswerSignsIn) {
    ToSignIn();
    ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/button"));
    h->Step(1);
    // The overlay would take this tap; the panel's own guard is what is tested here.
    eng::Object::Destroy(h->Find("LittleLoadingUI(Clone)"));
    // The frame lets the overlay go, so that the tap reaches the button underneath.
    h->Step(1);
    ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/button"));
    // Still one call after two taps: the second came within the half second and was dropped by the
    // panel.
    EXPECT_EQ(HostCalls("LoginWeiXin"), 1);
    // This outlasts the panel's guard. The third tap below then reaches the host and brings the
    // count to 2.
    h->Wait(0.5f);
    eng::Object::Destroy(h->Find("LittleLoadingUI(Clone)"));
    h->Step(1);
    ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/button"));
    EXPECT_EQ(HostCalls("LoginWeiXin"), 2);

    eng::LogCapture log;
    // The openid is a number where a text is expected, and the other fields are absent. Such an
    // answer must be logged, take the overlay down and send no Login request.
    eng::HostApp::SendToGame("LoginSceneManager", "RespStartParam", "{\"openid\": 5}");
    h->Step(2);
    EXPECT_TRUE(log.Contains("微信登录得到的用户信息不符合预期!得到:")) << log.text();
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
    EXPECT_EQ(Count("Login"), 0);

    // A proper answer follows with no further tap, which shows that the rejected one did not block
    // the sign-in.
    eng::HostApp::SendToGame("LoginSceneManager", "RespStartParam",
                             R"({"openid": "wx-1", "unionid": "un-1", "nickname": "船长"})");
    ASSERT_TRUE(Until([] { return !Global::uid.empty(); }));
    h->Step(2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(Global::LastLoginType), Global::WeiChatLoginTag);
    EXPECT_FALSE(h->Find("UI/weixinLogin(Clone)"));
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
}

TEST_F(LoginTest, AFailedHostCallLeavesNoOverlayAndTheRemindersKeepToOneBox) {
    ToSignIn();
    // Returning false makes the host call fail. The handler stays in place, so the retry from the
    // reminder box further down fails as well.
    eng::HostApp::SetHandler("LoginWeiXin", [](const std::string&) { return false; });
    ASSERT_TRUE(h->Tap("UI/weixinLogin(Clone)/frame/button"));
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
    EXPECT_TRUE(h->Find("UI/weixinLogin(Clone)")) << "the panel stays";

    LoginSceneManager* m = Grid::loginSceneManager.get();
    ASSERT_TRUE(m);
    // The overlay is put up by hand so that there is something for code "0" to take down. That
    // code must also open no box.
    LittleLoadingUI::GetInstance()->Init("Tid_1217");
    m->WechatLoginRemind("0");
    h->Step(1);
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
    EXPECT_FALSE(h->Find("UI/ReminderUI(Clone)"));

    // A box with another text is opened first. Code "9" must then leave it alone; once it is
    // destroyed, the same code opens its own box.
    ReminderUI::GetInstance()->InitReminderUI("error_26", "", nullptr);
    m->WechatLoginRemind("9");
    h->Step(1);
    EXPECT_FALSE(h->HasVisibleText("微信登陆过期，需要重新进行微信授权")) << "a box is open already";
    ReminderUI::GetInstance()->DestroyReminderUI();
    h->Step(1);
    m->WechatLoginRemind("9");
    h->Step(1);
    ASSERT_TRUE(h->HasVisibleText("微信登陆过期，需要重新进行微信授权"));
    // Confirming the expired sign-in asks the host for a new one, which the handler set above
    // refuses.
    ASSERT_TRUE(h->Tap("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)")) << "the failed call takes its overlay down";

    eng::HostApp::SetHandler("CheckRefreshTokenAutoLogin", [](const std::string&) { return false; });
    // The capture opens before the token is passed in, so it covers the whole failing call. The
    // token must not turn up in the log even then.
    eng::LogCapture log;
    m->RefreshTokenAutoLogin("refresh-secret");
    h->Step(1);
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
    EXPECT_FALSE(log.Contains("refresh-secret"));
    // Code "2" opens a box too, but its button quits the game instead of signing in again.
    m->WechatLoginRemind("2");
    ASSERT_TRUE(h->Tap("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
    EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace
