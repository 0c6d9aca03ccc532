// The NPC's start offer and battle, the start panel, the frame's rows and its closing steps, on
// the street of port "32229".
#include <set>

#include "cardrun/MysticalPersonOnclick.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/start/GamestartUI.h"
#include "cards/TryTrainbag.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "engine/ui/Toggle.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "tests/cardrun/CardRunScreenFixture.h"

namespace {

using NpcTest = CardRunScreenTest;

// The coins are taken when the offer is accepted, but the run is made later by the start panel's
// own button. The checks keep these two steps apart.
TEST_F(NpcTest, TheStartCostsExactly20000AndOnlyThePanelsButtonMakesTheRun) {
    // One coin short, then the exact price. The second pass leaves the start panel open, and the
    // checks after the loop go on from there.
    for (int64_t money : {19999, 20000}) {
        SCOPED_TRACE(money);
        User().money = money;
        MysticalPersonOnclick::CheckTaskAccept();
        h->Step(2);
        // The offer's yes button is tapped after the street talk has been read through.
        ReadStreetChat();
        ASSERT_TRUE(TapYes());
        h->Step(2);
        EXPECT_FALSE(User().rogueLikeCardBag);
        if (money < 20000) {
            EXPECT_EQ(Reminder(), "金币不足，无法开启");
            EXPECT_EQ(User().money, 19999);
            EXPECT_FALSE(OnStack("gamestart"));
            ReminderUI::GetInstance()->DestroyReminderUI();
            h->Step(2);
        }
    }
    // 20000 less the price is 0, already before the panel's button is tapped, so closing the panel
    // here would not be a state without cost.
    EXPECT_EQ(User().money, 0);
    ASSERT_TRUE(OnStack("gamestart"));
    ASSERT_TRUE(TapRow("Button2"));
    ASSERT_TRUE(User().rogueLikeCardBag);
    EXPECT_EQ(User().cardBattleNum, 0);
    EXPECT_FALSE(OnStack("gamestart"));
    EXPECT_FALSE(OnStack("1-Button"));
    // Begun plainly, the NPC of "32229" introduces the run's first battle.
    EXPECT_EQ(CardTitle(), "event_17");
}

TEST_F(NpcTest, ElsewhereWithoutARunTheNpcOnlyTalks) {
    // The port id is held in two places, the scene's init data and the port manager's row. Both
    // are changed so they agree on a port other than "32229".
    PortSceneInitData::portTypeId = "32221";
    Grid::portSceneManager->portConf.id = "32221";
    MysticalPersonOnclick::CheckTaskAccept();
    h->Step(2);
    EXPECT_TRUE(StreetSaid("newcard_31_1"));
    EXPECT_FALSE(StreetSaid("newcard_32_2"));
}

// Asks the NPC twice at the same port. The first battle is refused and must leave the port open
// and the count at 3. The second is accepted, which marks the port, raises the count to 4 and
// fills the battle scene's init data.
TEST_F(NpcTest, AnAcceptedBattleIsDoneAndCountedBeforeTheSceneChanges) {
    NewRun();
    User().cardBattleNum = 3;
    // Starts the tries at their cap, so the count for the accepted battle must not push them past
    // 99999.
    User().tryTrainNum = 99999;
    MysticalPersonOnclick::CheckTaskAccept();
    h->Step(2);
    ASSERT_EQ(CardTitle(), "event_17");
    EXPECT_EQ(Global::PortBuildPeople[1], Roguelikecardbattleconf::ById("enemy_1", false)->name);
    FinishCardChat();
    ASSERT_TRUE(TapChatButton("Tid_1159"));
    EXPECT_FALSE(Done());
    EXPECT_EQ(User().cardBattleNum, 3);
    EXPECT_EQ(CardTitle(), "");

    // The enemy id is static. Clearing it here means the "enemy_1" found below was set by the
    // accepted battle and not left from before.
    RogueLikeCardSceneInitData::enemyId.reset();
    MysticalPersonOnclick::CheckTaskAccept();
    h->Step(2);
    FinishCardChat();
    ASSERT_TRUE(TapChatButton("Tid_1161"));
    EXPECT_TRUE(Done());
    EXPECT_EQ(User().cardBattleNum, 4);
    EXPECT_EQ(User().tryTrainNum, 99999) << "capped";
    EXPECT_EQ(RogueLikeCardSceneInitData::enemyId.value_or(""), "enemy_1");
    EXPECT_EQ(RogueLikeCardSceneInitData::cardBattleType, RogueLikeCardBattleType::Street);
}

// The entry of the port decides the sign: none without a run, signB for a battle, signA for an
// event, none once the port is done. The street is refreshed after each change because the signs
// are read from the last refresh.
TEST_F(NpcTest, TheStreetMarksTheNpcByItsPortsEntry) {
    // A missing NPC or a missing sign counts as not shown. The two EXPECT_TRUE checks are
    // therefore what proves that both objects exist.
    auto sign = [](const char* s) {
        eng::GameObject* npc = Street().Npc("Mystical");
        eng::GameObject* g = npc ? npc->FindDeep(s) : nullptr;
        return g && g->activeSelf();
    };
    Street().RefreshNpc();
    EXPECT_FALSE(sign("signA"));
    EXPECT_FALSE(sign("signB"));
    NewRun();
    Street().RefreshNpc();
    EXPECT_FALSE(sign("signA"));
    EXPECT_TRUE(sign("signB")) << "32229 holds enemy_1";
    // Replaces the port's battle with an event in the same run, so the sign has to change over
    // without a new run.
    Bag().eventDic["32229"] = "event_1";
    Street().RefreshNpc();
    EXPECT_TRUE(sign("signA"));
    EXPECT_FALSE(sign("signB"));
    Bag().PortRemoveEvent("32229");
    Street().RefreshNpc();
    EXPECT_FALSE(sign("signA"));
    EXPECT_FALSE(sign("signB"));
}

// ---- the start panel ----

using StartTest = CardRunScreenTest;

std::string RowLabel(const char* text) {
    eng::GameObject* g = UIHelper::Get(MysticalPersonUI::GetInstance()->buttonbag, text);
    auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

TEST_F(StartTest, StartEventsAreOfferedAfterMoreThanTenBattles) {
    // The two sides of the limit: 10 battles offer nothing, 11 offer both toggles.
    for (int battles : {10, 11}) {
        SCOPED_TRACE(battles);
        User().cardBattleNum = battles;
        // The list is set by hand, so the offered kinds are known. The first one, addCardByHp,
        // belongs to "event_15", whose name Label0 must show.
        User().startEventList = std::vector<SticalPersonEventType>{SticalPersonEventType::addCardByHp, SticalPersonEventType::addCard};
        GamestartUI::GetInstance()->ShowGameStartPanel();
        h->Step(2);
        auto& bag = GamestartUI::GetInstance()->gamestartBag;
        const bool offered = battles > 10;
        EXPECT_EQ(UIHelper::Get(bag, "ToggleTitle")->activeSelf(), offered);
        EXPECT_EQ(UIHelper::Get(bag, "Toggle0")->activeSelf(), offered);
        EXPECT_EQ(UIHelper::Get(bag, "Toggle1")->activeSelf(), offered);
        // The start button's label changes with the offer: the plain start text without toggles,
        // "Tid_1175" with them.
        EXPECT_EQ(RowLabel("Text2"), Tx(offered ? "Tid_1175" : GamestartUI::kPlainStartLabel));
        if (offered)
            EXPECT_EQ(TextOf(UIHelper::Get(bag, "Label0")), " > " + Tx(RoguelikecardeventConf::ById("event_15", false)->name));
        Frame().CloseAllEventPanels();
        h->Step(2);
    }
}

// With no tap the first entry of the list is started. After Toggle1 is tapped the second one is,
// and tapping it again does not bring the first one back.
TEST_F(StartTest, TheLastToggleTurnedOnPicksTheStartEvent) {
    struct Case {
        std::vector<const char*> taps;
        const char* panel;  // opened first
        const char* event;
    };
    for (const Case& c : {Case{{}, "lifecard", "event_15"}, Case{{"Toggle1", "Toggle1"}, "1-1extract", "event_14"}}) {
        SCOPED_TRACE(c.event);
        // Each case begins without a run, so the run found after Button2 was made by this start
        // and not by the case before.
        User().rogueLikeCardBag.reset();
        // 12 is above the limit of 10, so the toggles are offered. Starting the run sets the count
        // back to 0.
        User().cardBattleNum = 12;
        User().startEventList = std::vector<SticalPersonEventType>{SticalPersonEventType::addCardByHp, SticalPersonEventType::addCard};
        GamestartUI::GetInstance()->ShowGameStartPanel();
        h->Step(2);
        for (const char* t : c.taps) ASSERT_TRUE(TapObject(UIHelper::Get(GamestartUI::GetInstance()->gamestartBag, t)));
        ASSERT_TRUE(TapRow("Button2"));
        ASSERT_TRUE(User().rogueLikeCardBag);
        EXPECT_EQ(User().cardBattleNum, 0);
        EXPECT_TRUE(OnStack(c.panel));
        EXPECT_EQ(Frame().rlCardEventConf->id, c.event);
        EXPECT_EQ(CardTitle(), "") << "the first battle waits for the start event";
        // Closes the start event without finishing it, so its panels are not on the stack when the
        // next case opens the start panel.
        Frame().CloseAllEventPanels();
        h->Step(2);
    }
}

// When the user has no list, opening the panel draws one. It must hold two different kinds from 13
// to 16 and be stored with the user, so that the stored offer equals the one on screen.
TEST_F(StartTest, AMissingListIsDrawnAsTwoDifferentStartKinds) {
    User().cardBattleNum = 11;
    User().startEventList.reset();
    GamestartUI::GetInstance()->ShowGameStartPanel();
    h->Step(2);
    const auto& list = GamestartUI::GetInstance()->eventList;
    // Has to stop the test on failure, since the next line indexes both entries.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0], list[1]);
    for (auto k : list) {
        EXPECT_GE(static_cast<int>(k), 13);
        EXPECT_LE(static_cast<int>(k), 16);
    }
    EXPECT_EQ(User().startEventList.value_or(std::vector<SticalPersonEventType>{}), list);
}

// ---- the frame ----

using FrameTest = CardRunScreenTest;

TEST_F(FrameTest, RowsActOnceSwapTheirLabelsAndShowTheirAmount) {
    // The background takes its title from this row, so it is set before AddCardBg. The title is
    // checked near the end of the test.
    Frame().rlCardEventConf = RoguelikecardeventConf::ById("event_1", false);
    Frame().AddCardBg();
    int left = 0, right = 0, middle = 0;
    Frame().AddOneButtons("Tid_1162", [&] { ++right; });
    ASSERT_TRUE(TapRow("Button2"));
    // The result of the second tap is not checked. What matters is that the callback does not run
    // again.
    TapRow("Button2");
    EXPECT_EQ(right, 1) << "a one-button row acts once";
    // Each row goes before the next: rows of different kinds draw at their own fixed orders.
    Frame().CloseEventPanels(1);

    // The right callback removes the listeners itself, and that hides both buttons. The tap on
    // Button1 afterwards must fail and leave left at 0, while right goes from 1 to 2.
    Frame().AddTwoButtons("Tid_1115", [&] { ++left; }, "Tid_1116", [&] {
        ++right;
        MysticalPersonUI::GetInstance()->RemoveListeners();
    });
    EXPECT_EQ(RowLabel("Text1"), Tx("Tid_1115"));
    ASSERT_TRUE(TapRow("Button2"));
    EXPECT_FALSE(RowPart("Button1")->activeSelf());
    EXPECT_FALSE(RowPart("Button2")->activeSelf());
    EXPECT_FALSE(TapRow("Button1"));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 2);
    Frame().CloseEventPanels(1);

    // The first label goes to Text2 and the second to Text1, unlike the two-button row, where the
    // first is on Text1. This row does not close itself after a tap, so all three buttons can be
    // tapped in turn.
    Frame().AddThreeButtons("Tid_1179", [&] { ++left; }, "Tid_1180", [&] { right += 10; }, "Tid_509", [&] { ++middle; });
    EXPECT_EQ(RowLabel("Text1"), Tx("Tid_1180"));
    EXPECT_EQ(RowLabel("Text2"), Tx("Tid_1179"));
    EXPECT_EQ(RowLabel("Text3"), Tx("Tid_509"));
    ASSERT_TRUE(TapRow("Button1"));
    ASSERT_TRUE(TapRow("Button2"));
    ASSERT_TRUE(TapRow("Button3"));
    // 2 from the rows before plus 10 from this one.
    EXPECT_EQ(right, 12);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(middle, 1);

    // The callbacks are null because these two rows are never tapped. Only the amount beside the
    // button is read, once as coins and once as HP.
    Frame().AddTwoButtonsAndGold("Tid_1115", nullptr, "Tid_1121", nullptr, "5000");
    EXPECT_EQ(RowLabel("coinsTxt"), "5000");
    Frame().AddTwoButtonsAndHP("Tid_1115", nullptr, "Tid_1121", nullptr, "-7");
    EXPECT_EQ(RowLabel("coinsTxt"), "-7");
    // A copy of the panel's handle, taken before closing. It must test false once the panel is
    // destroyed, whatever the frame does with its own field.
    const auto bg = Frame().CardBgPanel;
    EXPECT_EQ(TextOf(UIHelper::Get(Frame().cardBgBag, "Title")), Tx("rlevent_1_name"));
    Frame().CloseAllEventPanels();
    h->Step(2);
    EXPECT_FALSE(bg);
    EXPECT_FALSE(OnStack("CardEventA"));
}

// The reminder is pushed last and lies above the event's panels. Closing must take the row, the
// extract panel and the background from beneath it, so the stack ends as it began with just the
// reminder added.
TEST_F(FrameTest, ClosingTakesTheEventsPanelsAndLeavesABoxAbove) {
    Frame().rlCardEventConf = RoguelikecardeventConf::ById("event_1", false);
    const auto before = Stack();
    Frame().AddCardBg();
    Frame().PushEventPanel("RLCard/2-1extract");
    Frame().AddTwoButtons("Tid_1115", nullptr, "Tid_1116", nullptr);
    ReminderUI::GetInstance()->InitReminderUI("Tid_1165", "", nullptr);
    h->Step(2);
    Frame().CloseEventPanels(1);
    Frame().DestroyPanel();
    h->Step(2);
    auto after = before;
    after.push_back("ReminderUI");
    EXPECT_EQ(Stack(), after);
}

// Three endings on one run: finished at 0 HP counts nothing and says nothing, finished at 1 HP
// raises both counters and shows the after-talk, given up raises tryTrainNum alone and shows the
// give-up line.
TEST_F(FrameTest, TheStreetFinishEndsTheRunAtZeroHpUncounted) {
    NewRun();
    Frame().rlCardEventConf = RoguelikecardeventConf::ById("event_9", false);
    User().trainNum = 5;
    User().tryTrainNum = 7;
    Bag().curhp = 0;
    Frame().ExecuteEvent();
    h->Step(2);
    EXPECT_EQ(User().trainNum, 5);
    EXPECT_EQ(User().tryTrainNum, 7);
    EXPECT_EQ(CardTitle(), "");

    // One HP is enough for the run to go on, so trainNum goes from 5 to 6 and tryTrainNum from 7
    // to 8.
    Bag().curhp = 1;
    Frame().ExecuteEvent();
    h->Step(2);
    EXPECT_EQ(User().trainNum, 6);
    EXPECT_EQ(User().tryTrainNum, 8);
    EXPECT_EQ(CardTitle(), "event_9");
    EXPECT_EQ(CardLines(), std::vector<std::string>{Tx("rltalk_remove_after")});
    FinishCardChat();
    ASSERT_TRUE(TapChatButton("Tid_1162"));
    EXPECT_EQ(CardTitle(), "");

    Frame().GiveUpEvent();
    h->Step(2);
    EXPECT_EQ(User().trainNum, 6);
    EXPECT_EQ(User().tryTrainNum, 9);
    EXPECT_EQ(CardLines(), std::vector<std::string>{Tx("rltalk_remove_giveup")});
}

// Unlike the street's finish, the trial's finish raises both counters even at 0 HP. The after-talk
// still needs a run that goes on, so it appears in the second call, with 1 HP.
TEST_F(FrameTest, TheTrialFinishCountsEvenWhenTheRunEnds) {
    Grid::tryTrainbag = std::make_shared<TryTrainbag>();
    ASSERT_TRUE(Grid::tryTrainbag->startTryTrain());
    auto sea = SeaCardMysticalPersonUI::GetInstance();
    // The run and the event row are set by hand because ExecuteEvent is called without ShowPanel
    // before it.
    sea->rogueLikeCardBag = Grid::tryTrainbag->rogueLikeCardBag;
    sea->rlCardEventConf = RoguelikecardeventConf::ById("event_9", true);
    sea->rogueLikeCardBag->curhp = 0;
    sea->ExecuteEvent();
    h->Step(2);
    EXPECT_EQ(Grid::tryTrainbag->trainNum, 1);
    EXPECT_EQ(Grid::tryTrainbag->tryTrainNum, 1);
    EXPECT_EQ(CardTitle(), "");
    sea->rogueLikeCardBag->curhp = 1;
    // Placeholder values, so the speaker name checked below must have been written by this second
    // call.
    Global::PortBuildPeople = {"x", "y"};
    sea->ExecuteEvent();
    h->Step(2);
    EXPECT_EQ(CardTitle(), "event_9");
    EXPECT_EQ(Global::PortBuildPeople[1], "Tid_1166");
}

// A kind with no panel must not trap the player. A reminder says the event is not open yet, no
// background is left on the stack, and confirming the reminder marks the port as done.
TEST_F(FrameTest, AKindWithoutAPanelOffersToGiveTheEventUp) {
    NewRun();
    Frame().ShowPanel(static_cast<SticalPersonEventType>(99));
    h->Step(2);
    EXPECT_EQ(Reminder(), "<<" + Tx("rlevent_1_name") + ">>事件暂未开放") << "an unknown kind reads event_1";
    EXPECT_FALSE(OnStack("CardEventA"));
    ASSERT_TRUE(TapObject(ReminderUI::GetInstance()->reminderUI->FindDeep("reminder_button_yes")));
    h->Step(2);
    EXPECT_TRUE(Done());
}

}  // namespace
