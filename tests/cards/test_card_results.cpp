// The card run's results: the win router and card reward, the run-over panel with its milestones
// and exits, and the final victory.
#include <set>
#include <string>
#include <vector>

#include "cardrun/RoadTrialInitData.h"
#include "shell/cache/LanguageUtil.h"
#include "data/rows/check/DataCheck.h"
#include "tests/cards/ResultsFixture.h"
#include "tools/check-data/NamedIds.h"

namespace {
// Drives a finished battle through its result panels to the way out, and checks what each step
// leaves in the player's data or the trial's. A test boots a scene, names the enemy with Fought,
// opens a panel and presses its buttons; ThroughTalk then carries the closing talk to its last
// button, which empties a finished run or changes scene. Street runs keep their counters and
// unlocks in Grid::userData and trials in Grid::tryTrainbag, so many tests check that the other
// side stayed untouched. Trial uploads go to a counting hook instead of a server.
class CardResultsTest : public ResultsTest {
protected:
    // Sets the count to zero and puts the hook in place for tests that act before any scene is
    // booted. The hook captures this fixture, so it must not be called after the test ends.
    void SetUp() override {
        ResultsTest::SetUp();
        uploads = 0;
        TrialHooks::uploadTrial = [this](const CardMiniSave&) { ++uploads; };
    }
    // Puts the counting hook back after the base boot, so uploads are counted whatever the boot
    // leaves there.
    void Boot(const std::string& scene) {
        ResultsTest::Boot(scene);
        TrialHooks::uploadTrial = [this](const CardMiniSave&) { ++uploads; };
    }
    // Taps through the open talk until its buttons are up.
    void ThroughTalk() {
        // The talk counts as over once its callback is gone, since the panel drops it after the
        // last line. Twenty taps bound the loop: a line may need two, one to complete it and one
        // to move on, so a talk that never ends fails the checks that follow instead of hanging.
        for (int i = 0; i < 20 && CardEventChatUI::HasInstance() && CardEventChatUI::GetInstance()->npcChatData &&
                        CardEventChatUI::GetInstance()->npcChatData->callBack;
             ++i) {
            Tap(Chat("background_btn"));
            h->Wait(0.3f);
        }
    }
    std::string Panel(const std::string& panel, const std::string& part) const { return P(panel, part); }
    // Keeps the order of the list, so comparing the names also checks the order in which
    // milestones are shown.
    static std::vector<std::string> Names(const std::vector<RoguelikeunlockConf>& list) {
        std::vector<std::string> out;
        for (const auto& u : list) out.push_back(u.id);
        return out;
    }
    int uploads = 0;
};
}  // namespace

// ---------------------------------------------------------------- router and reward

TEST_F(CardResultsTest, AStreetWinOverAPlainEnemyPaysOnceTalksAndGoesToTheSquare) {
    Boot("RogueLikeCard");
    Fought("enemy_1", RogueLikeCardBattleType::Street);  // type "1", 60 coins
    const int train = Grid::userData->trainNum;
    CardWindowsUI::Win();
    h->Step(1);
    // The count and the hand-over to the port are set by Win itself, before any button is pressed.
    EXPECT_EQ(Grid::userData->trainNum, train + 1);
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::square);
    EXPECT_TRUE(PortSceneInitData::NewCardEnd);
    EXPECT_TRUE(PortSceneInitData::NewCardWin);
    EXPECT_EQ(TextAt(Panel("gamewin", "text_money_2")), "60");
    EXPECT_FALSE(Shown(Panel("gamewin", "cardselect")));
    EXPECT_EQ(TextAt(Panel("1-Button", "Text2")), LanguageUtil::get("Tid_24"));
    const std::string button = Panel("1-Button", "Button2");
    // The second press finds the payment already made: 1000 + 60 stays 1060.
    Tap(button);
    Tap(button);
    EXPECT_EQ(Grid::userData->money, 1000 + 60) << "paid once";
    ASSERT_TRUE(CardEventChatUI::GetInstance()->NpcChat);
    EXPECT_EQ(TextAt(Chat("Title")), LanguageUtil::get("rlevent_20_name"));
    EXPECT_EQ(Global::PortBuildPeople[0], "6053");
    EXPECT_EQ(Global::PortBuildPeople[1], LanguageUtil::get("rlenemy_1"));
    ThroughTalk();
    ASSERT_TRUE(Shown(Chat("1_Button")));
    EXPECT_EQ(TextAt(Chat("Button_3_Text")), LanguageUtil::get("Tid_1162"));
    Tap(Chat("Button_3"));
    // The scene changes some steps after the press, so the test steps until Port is up and fails
    // after 300 steps.
    EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Port"; }, 300));
}

