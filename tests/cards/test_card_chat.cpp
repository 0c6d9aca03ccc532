// The card run's chat panel: its run and event by scene, the pending heals in single precision, the
// relic bar, the typewriter and its tap, the share heal and a talk whose row is missing.
#include <string>

#include "cards/chat/CardTalk.h"
#include "engine/anim/Animator.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/CardEventChatControl.h"
#include "tests/cards/ResultsFixture.h"

namespace {
// Opens the chat panel in a booted scene and reads its labels, bars and buttons back. Talk hands
// the panel a row of the talk table and steps once, because opening applies any heals still
// pending in RogueLikeCardSceneInitData to the run, clears their flags and starts the typewriter.
// Boot has to come first, then Fought where a heal's size matters, since the size comes from that
// enemy's recoverlife. The run shown is the trial's in TryTrainScene and the player's own in Port.
class CardChatTest : public ResultsTest {
protected:
    // A talk of the shipped table with a callback counting its runs; the panel opens at once.
    void Talk(const std::string& talkId, const std::string& title, int* calls = nullptr) {
        // The lambda copies the pointer, not the count, so the caller's counter must outlive the
        // open chat; with no counter the callback still runs and does nothing.
        CardEventChatControl::PlayNpcChat(talkId, 330, "", "", [calls] { if (calls) ++*calls; }, true, 0, title);
        h->Step(1);
        ASSERT_TRUE(CardEventChatUI::GetInstance()->NpcChat) << talkId;
    }
    static CardEventChatUI& Ui() { return *CardEventChatUI::GetInstance(); }
};
}  // namespace

TEST(CardChatHeal, SinglePrecisionAsTheGameCounts) {
    struct Case { const char* recoverlife; int hp; int heal; };
    // 0.58 × 25 + 0.5 is 14.9999… in double precision, 15 in single.
    for (const Case& c : {Case{"0.25", 70, 18}, Case{"0.23", 70, 16}, Case{"0.58", 25, 15}, Case{"0", 70, 0}}) {
        SCOPED_TRACE(c.recoverlife);
        // The share of the maximum plus 0.5 is cut to a whole number: 0.25 × 70 + 0.5 = 18.0 gives
        // 18, 0.23 × 70 + 0.5 = 16.6 gives 16, and a share of 0 gives 0.5, cut to 0.
        EXPECT_EQ(CardEventChatUI::HealOf(cardrunmode::ParseRecoverLife(c.recoverlife), c.hp), c.heal);
    }
    EXPECT_FLOAT_EQ(CardEventChatUI::BarValue(35, 70), 50.0f);
    EXPECT_FLOAT_EQ(CardEventChatUI::BarValue(90, 70), 100.0f) << "capped to the bar";
    // The capture has to be open before the call whose message it looks for.
    eng::LogCapture log;
    EXPECT_FLOAT_EQ(CardEventChatUI::BarValue(10, 0), 0.0f) << "a hostile save's HP 0 divides nothing";
    EXPECT_TRUE(log.Contains("is not above 0"));
}

TEST_F(CardChatTest, BothPendingHealsBattleFirstThenTheRelicsFourWithItsSignal) {
    Boot("RogueLikeCard");
    Fought("enemy_3", RogueLikeCardBattleType::Street);  // recoverlife 0.25
    run->hp = 70;
    run->curhp = 40;
    run->AddSecretWeapon("secretweapon_21");
    run->AddSecretWeapon("secretweapon_5");  // shownum "1"
    run->GetWeaponById("secretweapon_5")->num = 3;
    RogueLikeCardSceneInitData::addHp = true;
    RogueLikeCardSceneInitData::recoveryHp = true;
    Talk("rlbattle_win_2", "event_20");
    // The battle gives 0.25 × 70 + 0.5 = 18 and the relic a flat 4, so 40 becomes 62, still below
    // the maximum of 70.
    EXPECT_EQ(run->curhp, 40 + 18 + 4);
    EXPECT_FALSE(RogueLikeCardSceneInitData::addHp);
    EXPECT_FALSE(RogueLikeCardSceneInitData::recoveryHp);
    // Both heals write this label, so it keeps the later one; "+18" here would mean the order had
    // been turned round.
    EXPECT_EQ(TextAt(Chat("playerHurtText")), "+4");
    EXPECT_EQ(TextAt(Chat("playertext")), "62/70");
    EXPECT_NEAR(SliderAt(Chat("playerslider_y")), 62.0f / 70 * 100, 0.01f) << "at once";
    // The relic heal's weapon got its signal while the flag was still set; its counter follows shownum.
    auto* anim = Find(Chat("Button1"))->GetComponent<eng::Animator>();
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Enable"));

    // The second bar follows by a tween, so it is read after a second, while playerslider_y above
    // had its value on opening.
    h->Wait(1.0f);
    EXPECT_NEAR(SliderAt(Chat("playerslider_r")), 62.0f / 70 * 100, 0.01f) << "tweened there";
    EXPECT_FALSE(Shown(Chat("Button1") + "/Text")) << "shownum 0";
    EXPECT_TRUE(Shown(Chat("Button2") + "/Text"));
    EXPECT_EQ(TextAt(Chat("Button2") + "/Text"), "3");
    EXPECT_FALSE(Shown(Chat("Button3")));
    EXPECT_EQ(TextAt(Chat("Title")), LanguageUtil::get("rlevent_20_name"));
    EXPECT_EQ(TextAt(Chat("cardNumTxt")), std::to_string(run->cardBag.size()));
}

