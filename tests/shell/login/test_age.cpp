// The real-name and age checks: the faces over the shared ID rules, the check on a stored age,
// the verified age's storing, and the check's box that stops game time.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/age/AddictionMsgBox.h"
#include "shell/age/AgeClock.h"
#include "shell/age/ChinaIDSystem.h"
#include "shell/age/DetecAddiction.h"
#include "shell/age/IDValidation.h"
#include "tests/shell/login/LoginFixture.h"

namespace {

// The first seventeen digits have a weighted sum of 145, and 145 mod 11 is 2, which calls for X.
// That is why both cases of X pass and the loop sees all ten digits refused.
TEST(IdFaces, TheCheckCharacterXInEitherCaseAndTheFifteenCharacterReasons) {
    EXPECT_TRUE(IDValidation::CheckIDCard("11010120060614007x"));
    EXPECT_TRUE(IDValidation::CheckIDCard("11010120060614007X"));
    for (char d = '0'; d <= '9'; ++d) EXPECT_FALSE(IDValidation::CheckIDCard(std::string("11010120060614007") + d)) << d;
    EXPECT_FALSE(IDValidation::CheckIDCard("1101012006061400"));   // 16
    EXPECT_FALSE(IDValidation::CheckIDCard("11010120060614007"));  // 17
    EXPECT_EQ(IDValidation::GetBirthDay("11010120060614007x"), "2006-06-14");
    // The fifteen-character form has a two-digit year and no check character: 900101 is read as
    // 1990-01-01.
    EXPECT_EQ(IDValidation::GetBirthDay("110101900101123"), "1990-01-01");

    // Each number breaks one rule, so the logged line tells which check refused it: a letter among
    // the digits, a province 99, and a birthday of 30 February. The unbroken number passes after
    // the loop.
    struct Case {
        const char* id;
        const char* line;
    } cases[] = {{"11010190010112a", "数字校验出错！"}, {"990101900101123", "省份校验出错！"}, {"110101900230123", "生日校验出错！"}};
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_FALSE(IDValidation::CheckIDCard(c.id)) << c.id;
        EXPECT_TRUE(log.Contains(c.line)) << c.id << "\n" << log.text();
        EXPECT_FALSE(log.Contains(c.id)) << "the number itself is never logged";
    }
    EXPECT_TRUE(IDValidation::CheckIDCard("110101900101123"));
}

TEST(IdFaces, AgeCountsCompletedYearsFromTheSetDate) {
    // A set date keeps the ages from changing with the real calendar. On 2024-06-15 a birth on
    // 2006-06-15 already counts as 18, while one on 2006-06-16 is still 17.
    AgeClock::Set(tidemark::IdRules::Date{2024, 6, 15});
    EXPECT_EQ(ChinaIDSystem::CheckOutAge("2006-06-14"), 18);
    EXPECT_EQ(ChinaIDSystem::CheckOutAge("2006-06-15"), 18);
    EXPECT_EQ(ChinaIDSystem::CheckOutAge("2006-06-16"), 17) << "same month, a later day: one year less";
    EXPECT_EQ(ChinaIDSystem::CheckOutAge("2006-07-01"), 17);
    EXPECT_LT(ChinaIDSystem::CheckOutAge("2030-01-01"), 0) << "a birthday still to come";
    EXPECT_EQ(ChinaIDSystem::CheckOutAge("no date"), -1);
    // The set date is process-wide, so it is dropped again before other tests run.
    AgeClock::Set(std::nullopt);
}