TEST_F(CardResultsTest, ATrialWinOverAPlainEnemyTalksAtOnceAndReturnsToTheMap) {
    Boot("RogueLikeCard");
    TrialRun();
    Fought("enemy_1", RogueLikeCardBattleType::RoadTrial);
    CardWindowsUI::Win();
    h->Step(1);
    // The win is counted in the trial's own data and the street count stays at 0.
    EXPECT_EQ(Grid::tryTrainbag->trainNum, 1);
    EXPECT_EQ(Grid::userData->trainNum, 0);
    EXPECT_FALSE(Find("UI/gamewin(Clone)")) << "no reward panel";
    ThroughTalk();
    EXPECT_EQ(TextAt(Chat("Button_3_Text")), "确定");
    Tap(Chat("Button_3"));
    // The map is chosen at the press, before the scene has changed, so TryTrainScene can read it
    // when it loads.
    EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::map);
    EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "TryTrainScene"; }, 300));
    EXPECT_EQ(Grid::userData->money, 1000) << "trials never pay";
}

TEST_F(CardResultsTest, OffersAndCoinsByTheRelicsHeld) {
    struct Case {
        const char* what;
        std::vector<std::string> relics;
        int offers;
        const char* coins;
    };
    // The plain reward is 120: one relic doubles it to 240, and with the second relic held as well
    // the result is 0, so the zero wins over the doubling.
    const Case cases[] = {
        {"none", {}, 2, "120"},
        {"secretweapon_8: three offers", {"secretweapon_8"}, 3, "120"},
        {"secretweapon_2: twice the coins", {"secretweapon_2"}, 2, "240"},
        {"both coin relics: none", {"secretweapon_2", "secretweapon_3"}, 2, "0"},
    };
    Boot("RogueLikeCard");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel and its singleton both go before the next case, so that Init deals offers and
        // coins for the new relics instead of keeping the last case's.
        UIManager::Clear();
        NewCardGamewinUI::DestroyInstance();
        h->Step(1);
        run->SecretWeaponList.clear();
        for (const std::string& r : c.relics) run->AddSecretWeapon(r);
        Fought("enemy_3", RogueLikeCardBattleType::Street);  // type "2", 120 coins
        NewCardGamewinUI::GetInstance()->Init();
        h->Step(1);
        EXPECT_EQ(TextAt(Panel("gamewin", "text_money_2")), c.coins);
        // There is one layout for two offers and one for three; the one not in use must be hidden
        // or its cards would lie over the others.
        const std::string other = c.offers == 2 ? "cardlayout3" : "cardlayout2";
        EXPECT_FALSE(Shown(Panel("gamewin", other)));
        EXPECT_EQ(NewCardGamewinUI::GetInstance()->num, c.offers);
        for (int k = 1; k <= c.offers; ++k)
            EXPECT_TRUE(Shown(Panel("gamewin", "playercard" + std::to_string(c.offers) + "_" + std::to_string(k))));
        EXPECT_TRUE(Shown(Panel("2-Button_1", "Button1")));
        EXPECT_EQ(TextAt(Panel("2-Button_1", "Text2")), LanguageUtil::get("Tid_1116"));
    }
}

