// The street of plots: who stands on it by month, the carriage's answers in their order, developing
// and giving up, the plots' taps and visuals, the remote view and the bubble rotation.
#include <set>

#include "data/rows/world/PortConf.h"
#include "port/street/GovtOfficialUI.h"
#include "port/street/PortBuildingControl.h"
#include "port/street/StreetTexts.h"
#include "shell/util/StringUtil.h"
#include "tests/port/StreetFixture.h"

namespace {

using StreetPlotsTest = StreetTest;

// Exercises the street of plots through its panel: the NPCs, the carriage's talk, the plots, the
// totals and the bubbles. Opening the street reads the month, the port's flags and its buildList,
// so tests set these first; changes made while it is open show after Refresh. RemoveBtn starts the
// carriage's talk, whose line has to be finished before yes or no is tapped, and the chat is
// closed before the next case. Developing and giving up both end in the user's developedPort list,
// which the carriage consults again on the next talk.
TEST_F(StreetPlotsTest, TheTraderNpcsStandByMonthAndFlag) {
    struct Case {
        int month;
        bool thief, drummer;
    };
    for (const Case& c : {Case{3, false, true}, Case{6, false, true}, Case{1, true, false}, Case{8, true, false},
                          Case{4, false, false}, Case{11, false, false}}) {
        SCOPED_TRACE(c.month);
        User().timer.month = c.month;
        OpenStreet();
        EXPECT_EQ(Street().Npc("Thief") != nullptr, c.thief);
        EXPECT_EQ(Street().Npc("Drummer") != nullptr, c.drummer);
        EXPECT_TRUE(Street().Npc("Carriage"));
        EXPECT_TRUE(Street().Npc("Fishing")) << "32221 sells fish_5";
        EXPECT_FALSE(Street().Npc("Mystical")) << "no card-run NPC at 32221";
        // The street is closed so that the next month opens a new one, as the NPCs are placed when
        // it opens.
        Street().BackBtnFun();
        h->Step(1);
    }
    // A thief who sold here stays away; so does a fishing uncle who bought.
    User().timer.month = 1;
    // Month 1 brought the thief in the loop above, so his absence now comes from this flag and not
    // from the calendar.
    Here()->IsBuyByThief = true;
    Here()->IsSellByUncle = true;
    OpenStreet();
    EXPECT_FALSE(Street().Npc("Thief"));
    EXPECT_FALSE(Street().Npc("Fishing"));
}

TEST_F(StreetPlotsTest, TheCarriageAnswersInItsOrder) {
    OpenStreet();
    struct Case {
        const char* name;
        std::vector<std::string> builds;
        int developed;  // ports developed before, other than this one
        bool thisOne;
        std::string line;
    };
    // "-1" is a lot that cannot be developed and "-0" a hidden one that can. A single "-0" among
    // five entries is enough for the offer.
    const std::vector<std::string> none(5, "-1"), oneHidden{"-0", "-1", "-1", "-1", "-1"};
    // The expected line names the skill that raises the limit. If the user's skills lack it, the
    // placeholder becomes empty.
    const std::string limit = [] {
        std::string l = LanguageUtil::get("Tid_735");
        auto skill = User().characterSkill.GetSkillByManagerNum(2);
        StringUtil::ReplaceAll(l, "d%", skill ? LanguageUtil::get(skill->name) : "");
        return l;
    }();
    // The cases fix the order of the answers. Six developed ports do not hide the missing plot, so
    // plots are checked first; and the last case also has six but gets the give-up offer, so being
    // developed comes before the count.
    const Case cases[] = {
        {"no plot at all", none, 0, false, Tx("chatId_484")},
        {"no plot, even with six", none, 6, false, Tx("chatId_484")},
        {"one hidden plot can be developed", oneHidden, 0, false, Tx("Tid_1059")},
        {"six developed", {"0"}, 6, false, Tx("Tid_710")},
        {"the skill limit", {"0"}, 1, false, limit},
        {"developed: the give-up offer", {"0"}, 6, true, Tx("Tid_1060")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Street().portConf.builds = c.builds;
        User().rank.developedPort.clear();
        for (int i = 0; i < c.developed; ++i) User().rank.developedPort.push_back("other_" + std::to_string(i));
        // The last filler is replaced, not one added, so the list stays at six: five others and
        // this port. A case with thisOne set needs developed to be at least 1, since back() on an
        // empty vector is undefined.
        if (c.thisOne) User().rank.developedPort.back() = "32221";
        Street().RemoveBtn();
        h->Step(1);
        EXPECT_EQ(StreetLines(), std::vector<std::string>{c.line});
        CloseStreetChat();
    }
}

TEST_F(StreetPlotsTest, DevelopingNeedsBaronAndTheInvestment) {
    OpenStreet();
    struct Case {
        NobilityRank nobility;
        bool invested;
        const char* line;
        int developed;
    };
    // A Knight who invested is refused for his rank and a Baron who did not for the investment.
    // Only the last case develops the port, so it must stay last: the others need the port
    // undeveloped.
    for (const Case& c : {Case{NobilityRank::Knight, true, "Tid_799", 0}, Case{NobilityRank::Baron, false, "Tid_800", 0},
                          Case{NobilityRank::Baron, true, "chatId_447", 1}}) {
        SCOPED_TRACE(c.line);
        User().rank.nobility = c.nobility;
        User().portsInvested.clear();
        if (c.invested) User().portsInvested.push_back("32221");
        Street().RemoveBtn();
        h->Step(1);
        // Even a Knight gets the offer. Rank and investment are checked only after the yes.
        ASSERT_TRUE(StreetSaid("Tid_1059"));
        FinishStreetLine();
        ASSERT_TRUE(TapYes());
        h->Step(2);
        EXPECT_TRUE(StreetSaid(c.line));
        EXPECT_EQ(User().rank.GetDevelopedPortCount(), c.developed);
        CloseStreetChat();
    }
    EXPECT_EQ(User().rank.developedPort, std::vector<std::string>{"32221"});
    // No at the offer only closes the chat.
    Street().RemoveBtn();
    h->Step(1);
    FinishStreetLine();
    ASSERT_TRUE(TapNo());
    h->Step(2);
    EXPECT_FALSE(PanelOpen("marketNPC3"));
    // The port was developed by the loop, so this was the offer to give it up, and a no has to
    // leave it in the list.
    EXPECT_TRUE(User().rank.IsDeveleped("32221"));
}

TEST_F(StreetPlotsTest, PlotsOfAnUndevelopedPortOpenNothingAndShowTheirLooks) {
    OpenStreet();
    ASSERT_TRUE(h->Tap(Part("Button0")->path()));
    h->Step(1);
    EXPECT_TRUE(Said("Tid_762"));
    EXPECT_FALSE(PanelOpen("chooseBiulding"));
    EXPECT_FALSE(PanelOpen("LevelUpBuildingUI"));
    CloseMate();
    // Looks: "0" an empty plot, "1091" a ruin, "-1" and "-0" the lots, their buttons off.
    auto looks = [] {
        std::vector<std::string> out;
        // The list runs from plot 4 down to plot 0, so plot p is at index 4 - p: looks()[2] is
        // plot 2 and looks().back() is plot 0.
        for (auto& v : Street().PortBuildList) out.push_back(v ? UIManager::PanelName(v.get()) : "dead");
        return out;
    };
    EXPECT_EQ(looks(), (std::vector<std::string>{"PortBuildingicon1", "PortBuildingicon1", "PortBuilding1000",
                                                 "PortBuilding1110", "PortBuilding1000"}))
        << "plots 4 down to 0";
    for (int i : {3, 4}) EXPECT_FALSE(Part("Button" + std::to_string(i))->GetComponent<eng::Button>()->interactable) << i;
    for (int i : {0, 1, 2}) EXPECT_TRUE(Part("Button" + std::to_string(i))->GetComponent<eng::Button>()->interactable) << i;
    // A built plot shows its building; "1051" either of its two looks; a building the table lacks
    // leaves the plot's lot, its button off, and the save keeps the id.
    Here()->buildList["0"] = PortBuild("1051");
    Here()->buildList["2"] = PortBuild("gone_1");
    std::set<std::string> seen;
    // The look is picked anew at each Refresh. If both are equally likely, 24 rounds miss one of
    // them about once in eight million runs.
    for (int i = 0; i < 24; ++i) {
        Street().Refresh();
        seen.insert(looks().back());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"PortBuilding1051", "PortBuilding1052"}));
    EXPECT_EQ(looks()[2], "PortBuildingicon2");
    EXPECT_FALSE(Part("Button2")->GetComponent<eng::Button>()->interactable);
    EXPECT_EQ(Here()->buildList["2"].id, "gone_1");
}