TEST_F(CardChatTest, AHealNeverPassesTheMaximumAndTheBarsStopAtTheTop) {
    Boot("RogueLikeCard");
    Fought("enemy_3", RogueLikeCardBattleType::Street);
    run->hp = 70;
    run->curhp = 69;
    RogueLikeCardSceneInitData::addHp = true;
    Talk("rlbattle_win_2", "event_20");
    // The heal is worth 18 and would give 87; it is cut to the maximum of 70.
    EXPECT_EQ(run->curhp, 70);
    EXPECT_FLOAT_EQ(SliderAt(Chat("playerslider_y")), 100.0f);
    EXPECT_TRUE(Shown(Chat("Fill Area")));
}

TEST_F(CardChatTest, ATapCompletesTheLineThenMovesOnAndTheCallbackRunsOnce) {
    Boot("Port");
    int calls = 0;
    Talk("rlbattle_win_1", "event_20", &calls);
    const std::string first = Ui().npcChatData->messageList[0];
    // A very short line could be fully typed after the one step in Talk, and the check for a line
    // still typing would then prove nothing.
    ASSERT_GT(eng::Utf8::Count(first), 2u);
    EXPECT_NE(TextAt(Chat("talk_2")), first) << "still typing";
    Tap(Chat("background_btn"));
    EXPECT_EQ(TextAt(Chat("talk_2")), first) << "completed, not moved on";
    EXPECT_EQ(Ui().currentIndex, 0);
    EXPECT_TRUE(Shown(Chat("arrow_2")));
    Tap(Chat("background_btn"));
    EXPECT_EQ(Ui().currentIndex, 1);
    // Gives the second line time to finish typing, so the next tap ends the talk instead of
    // completing the line.
    h->Wait(2.0f);
    Tap(Chat("background_btn"));
    EXPECT_EQ(calls, 1);
    Tap(Chat("background_btn"));
    EXPECT_EQ(calls, 1) << "a second tap after the last line runs nothing";
    EXPECT_TRUE(Ui().NpcChat) << "kept open for its buttons";
}

TEST_F(CardChatTest, TheHpLabelByScene) {
    Boot("TryTrainScene");
    TrialRun();
    Talk("rlbattle_win_1", "event_20");
    EXPECT_EQ(TextAt(Chat("lifesliderText")), LanguageUtil::get("Tid_1236"));
    EXPECT_EQ(Ui().rogueLikeCardBag, trial) << "the trial's run";
    // The trial's chat and then its whole harness are taken down before Port is booted, so the
    // second half starts from a fresh scene.
    Ui().DestroyNpcChat();
    h->Step(2);
    h.reset();
    Boot("Port");
    Talk("rlbattle_win_1", "event_20");
    EXPECT_EQ(TextAt(Chat("lifesliderText")), LanguageUtil::get("rlcard_hp_label")) << "the resource's own";
    EXPECT_EQ(Ui().rogueLikeCardBag, run);
}

TEST_F(CardChatTest, AnUnknownTitleShowsTheFirstEventAndNoRunLeavesTheLabelsEmpty) {
    Boot("Port");
    Grid::userData->rogueLikeCardBag.reset();
    Talk("rlbattle_win_1", "event_404");
    EXPECT_EQ(TextAt(Chat("Title")), LanguageUtil::get("rlevent_1_name"));
    EXPECT_EQ(TextAt(Chat("playertext")), "");
    EXPECT_EQ(TextAt(Chat("cardNumTxt")), "");
    // Counted with the chat already open, so a panel pushed by the tap would show as one more.
    const size_t panels = UIManager::StackNames().size();
    Tap(Chat("CardButton"));
    EXPECT_EQ(UIManager::StackNames().size(), panels) << "no deck to list";
}

TEST_F(CardChatTest, TheShareHealShowsItsPercentAndHealsOncePerPanel) {
    Boot("RogueLikeCard");
    Fought("enemy_4", RogueLikeCardBattleType::Street);  // share "1", recoverlife 0.25
    run->hp = 70;
    run->curhp = 30;
    Talk("rlbattle_win_2", "event_20");
    int onward = 0;
    Ui().ShowShareButton([&onward] { ++onward; });
    h->Step(1);
    EXPECT_EQ(TextAt(Chat("Button_5_Text_2")), "分享可恢复25%生命");
    EXPECT_EQ(TextAt(Chat("Button_5_Text")), "分享");
    Tap(Chat("Button_5"));
    ASSERT_TRUE(Find("UI/ReminderUI(Clone)"));
    EXPECT_TRUE(h->HasVisibleText(CardEventChatUI::kShareMessage));
    ASSERT_TRUE(h->TapText("使用"));
    h->Step(2);
    // 30 + 18 = 48, the same rounding as the battle heal.
    EXPECT_EQ(run->curhp, 48);
    EXPECT_EQ(TextAt(Chat("playertext")), "48/70");
    EXPECT_FALSE(Usable(Chat("Button_5")));
    // Called directly because the button is already disabled; the panel itself has to remember
    // that it has healed.
    Ui().ShareSuccess();
    EXPECT_EQ(run->curhp, 48) << "once per opened panel";
    Tap(Chat("Button_4"));
    EXPECT_EQ(onward, 1);
}

TEST_F(CardChatTest, AMissingTalkRowOpensTheChatWithItsButtonsAtOnce) {
    Boot("Port");
    eng::LogCapture log;
    int after = 0;
    // With no lines to tap through, the callback runs without any tap, and the panel must already
    // exist by then because the callback puts the button on it.
    CardTalk::Play("rlbattle_nowhere", "event_17", [&after] {
        ++after;
        CardEventChatUI::GetInstance()->ShowOneButton("Tid_1162", nullptr);
    });
    h->Step(1);
    EXPECT_TRUE(log.Contains("\"rlbattle_nowhere\" is missing"));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(Shown(Chat("1_Button")));
    EXPECT_EQ(TextAt(Chat("Button_3_Text")), LanguageUtil::get("Tid_1162"));
}