// The check on its own: a signed-in uid and the kept object with the check, in the title.
class AgeCheckTest : public LoginTest {
protected:
    // The uid is set only after the base SetUp, which clears it, and after the title is up, when
    // the kept check exists. The callback counts passes, so a test can tell a pass from a panel or
    // a message.
    void SetUp() override {
        LoginTest::SetUp();
        ToTitle();
        Global::uid = "U_age";
        check = Global::DetecMgr.get();
        ASSERT_TRUE(check);
        check->SetCallBack([this] { ++passed; });
    }
    void Store(int age) {
        // The key is the uid followed by "_Age", so a stored age belongs to one player; 0 reads
        // the same as none stored.
        eng::PlayerPrefs::SetInt("U_age_Age", age);
    }
    eng::GameObject* IdPanel() { return h->Find("IDSystem(Clone)"); }
    DetecAddiction* check = nullptr;
    int passed = 0;
};

// One boot goes through the three outcomes in turn: 0 opens the real-name panel, 17 shows the
// minor message, and 18 calls back. Only the last raises the count, and it does so within
// AddictionChecking itself, with no frame stepped.
TEST_F(AgeCheckTest, AStoredAgeDecidesPanelMinorMessageOrPass) {
    Store(0);
    check->AddictionChecking();
    h->Step(1);
    EXPECT_TRUE(IdPanel());
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(DetecAddiction::Passed());
    check->ShowIDPanel(true);
    h->Step(1);
    int panels = 0;
    // The roots are counted because a lookup by name returns one object at most and could not tell
    // one panel from two.
    for (eng::GameObject* r : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) panels += r->name == "IDSystem(Clone)";
    EXPECT_EQ(panels, 1) << "no second real-name panel";

    Store(17);
    check->AddictionChecking();
    h->Step(1);
    EXPECT_TRUE(h->HasVisibleText("您的信息显示您是未成年人，此游戏暂不能对您开放。"));
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "game time stands still while the box is shown";
    {
        eng::LogCapture log;
        // Calling Init while a box is up logs the clash with the new text. The close tapped next
        // still leads to the quit request of the minor message.
        AddictionMsgBox::GetInstance()->Init("请输入姓名！", "关闭", nullptr);
        EXPECT_TRUE(log.Contains("同时创建了两个AddictionMsgBox 请输入姓名！"));
    }
    ASSERT_TRUE(h->TapText("关闭"));
    EXPECT_TRUE(eng::Application::quitRequested());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(passed, 0);
    eng::Application::ClearQuitForTest();

    Store(18);
    check->AddictionChecking();
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(DetecAddiction::Passed());
    Global::uid = "U_other";
    EXPECT_FALSE(DetecAddiction::Passed()) << "the pass belongs to the uid that passed";
}

TEST_F(AgeCheckTest, AVerifiedMinorOrInfantEndsInTheMinorMessageWithoutTheSuccessBox) {
    // Verifying an age of 0 must not look like an unverified player, so it is stored as -1. The
    // handler is called directly, with no request to the server.
    for (int age : {17, 0}) {
        SCOPED_TRACE(age);
        // Clears what the round before stored; a 17 left over would bring up the minor message
        // instead of the panel this round needs.
        Store(0);
        check->AddictionChecking();
        h->Step(1);
        ChinaIDSystem* ids = IdPanel() ? IdPanel()->GetComponent<ChinaIDSystem>() : nullptr;
        ASSERT_TRUE(ids);
        ids->VerifyID_Handle(age);
        h->Step(1);
        EXPECT_FALSE(h->HasVisibleText("实名认证已通过。"));
        EXPECT_TRUE(h->HasVisibleText("您的信息显示您是未成年人，此游戏暂不能对您开放。"));
        EXPECT_EQ(eng::PlayerPrefs::GetInt("U_age_Age"), age == 0 ? -1 : 17) << "0 would read as none stored";
        EXPECT_FALSE(IdPanel());
        EXPECT_EQ(passed, 0);
        // Takes the box down without tapping its close button, which would ask the game to quit.
        AddictionMsgBox::GetInstance()->KillSelf();
        h->Step(1);
    }
}