TEST_F(CardResultsTest, SkippingStillPaysAndTakingAddsTheCardThenTheEffectThenTheTalk) {
    Boot("RogueLikeCard");
    Fought("enemy_3", RogueLikeCardBattleType::Street);
    NewCardGamewinUI::GetInstance()->Init();
    h->Step(1);
    // Skipping gives up the card but not the coins: 1000 + 120.
    Tap(Panel("2-Button_1", "Button1"));
    EXPECT_EQ(Grid::userData->money, 1120);
    EXPECT_TRUE(CardEventChatUI::GetInstance()->NpcChat);
    // A fresh win, and this time the second offer is taken.
    CardEventChatUI::GetInstance()->DestroyNpcChat();
    UIManager::Clear();
    NewCardGamewinUI::DestroyInstance();
    h->Step(1);
    NewCardGamewinUI::GetInstance()->Init();
    h->Step(1);
    auto ui = NewCardGamewinUI::GetInstance();
    // Guards the index below: the widgets count from 1 and the list from 0, so playercard2_2 is
    // cardConfList[1].
    ASSERT_EQ(ui->cardConfList.size(), 2u);
    Tap(Panel("gamewin", "playercard2_2"));
    ASSERT_TRUE(ui->rlCardConf);
    EXPECT_EQ(ui->rlCardConf->id, ui->cardConfList[1].id);
    const size_t deck = run->cardBag.size();
    Tap(Panel("2-Button_1", "Button2"));
    // The card and the coins are in place before the effect has finished; the talk is the part
    // that waits.
    EXPECT_EQ(run->cardBag.size(), deck + 1);
    EXPECT_EQ(run->cardBag.back()->id, ui->cardConfList[1].id);
    EXPECT_EQ(Grid::userData->money, 1240);
    EXPECT_TRUE(Find("UI/CardObtainTX(Clone)"));
    EXPECT_FALSE(CardEventChatUI::GetInstance()->NpcChat) << "the talk waits for the effect";
    // Long enough for the effect to end, remove itself and open the talk.
    h->Wait(1.5f);
    EXPECT_FALSE(Find("UI/CardObtainTX(Clone)"));
    EXPECT_TRUE(CardEventChatUI::GetInstance()->NpcChat);
    // The skip button is tried after a card was taken: a second payment would make 1360.
    Tap(Panel("2-Button_1", "Button1"));
    EXPECT_EQ(Grid::userData->money, 1240) << "the buttons act once";
}

TEST_F(CardResultsTest, AFullDeckRefusesTheCardPaysNothingAndKeepsTheOffer) {
    Boot("RogueLikeCard");
    Fought("enemy_3", RogueLikeCardBattleType::Street);
    // Fills the deck up to its limit with further pointers to its first card; the size is what
    // matters here, not the cards.
    run->cardBag.resize(Global::maxNewCardNum, run->cardBag.front());
    NewCardGamewinUI::GetInstance()->Init();
    h->Step(1);
    Tap(Panel("2-Button_1", "Button2"));
    EXPECT_TRUE(h->HasVisibleText(LanguageUtil::get("Tid_1165")));
    // The deck is checked before the coins are paid, so a refusal changes nothing and the player
    // can still choose to skip.
    EXPECT_EQ(Grid::userData->money, 1000);
    EXPECT_TRUE(Find("UI/gamewin(Clone)"));
    EXPECT_FALSE(CardEventChatUI::GetInstance()->NpcChat);
    // The reminder goes first so that it does not lie over the skip button.
    ReminderUI::GetInstance()->DestroyReminderUI();
    h->Step(1);
    Tap(Panel("2-Button_1", "Button1"));
    EXPECT_EQ(Grid::userData->money, 1120) << "skipping is still there";
}