TEST_F(StreetPlotsTest, AFewPlotsReadAsNoPlotsAndTooManyAsTheFirstFive) {
    OpenStreet();
    // An index past the list reads as "-1", the same as a lot that cannot be developed, and
    // nothing is read beyond the end. With one entry left, plot 3 gives the same answer.
    EXPECT_EQ(Street().PlotEntry(7), "-1");
    Street().portConf.builds = {"0"};
    EXPECT_EQ(Street().PlotEntry(3), "-1");
    PortConf conf;
    EXPECT_FALSE(PortBuildingUI::IsCanManage(conf));
    conf.builds = {"-1", "-0"};
    // A hidden lot is enough to make the port manageable; a conf without builds is not.
    EXPECT_TRUE(PortBuildingUI::IsCanManage(conf));
}

TEST_F(StreetPlotsTest, ARemoteViewShowsOnlyTheStreetAndItsInertPlots) {
    // Plots of an undeveloped port open no panel anyway. With the port developed, their silence
    // below comes from the remote view.
    Develop();
    Street();  // the list opens it from elsewhere: no port main screen below
    PortBuildingUI::PortBuildPanel(Here(), false);
    h->Step(2);
    for (const char* n : {"Carriage", "Little cai", "Table", "Thief", "Drummer", "Fishing"}) EXPECT_FALSE(Street().Npc(n)) << n;
    EXPECT_TRUE(Street().Npc("Street"));
    EXPECT_TRUE(Street().Npc("Sailboat"));
    EXPECT_FALSE(Shown(Part("GirlBtn")));
    EXPECT_FALSE(PanelOpen("role"));
    ASSERT_TRUE(h->Tap(Part("Button0")->path()));
    h->Step(1);
    EXPECT_FALSE(PanelOpen("chooseBiulding")) << "the plots do nothing";
    EXPECT_TRUE(stories.empty()) << "no story hook from afar";
    // Closing leaves what was below it.
    Street().BackBtnFun();
    h->Step(1);
    // The street consists of several panels, and its back button has to take all of them away
    // together.
    EXPECT_FALSE(PanelOpen("PortBuilding1100"));
    EXPECT_FALSE(PanelOpen("Street"));
    EXPECT_FALSE(PanelOpen("BuildProduct"));
}