// The box is never closed here: leaving the Login scene has to restore the time scale, or Port
// would start with game time standing still. The empty label also brings out the default button
// text.
TEST_F(AgeCheckTest, TheBoxLetsGameTimeRunAgainWhenItsSceneEnds) {
    AddictionMsgBox::GetInstance()->Init("请输入姓名！", "", nullptr);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(h->HasVisibleText("确认")) << "the default button label";
    EXPECT_TRUE(h->HasVisibleText("请注意"));
    LoadingSceneManager::LoadingScene("Port");
    ASSERT_TRUE(Until([&] { return h->sceneName() == "Port"; }));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

// Four tries on one panel: no name, a wrong check digit, a refusal by the server, and an
// acceptance. The first two must be stopped on the client, which the count of "VerifyId" requests
// shows.
TEST_F(AgeCheckTest, ThePanelRefusesAnEmptyNameOrABadNumberAndSendsOnlyAGoodOne) {
    Store(0);
    check->AddictionChecking();
    h->Step(2);
    ASSERT_TRUE(h->Tap("IDSystem(Clone)/Image/VerifyBtn"));
    EXPECT_TRUE(h->HasVisibleText("请输入姓名！"));
    ASSERT_TRUE(h->TapText("关闭"));
    ASSERT_TRUE(h->Type("IDSystem(Clone)/Image/NameInput", "张三"));
    // The seventeen digits have a weighted sum of 153, and 153 mod 11 is 10, which calls for a
    // final 2. The 3 here fails on the check digit alone, and the number entered later differs
    // only there.
    ASSERT_TRUE(h->Type("IDSystem(Clone)/Image/Input", "110101200606141233"));
    ASSERT_TRUE(h->Tap("IDSystem(Clone)/Image/VerifyBtn"));
    EXPECT_TRUE(h->HasVisibleText("身份证号码格式无效！请输入正确的身份证号码！"));
    ASSERT_TRUE(h->TapText("关闭"));
    EXPECT_EQ(Count("VerifyId"), 0);

    // A refusal keeps the panel for another try; the overlay goes either way.
    verifyStatus = 600;
    h->Find("IDSystem(Clone)/Image/Input")->GetComponent<eng::InputField>()->SetText("110101200606141232");
    // Capturing starts before the first request goes out and lasts to the end of the test, so the
    // log checks below cover both the refused and the accepted try.
    eng::LogCapture log;
    ASSERT_TRUE(h->Tap("IDSystem(Clone)/Image/VerifyBtn"));
    ASSERT_TRUE(UntilText("校验失败！请输入正确的身份证号码与姓名！"));
    EXPECT_FALSE(h->Find("LittleLoadingUI(Clone)"));
    EXPECT_TRUE(IdPanel());
    ASSERT_TRUE(h->TapText("关闭"));
    // A refusal stores nothing, so the player still counts as unverified.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("U_age_Age"), 0);

    verifyStatus = 100;
    // The reply carries only a code, so the age comes from the number and this date: born on
    // 2006-06-14, the player turns 18 on this very day, the youngest age that passes.
    AgeClock::Set(tidemark::IdRules::Date{2024, 6, 14});
    ASSERT_TRUE(h->Tap("IDSystem(Clone)/Image/VerifyBtn"));
    ASSERT_TRUE(UntilText("实名认证已通过。"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("U_age_Age"), 18);
    ASSERT_TRUE(h->TapText("关闭"));
    h->Step(1);
    EXPECT_FALSE(IdPanel());
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(log.Contains("110101200606141232")) << log.text();
    EXPECT_FALSE(log.Contains("张三")) << log.text();
    std::string prefs;
    // The saved preferences are read from disk as well, since the name and number must stay out of
    // the file and not just out of the log.
    ASSERT_TRUE(eng::Files::ReadFile(dir.path + "/PlayerPrefs.json", prefs));
    EXPECT_EQ(prefs.find("110101200606141232"), std::string::npos);
    EXPECT_EQ(prefs.find("张三"), std::string::npos);
}

}  // namespace