TEST_F(CardResultsTest, TheLastBossCountsThenOpensOnlyTheVictory) {
    Boot("RogueLikeCard");
    Fought("enemy_60", RogueLikeCardBattleType::Street);
    CardWindowsUI::Win();
    h->Step(1);
    // The win over the last boss is counted like the others, and then the router opens gamepass in
    // place of the card reward.
    EXPECT_EQ(Grid::userData->trainNum, 1);
    EXPECT_TRUE(Find("UI/gamepass(Clone)"));
    EXPECT_FALSE(Find("UI/gamewin(Clone)"));
    EXPECT_FALSE(PortSceneInitData::NewCardWin) << "the victory's own hand-over";
}

TEST_F(CardResultsTest, AMissingWinTalkStillEndsWithTheWayBack) {
    // No talk row has the id "0". The table is edited before Boot so that the scene loads the
    // changed row.
    Edit("roguelikecardbattleconf", [](auto& t) { t["enemy_1"]["battlewin"] = "0"; });
    Boot("RogueLikeCard");
    Fought("enemy_1", RogueLikeCardBattleType::Street);
    eng::LogCapture log;
    // Goes straight to the step after the reward, as the missing talk is the part under test.
    NewCardGamewinUI::GetInstance()->Out();
    h->Step(1);
    EXPECT_TRUE(log.Contains("\"0\" is missing from elsetalk"));
    EXPECT_TRUE(Shown(Chat("1_Button")));
    // The chat has data but no lines, so the button is up without a tap; otherwise the player
    // could not leave the battle scene.
    EXPECT_TRUE(CardEventChatUI::GetInstance()->npcChatData->messageList.empty());
}

// ---------------------------------------------------------------- run-over

TEST_F(CardResultsTest, MilestonesPassedThisRunGetABoxAndTheCountersMove) {
    // Moves the three milestones so that the old best of 25 falls between the first and the
    // second, and the new total of 64 lies above all of them.
    Edit("roguelikeunlock", [](auto& t) {
        t["unlock_1"]["locknum"] = "10";
        t["unlock_2"]["locknum"] = "30";
        t["unlock_3"]["locknum"] = "60";
    });
    Boot("RogueLikeCard");
    Fought("enemy_1", RogueLikeCardBattleType::Street);
    Grid::userData->topTrainNum = 25;
    Grid::userData->trainNum = 64;
    Grid::userData->tryTrainNum = 7;
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    auto ui = CardLoseUI::GetInstance();
    // A box is given for a milestone above the old best and not above the new total: 10 was passed
    // in an earlier run, while 30 and 60 lie between 25 and 64.
    EXPECT_EQ(Names(ui->shown()), (std::vector<std::string>{"unlock_2", "unlock_3"}));
    // Counts every milestone reached so far, the old one included, so it reads 3 of 3 although two
    // boxes are shown.
    EXPECT_EQ(TextAt(Panel("gameover", "textinfo_3")), "3/3");
    EXPECT_EQ(TextAt(Panel("gameover", "lifetext_1")), "64/200");
    EXPECT_EQ(TextAt(Panel("gameover", "info_4")), "7");
    EXPECT_EQ(TextAt(Panel("gameover", "Text2")), "试炼结束");
    // The best is raised while the panel opens, so the boxes have to be worked out from the old
    // value first.
    EXPECT_EQ(Grid::userData->topTrainNum, 64);
    // 64 of 200 is 32 percent; dividing whole numbers would give 0.
    EXPECT_FLOAT_EQ(SliderAt(Panel("gameover", "playerslider_z")), 32.0f) << "floats, not whole numbers";
    // The other bar starts from the old best, 25 of 200 or 12.5 percent, and climbs to 32. The
    // tolerance allows for the step the tween has already made.
    EXPECT_NEAR(SliderAt(Panel("gameover", "playerslider_y")), 12.5f, 0.7f);
    h->Wait(1.6f);
    EXPECT_FLOAT_EQ(SliderAt(Panel("gameover", "playerslider_y")), 32.0f);
    EXPECT_TRUE(Shown(Panel("gameover", "TreasureBox01")));
    EXPECT_TRUE(Shown(Panel("gameover", "TreasureBox02")));
    EXPECT_FALSE(Shown(Panel("gameover", "TreasureBox03")));
    EXPECT_FALSE(PortSceneInitData::NewCardWin);
    EXPECT_TRUE(PortSceneInitData::NewCardEnd);
}