TEST_F(StreetPlotsTest, BubblesTurnThroughTheLivingNpcs) {
    OpenStreet();
    // The street owns the control, so this pointer is good only while the street stays open.
    PortBuildingControl* control = Street().portBuilding.get();
    ASSERT_TRUE(control);
    EXPECT_GE(control->index, 0);
    EXPECT_LE(control->index, 6);
    auto bubbleOn = [](eng::GameObject* npc) {
        eng::GameObject* b = npc ? npc->FindDeep("Street_Dialogue") : nullptr;
        return b && b->activeSelf();
    };
    // Every NPC but the last gone: its bubble shows on every tick.
    auto& list = Street().Npclists;
    ASSERT_GE(list.size(), 2u);
    eng::GameObject* last = list.back().get();
    // The entries are set to null and not erased, so the list keeps its length and the rotation
    // has to step over the dead ones.
    for (size_t i = 0; i + 1 < list.size(); ++i) list[i] = nullptr;
    for (int tick = 0; tick < 3; ++tick) {
        control->ChangeTalk();
        EXPECT_TRUE(bubbleOn(last)) << tick;
    }
    // None alive: the timer runs and shows nothing.
    list.back() = nullptr;
    const int index = control->index;
    control->ChangeTalk();
    // With nobody alive the search has to give up after going round and leave the index alone. A
    // search that only stopped at a living NPC would hang here.
    EXPECT_EQ(control->index, index);
    // The timer keeps running while game time is paused.
    list.clear();
    // The list now has one entry while the index may still point further along, so the rotation
    // has to bring it back into range.
    list.emplace_back(Street().Npc("Carriage"));
    TimePause::Add();
    // Long enough for at least one tick of the bubble timer, which must not depend on the paused
    // game time.
    h->Wait(4.5f);
    EXPECT_TRUE(bubbleOn(Street().Npc("Carriage")));
    // The pause is static and would outlive this test.
    TimePause::Clear();
}

