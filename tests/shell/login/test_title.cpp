// The title menu: its version text, the continue button that follows the autosave summary, and
// the game starts that wait for the age check.
#include <gtest/gtest.h>

#include "cardrun/RoadTrialInitData.h"
#include "engine/audio/Audio.h"
#include "shell/age/DetecAddiction.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "shell/login/LoginUI.h"
#include "shell/login/TeamUI.h"
#include "shell/ui/UIManager.h"
#include "shell/slots/ShowLoading.h"
#include "tests/shell/login/LoginFixture.h"

namespace {

// Looks the button up afresh on each call instead of keeping a pointer, since the menu is rebuilt
// during the test. Gives null when the object or its Button is absent, so the callers assert it
// before the first use.
eng::Button* Continue(eng::testing::Harness& h) {
    eng::GameObject* go = h.Find("UI/LoginBg(Clone)/button_1");
    return go ? go->GetComponent<eng::Button>() : nullptr;
}

TEST_F(LoginTest, TheContinueButtonFollowsTheAutosaveOnceTheAnnouncementOpens) {
    // The summary must be in place before the sign-in, because the server sends it with the
    // sign-in reply.
    minis["mini5"] = R"({"port":"32221","area":"东海","totalFightNum":2,"time":{"year":257,"month":1,"day":1},)"
                     R"("player_x":36.9,"player_y":38.05,"forward":"8","mapNum":"1001"})";
    SignInByStore();
    EXPECT_EQ(h->ReadText("UI/LoginBg(Clone)/BBHext"), "V:" + eng::Application::version() + ".PRE");
    ASSERT_TRUE(Continue(*h));
    EXPECT_FALSE(Continue(*h)->interactable) << "the summaries came with the reply; the menu is not rebuilt yet";
    EXPECT_FALSE(h->Find("UI/Notice(Clone)"));

    // An adult number: the check passes and the announcement opens.
    ASSERT_TRUE(h->Type("IDSystem(Clone)/Image/NameInput", "李四"));
    // Digits 7 to 14 hold the birth date, here 19900101. The last digit is the check digit: the
    // weighted sum of the first 17 is 126, 126 mod 11 is 5, and 5 stands for 7.
    ASSERT_TRUE(h->Type("IDSystem(Clone)/Image/Input", "110101199001011237"));
    ASSERT_TRUE(h->Tap("IDSystem(Clone)/Image/VerifyBtn"));
    ASSERT_TRUE(UntilText("实名认证已通过。"));
    // The announcement opens only after the result box is closed, and the menu is rebuilt by then,
    // so the button is looked at again below.
    ASSERT_TRUE(h->TapText("关闭"));
    h->Step(1);
    ASSERT_TRUE(h->Find("UI/Notice(Clone)"));
    EXPECT_TRUE(h->HasVisibleText("公告"));
    EXPECT_TRUE(Continue(*h)->interactable);
    EXPECT_TRUE(h->Find("UI/LoginBg(Clone)/button_1")->GetComponent<ShowLoading>());
    // Closing the announcement must take away that panel alone and leave the menu under it ready
    // for the tap.
    ASSERT_TRUE(h->Tap("UI/Notice(Clone)/Button"));
    EXPECT_FALSE(h->Find("UI/Notice(Clone)"));
    EXPECT_TRUE(h->Find("UI/LoginBg(Clone)"));
    // A tap now continues: the loading picture, then the autosave's download.
    ASSERT_TRUE(h->Tap("UI/LoginBg(Clone)/button_1"));
    ASSERT_TRUE(Until([&] { return Count("DownloadSaves") == 1; })) << h->DumpTree();
}

TEST_F(LoginTest, NoGameStartsBeforeTheCheckAndTheTrialStartsWithoutAPlayerState) {
    ToTitle();
    // Before the sign-in panel: the menu's starts only log.
    for (const char* b : {"button_3", "button_6"}) ASSERT_TRUE(h->Tap(std::string("UI/LoginBg(Clone)/") + b)) << b;
    // A start that did go through would need some frames to change the scene, so a few are given
    // before the name is checked.
    h->Step(3);
    EXPECT_EQ(h->sceneName(), "Login");

    Global::uid = "U_title";
    // The age is stored under the player's uid followed by "_Age". With 30 on record the check
    // passes without the number being typed in.
    eng::PlayerPrefs::SetInt("U_title_Age", 30);
    Global::DetecMgr->AddictionChecking();
    h->Step(1);
    // Set to the other value on purpose, so that finding main after the start proves that the
    // start itself sets it.
    RoadTrialInitData::RoadTrialId = RoadTrialId::map;
    // Both panels are taken off the menu so that the tap lands on its button.
    UIManager::PopSpecifiedUI("Notice");
    UIManager::PopSpecifiedUI("weixinLogin");
    h->Step(1);
    ASSERT_TRUE(h->Tap("UI/LoginBg(Clone)/button_6"));
    ASSERT_TRUE(Until([&] { return h->sceneName() == "TryTrainScene"; }));
    EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::main);
    // The trial has reached its scene with neither a player state nor a trial bag made on the way,
    // and no save was asked for.
    EXPECT_FALSE(Grid::userData);
    EXPECT_FALSE(Grid::tryTrainbag);
    EXPECT_EQ(Count("DownloadSaves"), 0);
}

TEST_F(LoginTest, TheAgeNoticeAndTheTeamPageCloseThemselves) {
    ToTitle();
    UIManager::PopSpecifiedUI("weixinLogin");
    h->Step(1);
    ASSERT_TRUE(h->Tap("UI/LoginBg(Clone)/Age"));
    EXPECT_TRUE(h->HasVisibleText("适龄提示"));
    // A panel opened above the notice: the notice's button still closes the notice, not the top.
    TeamUI::GetInstance()->ShowTeamPanel();
    ASSERT_TRUE(h->Find("UI/loginTeam(Clone)"));
    EXPECT_TRUE(eng::Audio::IsPlaying("gjg"));
    eng::GameObject* notice = h->Find("UI/Notice(Clone)");
    ASSERT_TRUE(notice);
    // The click is invoked directly because the team page now lies above the notice, and a tap at
    // that spot would not reach the button.
    notice->FindChild("Button")->GetComponent<eng::Button>()->onClick.Invoke();
    h->Step(1);
    EXPECT_FALSE(h->Find("UI/Notice(Clone)"));
    // Closing by "whatever is on top" would have removed the team page here. Its own button closes
    // it next.
    EXPECT_TRUE(h->Find("UI/loginTeam(Clone)"));
    ASSERT_TRUE(h->Tap("UI/loginTeam(Clone)/Button_1"));
    EXPECT_FALSE(h->Find("UI/loginTeam(Clone)"));
}

}  // namespace