TEST_F(CardResultsTest, TheLeaveButtonWaitsForEveryBoxAndReopeningAddsNothing) {
    Boot("RogueLikeCard");
    Fought("enemy_1", RogueLikeCardBattleType::Street);
    // A total of 8 from a best of 0 passes two of the shipped milestones, so two boxes stand
    // between the player and the button.
    Grid::userData->trainNum = 8;
    Grid::userData->topTrainNum = 0;
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    EXPECT_FALSE(Usable(Panel("gameover", "Button3")));
    Tap(Panel("gameover", "TreasureBox01"));
    EXPECT_TRUE(Find("UI/unlockwindow(Clone)"));
    EXPECT_EQ(TextAt(Panel("unlockwindow", "Text_4")), LanguageUtil::get("secretweapon_16_name"));
    Tap(Panel("unlockwindow", "ButtonYes"));
    EXPECT_FALSE(Find("UI/unlockwindow(Clone)"));
    EXPECT_FALSE(Usable(Panel("gameover", "Button3"))) << "one box still closed";
    // Each box is a pair: TreasureBox01 is the closed one and TreasureBox11 takes its place once
    // opened, and can be pressed again.
    Tap(Panel("gameover", "TreasureBox11"));
    EXPECT_TRUE(Find("UI/unlockwindow(Clone)")) << "reopened";
    Tap(Panel("unlockwindow", "ButtonYes"));
    // The second opening shows the window again but must not put the id in the list twice.
    EXPECT_EQ(Grid::userData->lockCardIdList, (std::vector<std::string>{"monster_014"})) << "reopening adds nothing";
    Tap(Panel("gameover", "TreasureBox02"));
    Tap(Panel("unlockwindow", "ButtonYes"));
    EXPECT_TRUE(Usable(Panel("gameover", "Button3")));
    EXPECT_EQ(Grid::userData->lockCardIdList, (std::vector<std::string>{"monster_014", "monster_024"}));
    // A milestone may bring a relic as well as a card, and each kind goes to its own list in the
    // order the boxes were opened.
    EXPECT_EQ(Grid::userData->lockSecretWeaponIdList, (std::vector<std::string>{"secretweapon_16", "secretweapon_18"}));
}

TEST_F(CardResultsTest, NoNewMilestoneLeavesTheButtonUsableAtOnce) {
    Boot("RogueLikeCard");
    Fought("enemy_1", RogueLikeCardBattleType::Street);
    // Total and best are equal, so no milestone lies between them and the button has no box to
    // wait for.
    Grid::userData->trainNum = 200;
    Grid::userData->topTrainNum = 200;
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    EXPECT_TRUE(CardLoseUI::GetInstance()->shown().empty());
    EXPECT_TRUE(Usable(Panel("gameover", "Button3")));
    EXPECT_EQ(TextAt(Panel("gameover", "lifetext_1")), "200/200");
}

TEST_F(CardResultsTest, APortDeathAfterATrialBattleUsesTheStreetCounters) {
    Boot("Port");
    // Left over from an earlier trial battle. In Port the scene decides the mode, not this field.
    RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::RoadTrial;
    Grid::userData->trainNum = 4;
    Grid::tryTrainbag->trainNum = 30;
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    EXPECT_EQ(CardLoseUI::GetInstance()->mode(), CardRunMode::Street);
    // The street total of 4 passes the first milestone; reading the trial's 30 by mistake would
    // show more boxes and move the trial's best.
    EXPECT_EQ(Names(CardLoseUI::GetInstance()->shown()), (std::vector<std::string>{"unlock_1"}));
    EXPECT_EQ(Grid::userData->topTrainNum, 4);
    EXPECT_EQ(Grid::tryTrainbag->topTrainNum, 0);
}