TEST_F(StreetPlotsTest, GivingUpRefundsPublicBuildingsAndKeepsAncestorOnes) {
    Develop();
    Here()->buildList["0"] = PortBuild("1001");
    Here()->buildList["1"] = PortBuild("1091");
    // Emptied so that the amounts held at the end are the refund alone.
    User().materialBag.clear();
    OpenStreet();
    Street().RemoveBtn();
    h->Step(1);
    ASSERT_TRUE(StreetSaid("Tid_1060"));
    FinishStreetLine();
    ASSERT_TRUE(TapYes());
    h->Step(2);
    EXPECT_TRUE(StreetSaid("Tid_729"));
    EXPECT_FALSE(User().rank.IsDeveleped("32221"));
    EXPECT_EQ(Here()->buildList.count("0"), 0u);
    // The ancestor building stays in the save although the port is no longer developed. The public
    // one is erased, not left behind as an empty entry.
    EXPECT_EQ(Here()->buildList["1"].id, "1091");
    EXPECT_EQ(Held("6001"), 4) << "40 % of 10";
    EXPECT_EQ(Held("6002"), 2) << "40 % of 5";
}

TEST_F(StreetPlotsTest, TheProductPanelAndTheTotalsShowTheNet) {
    Develop();
    Here()->buildList["0"] = PortBuild("1011");  // 20 stone for 5 energy
    Here()->buildList["2"] = PortBuild("1001");  // 20 energy
    Here()->buildList["1"] = PortBuild("1091");  // ancestor: no product block, 5 energy
    OpenStreet();
    auto product = [](const std::string& n) { return UIHelper::Get(Street().BuildProductBag, n); };
    EXPECT_TRUE(Shown(product("BuildProduct0")));
    EXPECT_FALSE(Shown(product("BuildProduct1")));
    EXPECT_TRUE(Shown(product("BuildProduct2")));
    // The part names end in plot and row: row 0 is what the building makes and row 1 what it uses.
    // Plot 0 makes 20 and uses 5.
    EXPECT_EQ(TextOf(product("Buttonnum_0_0")), "+20");
    EXPECT_EQ(TextOf(product("Buttonnum_0_1")), "-5");
    EXPECT_EQ(TextOf(product("Buttonname_0_1")), StreetTexts::ItemName("6801"));
    EXPECT_FALSE(Shown(product("Buttonnum_2_1"))) << "no consumption row";
    // 6801: +20 - 5 - 5 = +10; 6802: +20; 6805: nothing.
    EXPECT_EQ(TextOf(Part("ProductNum0_1")), "+10");
    EXPECT_EQ(TextOf(Part("ProductNum1_1")), "+20");
    EXPECT_EQ(TextOf(Part("ProductNum2_1")), "");
    EXPECT_EQ(TextOf(Part("ProductName5")), Tx("Tid_200") + ":");
    // Without plot 2 nothing makes 6801, while the other two buildings still use 5 each: 0 - 5 - 5
    // = -10, shown in red.
    Here()->buildList.erase("2");
    Street().Refresh();
    eng::Text* net = Part("ProductNum0_1")->GetComponent<eng::Text>();
    EXPECT_EQ(net->text(), "-10");
    EXPECT_EQ(net->color, Global::InsufficentRed);
}

TEST_F(StreetPlotsTest, OneMorePortWhileBelowTheLimitOrForADevelopedOne) {
    User().rank.developedPort = {"32222"};
    // True means that the port is already developed or that there is room for one more. The limit
    // is 1 here and 32222 fills it, so 32221 is refused; with an empty list 32221 passes although
    // it is not developed.
    EXPECT_FALSE(GovtOfficialUI::checkIsDeveleped("32221")) << "one port without skills";
    EXPECT_TRUE(GovtOfficialUI::checkIsDeveleped("32222"));
    User().rank.developedPort.clear();
    EXPECT_TRUE(GovtOfficialUI::checkIsDeveleped("32221"));
}

}  // namespace
