// The government, palace and fort: what each opening does for the player's standing, the way
// developing a port at the fort is asked and refused, and the investment panel.
#include <gtest/gtest.h>

#include "data/player/CharacterSkill.h"
#include "governance/authority/InvestUI.h"
#include "governance/reports/ReportDiscoverUI.h"
#include "shell/util/StringUtil.h"
#include "tests/governance/GovernanceFixture.h"

namespace {

using AuthorityTest = GovernanceTest;

const std::string kOffer = "你曾与我国为敌";  // the opening words of "Tid_1012"

// The rank trigger count is not reset between the halves: the fort raises it to 1, and the same 1
// after the government proves that a foreign opening adds nothing. The player has a debt in both
// places, but only the foreign one brings an offer.
TEST_F(AuthorityTest, AnOwnFortPromotesWithoutAnOfferAForeignGovernmentOffersAgainAfterTheReports) {
    ArriveAt("32223");  // a fort, made the player's nation's
    // Changes the owner on the live port, so the fort counts as the player's own although the
    // sample gives it to another nation.
    Here()->countryType = Standing().countryType;
    Standing().ChangeContribution(-100, Standing().countryType);
    User().exploreHonor = 20000;
    FortMainUI::InitFortPanel();
    h->Step(2);
    EXPECT_EQ(Standing().identity, Identity::Adventurer);
    EXPECT_EQ(rankTriggers, 1);
    EXPECT_FALSE(SaidPart(kOffer));
    // Recorded as event, port id and sub-event; the last part is 11 for the fort, 7 for the
    // government and 8 for the palace.
    EXPECT_EQ(stories.back(), "2:32223:11");
    CloseChats();

    ArriveAt("32222");  // a government of 31001, to which the player owes
    // Undoes the fort's promotion. The explore honour is still 20000, so staying SeaFlight here is
    // not for want of honour.
    Standing().identity = Identity::SeaFlight;
    Standing().ChangeContribution(-10, CountryType::Country_Ice);
    GovtMainUI::InitGovtPanel();
    h->Step(2);
    EXPECT_EQ(Standing().identity, Identity::SeaFlight);
    EXPECT_EQ(rankTriggers, 1);
    // A debt of 10 is offered for 500 gold.
    EXPECT_TRUE(SaidPart("若愿支付500金币")) << ::testing::PrintToString(ChatLines());
    EXPECT_EQ(stories.back(), "2:32222:7");
    // Without this, the first offer would still be among the lines and the last check would pass
    // without a second one.
    CloseChats();
    User().discovryBag.push_back(Discovry("disc_1"));
    // Reporting closes the government panel, and Back opens it again, which runs the opening steps
    // and repeats the offer.
    GovtMainUI::GetInstance()->ReportDiscovery();
    ASSERT_TRUE(ReportDiscoverUI::HasInstance());
    EXPECT_FALSE(GovtMainUI::HasInstance());
    ReportDiscoverUI::GetInstance()->Back();
    h->Step(2);
    EXPECT_TRUE(GovtMainUI::HasInstance());
    EXPECT_TRUE(SaidPart("若愿支付500金币"));
}

// Same honour and identity in both rounds; only the story hook's answer differs. When it returns
// true, neither the promotion nor the rank trigger happens.
TEST_F(AuthorityTest, APalaceWhoseStoryStartsHoldsBackTheTitleStep) {
    for (bool storyStarts : {false, true}) {
        SCOPED_TRACE(storyStarts);
        // Set again each round, because the round without a story ends as Adventurer.
        Standing().identity = Identity::SeaFlight;
        User().exploreHonor = 20000;
        rankTriggers = 0;
        // Takes the place of the fixture's hook but records in the same event:id:sub form, and
        // answers true for the palace's sub-event 8 only.
        TaskBag::checkStory = [&](const std::string& event, const std::string& id, const std::string& sub,
                                  const std::function<void()>&, CountryType, bool) {
            stories.push_back(event + ":" + id + ":" + sub);
            return storyStarts && sub == "8";
        };
        PalaceMainUI::InitPalacePanel();
        h->Step(2);
        EXPECT_EQ(Standing().identity, storyStarts ? Identity::SeaFlight : Identity::Adventurer);
        EXPECT_EQ(rankTriggers, storyStarts ? 0 : 1);
        EXPECT_EQ(stories.back(), "2:32221:8");
        // The refusal after a turned-down rank task is said by this palace's greeter.
        EXPECT_FALSE(PalaceMainUI::GetInstance()->speakerIcon.empty());
        CloseChats();
    }
}

// Early cases break several conditions at once, so the line said shows which is checked first.
// With six developed and no slots, the slot refusal wins; with slots, the line for six comes
// before the skill limit, which one developed port already reaches. Investment and nobility are
// judged only after the confirmation.
TEST_F(AuthorityTest, DevelopingAtTheFortIsAskedInItsOrder) {
    ArriveAt("32223");
    // One port is developed in the limit case, so the refusal names the skill that allows two.
    const std::string next = [] {
        auto s = User().characterSkill.GetSkillByManagerNum(2);
        return s ? LanguageUtil::get(s->name) : std::string("<none>");
    }();
    struct Case {
        const char* name;
        int developed;
        bool slots;
        NobilityRank nobility;
        bool invested;
        std::string said;  // the mate's line, after the confirmation when there is one
        bool confirm;
    };
    std::string limit = LanguageUtil::get("Tid_735");
    // Fills the placeholder as the game's line does, so the whole text can be compared.
    StringUtil::ReplaceAll(limit, "d%", next);
    // The successful case has to stay last: the checks after the loop need port 32223 to be
    // developed.
    const Case cases[] = {
        {"slotless, six developed", 6, false, NobilityRank::Baron, true, Tx("chatId_484"), false},
        {"six developed", 6, true, NobilityRank::Baron, true, Tx("Tid_710"), false},
        {"at the skill's limit", 1, true, NobilityRank::Baron, true, limit, false},
        {"a baron, never invested", 0, true, NobilityRank::Baron, false, Tx("Tid_800"), true},
        {"a knight, invested", 0, true, NobilityRank::Knight, true, Tx("Tid_799"), true},
        {"a baron, invested", 0, true, NobilityRank::Baron, true, Tx("chatId_447"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its standing from nothing. Six developed gives ids 90000 to 90005, none
        // of them this fort's, so the fort itself still counts as undeveloped.
        Standing().developedPort.clear();
        for (int i = 0; i < c.developed; ++i) Standing().developedPort.push_back("9000" + std::to_string(i));
        Standing().nobility = c.nobility;
        User().portsInvested.clear();
        if (c.invested) User().portsInvested.push_back("32223");
        FortMainUI::InitFortPanel();
        h->Step(2);
        // Lines said on opening the panel are dropped, so only the answer to ManagerPort is left
        // to check.
        CloseChats();
        FortMainUI& fort = *FortMainUI::GetInstance();
        // Marks all five building entries as -1 on the opened panel, so it has to come after
        // InitFortPanel.
        if (!c.slots) fort.portConf.builds.assign(5, "-1");
        fort.ManagerPort();
        h->Step(1);
        EXPECT_EQ(JudgeText(), c.confirm ? Tx("Tid_798") : "");
        // Calls the confirmation's callback directly, in place of a tap on the box.
        if (c.confirm) fort.FeteCallBack();
        h->Step(1);
        EXPECT_EQ(JudgeText(), "");
        EXPECT_TRUE(Said(c.said)) << ::testing::PrintToString(ChatLines());
        CloseChats();
    }
    // The last case developed it: the label says so, and giving it up asks first.
    EXPECT_TRUE(Standing().IsDeveleped("32223"));
    EXPECT_EQ(TextOf(FortMainUI::GetInstance()->fortPanelBag, "Tid_003"), Tx("Tid_797"));
    // On a developed port the same call asks about giving it up; RemoveDevelopedPort then stands
    // for the yes.
    FortMainUI::GetInstance()->ManagerPort();
    EXPECT_EQ(JudgeText(), Tx("Tid_731"));
    FortMainUI::GetInstance()->RemoveDevelopedPort();
    h->Step(1);
    EXPECT_FALSE(Standing().IsDeveleped("32223"));
    EXPECT_TRUE(Said("Tid_729"));
    EXPECT_EQ(TextOf(FortMainUI::GetInstance()->fortPanelBag, "Tid_003"), Tx("Tid_702"));
}

// ---- investment ----

class InvestTest : public GovernanceTest {
protected:
    static DecendantsBag& Bag() { return InvestUI::GetInstance()->investPanelBag; }
    void Open() {
        InvestUI::Init(Port());
        h->Step(1);
    }
};

// Money equal to the price is the lower edge that still buys, leaving exactly 0. The contribution
// comes out equal to the port's investmenthonor, so it started from 0. The second half gives the
// same money again to show that the earlier investment, not the purse, causes the refusal.
TEST_F(InvestTest, ExactMoneyInvestsOnceAndTheClampHolds) {
    const int32_t price = Port()->portConf.investment;
    ASSERT_GT(price, 0);
    User().money = price;
    Open();
    EXPECT_EQ(TextOf(Bag(), "investTxt"), Tx("chatId_39"));
    InvestUI::GetInstance()->Invest();
    h->Step(1);
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(User().portsInvested, std::vector<std::string>{"32221"});
    EXPECT_EQ(Here()->portState, PortState::Boom);
    EXPECT_EQ(Standing().GetContribution(Standing().countryType), Port()->portConf.investmenthonor);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("investUI"));
    EXPECT_TRUE(Said("elsetalk_else_5_1"));
    EXPECT_EQ(investCounts, 0);  // no rank task held
    CloseChats();

    // Once invested: refused, nothing taken.
    User().money = price;
    Open();
    EXPECT_FALSE(Enabled(Bag(), "investBtn"));
    EXPECT_EQ(TextOf(Bag(), "investTxt"), Tx("chatId_38"));
    // Called past the disabled button: the method refuses by itself and leaves the money alone.
    InvestUI::GetInstance()->Invest();
    EXPECT_EQ(Reminder(), Tx("chatId_38"));
    EXPECT_EQ(User().money, price);
}

// 199000 + 5000 would be 204000, and the result is held at 200000. The held rank task makes the
// counter move, unlike in the test before.
TEST_F(InvestTest, TheContributionStopsAt200000AndTheRankTaskCountsOnce) {
    User().task.ranktask = std::make_shared<RankTask>("1");
    User().money = 1000000;
    // Written straight into the map so the start is exactly 1000 below the limit.
    Standing().allContribution[Rank::Key(Standing().countryType)] = 199000;
    Port()->portConf.investmenthonor = 5000;
    Open();
    InvestUI::GetInstance()->Invest();
    EXPECT_EQ(Standing().GetContribution(Standing().countryType), 200000);
    EXPECT_EQ(investCounts, 1);
}

// One coin short is refused and leaves the panel open, whereas a successful investment closes it.
// The port's state and its owner are then varied one at a time; of the three states, only Peace
// leaves the button enabled.
TEST_F(InvestTest, ShortMoneyBoomConfusionAndForeignPortsAreRefused) {
    User().money = Port()->portConf.investment - 1;
    Open();
    InvestUI::GetInstance()->Invest();
    EXPECT_EQ(Reminder(), Tx("Tid_648"));
    EXPECT_EQ(User().money, Port()->portConf.investment - 1);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("investUI"));
    InvestUI::GetInstance()->Cancel();

    for (auto [state, text] : {std::pair{PortState::Boom, "cmsg_portstate_2"}, {PortState::Confusion, "cmsg_portstate_1"},
                               {PortState::Peace, "cmsg_portstate_3"}}) {
        SCOPED_TRACE(text);
        Here()->portState = state;
        Open();
        EXPECT_EQ(TextOf(Bag(), "canInvest"), Tx(text));
        EXPECT_EQ(Enabled(Bag(), "investBtn"), state == PortState::Peace);
        InvestUI::GetInstance()->Cancel();
    }

    // A port of another nation has the button disabled and names its owner.
    ArriveAt("32222");
    Open();
    EXPECT_EQ(TextOf(Bag(), "canInvest"), Tx("Tid_358"));
    EXPECT_FALSE(Enabled(Bag(), "investBtn"));
    EXPECT_EQ(TextOf(Bag(), "investTxt"), Tx("Tid_invest_hint"));  // the resource's own line
    EXPECT_EQ(TextOf(Bag(), "countryTxt"), Rank::GetCountryName(CountryType::Country_Ice));
}

// The six figures are the same for both players; only the highlight moves. For PengLai the index 4
// gives 5, so itemNum5 with 1500 is green and the rest grey. Without a nation the index is -1,
// which gives 0 and matches no row, so all six are grey.
TEST_F(InvestTest, TheOwnNationsReturnIsGreenAndANationlessPlayerHasNone) {
    const eng::Color green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    for (CountryType nation : {CountryType::Country_PengLai, CountryType::Country_None}) {
        SCOPED_TRACE(Nation(nation));
        Standing().countryType = nation;
        Open();
        const int own = Rank::GetCountryIndex(nation) + 1;  // 5 for PengLai, 0 for none
        const char* counts[] = {"10", "10", "5", "5", "1500", "2"};  // 32221's "repay"
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(TextOf(Bag(), "itemNum" + std::to_string(k)), counts[k - 1]) << k;
            EXPECT_EQ(ColorOf(Bag(), "itemNum" + std::to_string(k)), k == own ? green : grey) << k;
        }
        // Closes the panel so the next nation is read from a freshly opened one.
        InvestUI::GetInstance()->Cancel();
    }
}

}  // namespace