TEST_F(CardResultsTest, APortExitClosesThePanelTalksAndLeavesTwoNewStartBonuses) {
    Boot("Port");
    // The event the player died in gives the closing talk and the chat its title.
    MysticalPersonUI::GetInstance()->rlCardEventConf = RoguelikecardeventConf::ById("event_5", false);
    // Starts with no bonuses, so the two found at the end must have been drawn by this exit.
    Grid::userData->startEventList.reset();
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    // A later panel above stays: the run-over panel is closed by itself.
    UIManager::PushUI(LockUI::PanelPath);
    // Called directly because the unlock window now lies over the button. Taking the top panel off
    // the stack would close that window instead of the run-over panel.
    CardLoseUI::GetInstance()->Leave();
    h->Step(1);
    EXPECT_FALSE(Find("UI/gameover(Clone)"));
    ASSERT_TRUE(Find("UI/unlockwindow(Clone)"));
    // Removed so that the taps of the talk reach the chat.
    UIManager::PopSpecifiedUI(Find("UI/unlockwindow(Clone)"));
    EXPECT_EQ(Global::PortBuildPeople[1], "信徒");
    EXPECT_EQ(TextAt(Chat("Title")), LanguageUtil::get("rlevent_5_name"));
    ThroughTalk();
    Tap(Chat("Button_3"));
    EXPECT_FALSE(Grid::userData->rogueLikeCardBag);
    ASSERT_TRUE(Grid::userData->startEventList);
    ASSERT_EQ(Grid::userData->startEventList->size(), 2u);
    // The two bonuses are drawn without repeating one, so the player has a real choice.
    EXPECT_NE((*Grid::userData->startEventList)[0], (*Grid::userData->startEventList)[1]);
    // The player is already in Port, so the exit closes the chat instead of loading a scene.
    EXPECT_FALSE(CardEventChatUI::GetInstance()->NpcChat);
}

TEST_F(CardResultsTest, ABattleDeathTalksTheEnemysLossThenEmptiesTheRunAndGoesToThePort) {
    Boot("RogueLikeCard");
    Fought("enemy_2", RogueLikeCardBattleType::Street);
    Grid::userData->startEventList.reset();
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    Tap(Panel("gameover", "Button3"));
    EXPECT_TRUE(Find("UI/gameover(Clone)")) << "stays under the chat";
    EXPECT_EQ(Global::PortBuildPeople[1], LanguageUtil::get("rlenemy_2"));
    EXPECT_EQ(TextAt(Chat("Title")), LanguageUtil::get("rlevent_17_name"));
    // The run is emptied by the chat's last button, not by the leave button, so the talk can still
    // use the run.
    ThroughTalk();
    EXPECT_EQ(TextAt(Chat("Button_3_Text")), LanguageUtil::get("Tid_1162"));
    Tap(Chat("Button_3"));
    EXPECT_FALSE(Grid::userData->rogueLikeCardBag);
    ASSERT_TRUE(Grid::userData->startEventList);
    // A lost run draws two new start bonuses, unlike a victory, which keeps the old ones.
    EXPECT_EQ(Grid::userData->startEventList->size(), 2u);
    EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Port"; }, 300));
}

