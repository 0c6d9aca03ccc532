// The Login scene's start-up: splash, kept objects, network check, entrance, title; and the way
// back to it with a player signed in.
#include <gtest/gtest.h>

#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/scene/SceneManager.h"
#include "shell/login/UIMaskTool.h"
#include "shell/scene/LoadingSceneManager.h"
#include "tests/shell/login/LoginFixture.h"

namespace {

// Counts the root objects with this name over all loaded scenes. Kept objects outlive a scene
// change, so a start-up that runs twice could leave two of them. A plain find would hide the
// second, which is why the tests compare a number.
int KeptNamed(const std::string& name) {
    int n = 0;
    for (eng::Scene* s : eng::SceneManager::loadedScenes())
        for (eng::GameObject* r : s->GetRootGameObjects()) n += r->name == name;
    return n;
}

TEST_F(LoginTest, WithoutNetworkTheBoxReloadsLoginAndTheKeptObjectsStayOne) {
    // Set before Boot, because the network check is part of the start-up.
    eng::Application::SetInternetReachability(eng::NetworkReachability::NotReachable);
    Boot();
    h->Step(1);
    EXPECT_TRUE(h->Find("UI/LoginCorvane(Clone)")) << "the splash first";
    ASSERT_TRUE(UntilText("当前无网络连接,请联网后进入游戏", 5));
    // The check comes before the entrance request, so with no network the server must have seen
    // none.
    EXPECT_EQ(Count("Enter"), 0);
    ASSERT_TRUE(h->Tap("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
    ASSERT_TRUE(Until([&] { return h->sceneName() == "Login" && h->Find("UI/LoginCorvane(Clone)"); }));
    // The start-up has now run a second time, and the count shows that it took over the existing
    // edge object instead of making another.
    EXPECT_EQ(KeptNamed("uiMask(Clone)"), 1);
    EXPECT_EQ(KeptNamed("Tools(Clone)"), 0) << "the tools come with the title";

    // The network returns while the second start-up is on its way, and the title must follow with
    // no further tap.
    eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Until([&] { return h->Find("UI/LoginBg(Clone)") != nullptr; }));
    EXPECT_FALSE(h->Find("UI/LoginCorvane(Clone)"));
    EXPECT_EQ(KeptNamed("uiMask(Clone)"), 1);
    EXPECT_EQ(KeptNamed("Tools(Clone)"), 1);
    // One request over both runs: the first stopped at the network check, the second went through.
    EXPECT_EQ(Count("Enter"), 1);
    EXPECT_EQ(NetMessager::SER_URL, "http://127.0.0.1:" + std::to_string(server->port) + "/");
}

TEST_F(LoginTest, AnEntranceRefusalShowsItsBoxWhoseButtonReloads) {
    // The status is not changed again, so the second entrance request is refused as well. That is
    // why the end of the test waits for the count of 2 and not for the title.
    enterStatus = 600;
    Boot();
    ASSERT_TRUE(UntilText("获取服务器地址失败!"));
    EXPECT_FALSE(h->Find("UI/LoginBg(Clone)"));
    ASSERT_TRUE(h->Tap("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
    ASSERT_TRUE(Until([&] { return Count("Enter") == 2; })) << "the start-up runs again";
}

TEST_F(LoginTest, BackAtTheTitleSignedInThereIsNoSplashAndNoEntranceAndTheLossIsToldOnce) {
    ToTitle();
    // From here to remindWord the state is set by hand to look like a return from play after a
    // lost connection: a player id, a player state, a port count, and the loss with its message
    // id.
    Global::uid = "U_back";
    Grid::userData = std::make_shared<UserData>();
    Global::InPortCount = 3;
    Global::NetWorkLoss = true;
    Global::remindWord = "error_26";
    Reload();
    h->Step(2);
    EXPECT_FALSE(h->Find("UI/LoginCorvane(Clone)"));
    EXPECT_EQ(Count("Enter"), 1) << "only the first start asked the entrance";
    // The player state and the port count are dropped on the way back, while the uid stays. The
    // uid is what keeps the sign-in panel away further down.
    EXPECT_FALSE(Grid::userData);
    EXPECT_EQ(Global::InPortCount, 0);
    EXPECT_TRUE(h->HasVisibleText("网络连接失败，请检查网络后重试。"));
    // Showing the box uses up both the flag and the word, so the second reload finds nothing left
    // to tell.
    EXPECT_FALSE(Global::NetWorkLoss);
    EXPECT_TRUE(Global::remindWord.empty());
    EXPECT_FALSE(h->Find("UI/weixinLogin(Clone)")) << "no sign-in panel for a signed-in player";

    Reload();
    h->Step(2);
    EXPECT_FALSE(h->Find("UI/ReminderUI(Clone)")) << "told once";
}

TEST_F(LoginTest, ElevenTapsOnTheTopEdgePlayTheShortTurnTenTimesAndTheLongOneOnce) {
    ToTitle();
    UIMaskTool* mask = UIMaskTool::Instance.get();
    ASSERT_TRUE(mask);
    eng::Animator* up = mask->upAnimator.get();
    ASSERT_TRUE(up);
    int shortTurns = 0;
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(h->Tap("uiMask(Clone)/up"));
        // The state is read straight after each tap, with no wait between. Taps 1 to 10 find the
        // short turn and add to the count; tap 11 starts the long turn and adds nothing.
        if (up->GetCurrentAnimatorStateInfo().IsName("uiMask_up1")) ++shortTurns;
    }
    EXPECT_EQ(shortTurns, 10);
    EXPECT_TRUE(up->GetCurrentAnimatorStateInfo().IsName("uiMask_up2"));
    // The long turn sets the counter back to 0, so the next cycle starts from the beginning.
    EXPECT_EQ(mask->clickNum, 0);
    ASSERT_TRUE(h->Tap("uiMask(Clone)/up"));
    EXPECT_TRUE(up->GetCurrentAnimatorStateInfo().IsName("uiMask_up2")) << "taps during the long turn do nothing";
    EXPECT_EQ(mask->clickNum, 0);
    // By now the long turn is over and taps count again. The next one takes clickNum from 0 to 1.
    h->Wait(1.6f);
    ASSERT_TRUE(h->Tap("uiMask(Clone)/up"));
    EXPECT_EQ(mask->clickNum, 1);
    EXPECT_TRUE(mask->thingsImage && mask->thingsImage->sprite) << "a sea thing is drawn";
}

}  // namespace