TEST_F(CardResultsTest, ATrialGivenUpOnTheMapUploadsOnceWithoutATalk) {
    Boot("TryTrainScene");
    TrialRun();
    Grid::tryTrainbag->startEventList.clear();
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    const std::string leave = Panel("gameover", "Button3");
    // With no event and no battle behind the loss there is nothing to talk about, so the leave
    // button ends the trial itself. The second press must not upload again.
    Tap(leave);
    Tap(leave);
    EXPECT_EQ(uploads, 1);
    EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag);
    EXPECT_EQ(Grid::tryTrainbag->startEventList.size(), 2u);
    EXPECT_FALSE(CardEventChatUI::GetInstance()->NpcChat);
    // Leaving keeps the panel on screen; closing it is a separate call.
    CardLoseUI::GetInstance()->PopAndDestroy();
    h->Step(1);
    EXPECT_FALSE(Find("UI/gameover(Clone)"));
}

TEST_F(CardResultsTest, ATrialEndedInAnEventUploadsAtEachPressAndDrawsOnce) {
    Boot("TryTrainScene");
    TrialRun();
    // An event is set this time, so the way out leads through a talk, and the chat's last button
    // ends the trial.
    SeaCardMysticalPersonUI::GetInstance()->rlCardEventConf = RoguelikecardeventConf::ById("event_3", true);
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    Tap(Panel("gameover", "Button3"));
    ThroughTalk();
    Tap(Chat("Button_3"));
    // A copy, so that a second draw into the bag's own list would show as a difference.
    const auto drawn = Grid::tryTrainbag->startEventList;
    Tap(Chat("Button_3"));
    // The chat stays open after the press, so its button can be pressed again; each press uploads,
    // while the draw is held to the first.
    EXPECT_EQ(uploads, 2);
    EXPECT_EQ(Grid::tryTrainbag->startEventList, drawn) << "drawn once";
    EXPECT_TRUE(CardLoseUI::GetInstance()->endgame);
}

TEST_F(CardResultsTest, ABadMilestoneRowOrAMissingBoxHoldsNothingUp) {
    // The first row names a card that does not exist, and four copies of the third row at 20, 25,
    // 30 and 35 make seven milestones for a panel with six box pairs.
    Edit("roguelikeunlock", [](auto& t) {
        t["unlock_1"]["card"] = "monster_404";
        for (int n = 4; n <= 7; ++n) {
            auto row = t["unlock_3"];
            row["id"] = "unlock_" + std::to_string(n);
            row["locknum"] = std::to_string(n * 5);
            t["unlock_" + std::to_string(n)] = row;
        }
    });
    Boot("RogueLikeCard");
    Fought("enemy_1", RogueLikeCardBattleType::Street);
    Grid::userData->trainNum = 200;
    eng::LogCapture log;
    CardLoseUI::GetInstance()->Lose();
    h->Step(1);
    auto ui = CardLoseUI::GetInstance();
    ASSERT_EQ(ui->shown().size(), 7u);
    EXPECT_TRUE(log.Contains("no box pair TreasureBox07/TreasureBox17"));
    // Opens the six boxes that exist, closing the window each time so that the next box can be
    // reached.
    for (int i = 1; i <= 6; ++i) {
        Tap(Panel("gameover", "TreasureBox0" + std::to_string(i)));
        // The card row is looked up when its box is opened, not when the panel is, so the message
        // is checked after the first tap.
        if (i == 1) {
            EXPECT_TRUE(log.Contains("no card row monster_404"));
        }
        Tap(Panel("unlockwindow", "ButtonYes"));
    }
    // A milestone without a box could never be opened by hand; if it were still waited for, the
    // player could not leave.
    EXPECT_TRUE(Usable(Panel("gameover", "Button3"))) << "the seventh counts as opened";
    EXPECT_EQ(Grid::userData->lockCardIdList.front(), "monster_404") << "the id still joins the list";
}

// ---------------------------------------------------------------- victory

TEST_F(CardResultsTest, AStreetVictoryEmptiesTheRunAndKeepsTheStartBonuses) {
    Boot("RogueLikeCard");
    Fought("enemy_60", RogueLikeCardBattleType::Street);
    // Bonuses the player already holds, given fixed values so that a new draw would be noticed.
    Grid::userData->startEventList = std::vector<SticalPersonEventType>{SticalPersonEventType(13), SticalPersonEventType(14)};
    const auto kept = Grid::userData->startEventList;
    GamePassUI::GetInstance()->Win();
    h->Step(1);
    EXPECT_TRUE(Usable(Panel("gamepass", "Button3"))) << "no milestone: at once";
    EXPECT_EQ(TextAt(Panel("gamepass", "talkBgText")), LanguageUtil::get("rlevent_22_info"));
    Tap(Panel("gamepass", "Button3"));
    EXPECT_EQ(TextAt(Chat("Title")), LanguageUtil::get("rlevent_22_name"));
    EXPECT_EQ(Global::PortBuildPeople[1], LanguageUtil::get("rlenemy_60"));
    ThroughTalk();
    Tap(Chat("Button_3"));
    EXPECT_FALSE(Grid::userData->rogueLikeCardBag);
    // The victory empties the run as a loss does but leaves the bonuses alone.
    EXPECT_EQ(Grid::userData->startEventList, kept);
    EXPECT_TRUE(h->StepUntil([this] { return h->sceneName() == "Port"; }, 300));
}

TEST_F(CardResultsTest, ATrialVictoryUploadsAndGoesBackToTheMenu) {
    Boot("RogueLikeCard");
    TrialRun();
    Fought("enemy_60", RogueLikeCardBattleType::RoadTrial);
    // Enough for the first milestone, so one box has to be opened before the button can be used.
    Grid::tryTrainbag->trainNum = 3;
    GamePassUI::GetInstance()->Win();
    h->Step(1);
    EXPECT_EQ(GamePassUI::GetInstance()->mode(), CardRunMode::Trial);
    Tap(Panel("gamepass", "TreasureBox01"));
    Tap(Panel("unlockwindow", "ButtonYes"));
    // The unlock goes to the trial's list and the street's list stays empty.
    EXPECT_EQ(Grid::tryTrainbag->lockCardIdList, (std::vector<std::string>{"monster_014"}));
    EXPECT_TRUE(Grid::userData->lockCardIdList.empty());
    Tap(Panel("gamepass", "Button3"));
    ThroughTalk();
    EXPECT_EQ(TextAt(Chat("Button_3_Text")), "确定");
    Tap(Chat("Button_3"));
    EXPECT_EQ(uploads, 1);
    EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag);
    // A won trial is over and returns to the main page, while a trial win over a plain enemy
    // returns to the map.
    EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::main);
}

// ---------------------------------------------------------------- data

TEST_F(CardResultsTest, CheckDataReportsAPanelWithFewerBoxPairsThanMilestones) {
    // Runs the whole data check afresh at each call and keeps the errors about box pairs, so that
    // it can be asked before and after the edit and other errors do not disturb the result.
    const auto lines = [this] {
        std::string out;
        for (const std::string& e : rows::CheckData(assets_->path(), NamedIds()).errors)
            if (e.find("treasure box pairs") != std::string::npos) out += e + "\n";
        return out;
    };
    EXPECT_EQ(lines(), "") << "the shipped panels hold every milestone";
    // Four copies of the third row bring the table from three rows to seven, one more than the
    // panel's six pairs.
    Edit("roguelikeunlock", [](auto& t) {
        for (int n = 4; n <= 7; ++n) {
            auto row = t["unlock_3"];
            row["id"] = "unlock_" + std::to_string(n);
            t["unlock_" + std::to_string(n)] = row;
        }
    });
    // Looks for the message inside the result, so a similar line about another panel may stand
    // beside it.
    EXPECT_NE(lines().find("Prefabs/UI/RLCard/gameover: 6 treasure box pairs for the 7 rows of table \"roguelikeunlock\""),
              std::string::npos)
        << lines();
}
