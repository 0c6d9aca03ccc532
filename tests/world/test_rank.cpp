// The nation standing on the sample world: titles, promotion with its awards, donation, nation
// change and arrests.
#include <gtest/gtest.h>

#include <set>

#include "shell/chat/NpcChatUI.h"
#include "story/RankTask.h"
#include "tests/world/EconomyFixture.h"
#include "world/nation/Country.h"
#include "world/nation/Titles.h"

namespace {

// Drives the player's standing with the nations by setting fields of User().rank, calling a method
// and reading back both the rank and what the player sees. Promotion and donation do not finish
// within the call: they queue an NPC line, which PlayQueued lets open and OpenLine reads.
// ReadChats then closes the line, or Tap answers it. Awards and payments come only with the closed
// line or the answer, and the pause level has to be back at 0 afterwards.
class RankTest : public EconomyTest {
protected:
    static Rank& R() { return User().rank; }
    static void Honour(int32_t battle, int32_t explore) {
        User().battleHonor = battle;
        User().exploreHonor = explore;
    }
    // The lines of the open NPC box, without reading it to its end.
    static std::string OpenLine() {
        // Without an open box or its data this gives an empty string, so a comparison fails with
        // readable text instead of following a null pointer. The message list itself must not be
        // empty, since front() needs an element.
        if (!NpcChatUI::HasInstance() || !NpcChatUI::GetInstance()->npcChatData) return "";
        return NpcChatUI::GetInstance()->npcChatData->messageList.front();
    }
    void PlayQueued() {
        h->Step(2);
    }
    void Tap(const char* button) {
        std::string why;
        // A failed ASSERT leaves only this helper and not the test that called it, so the test's
        // later checks still run.
        ASSERT_TRUE(h->Tap(std::string("UI/NpcChat(Clone)/yesornotalk/") + button, &why)) << why;
    }
};

TEST_F(RankTest, NobleTitleTests) {
    // Exactly the title below: for a Knight only a Sergeant qualifies.
    for (auto [held, meets] : {std::pair{NobilityRank::Sergeant, true}, {NobilityRank::None, false},
                               {NobilityRank::Baron, false}, {NobilityRank::Knight, false}}) {
        R().nobility = held;
        EXPECT_EQ(R().JudgeNobilityRankMeet(NobilityRank::Knight), meets) << Titles::EnumName(held);
    }
    // None stands directly below Sergeant, so having no title at all is what qualifies for the
    // first step.
    R().nobility = NobilityRank::None;
    EXPECT_TRUE(R().JudgeNobilityRankMeet(NobilityRank::Sergeant));
    // Name numbers fall as titles rise: 673 (Baron) is held from Baron upward.
    for (auto [held, gets] : {std::pair{NobilityRank::Knight, false}, {NobilityRank::Baron, true}, {NobilityRank::Duke, true}}) {
        R().nobility = held;
        EXPECT_EQ(R().JudgeNobilityRankGet(673), gets) << Titles::EnumName(held);
    }
    // None has no place in the list and gives -1, so the result needs a test before it is used as
    // an index.
    EXPECT_EQ(Rank::GetNobilityIndex(NobilityRank::None), -1);
    EXPECT_EQ(Rank::GetNobilityIndex(NobilityRank::SeaKing), 8);
    EXPECT_EQ(Rank::GetNobilityRankName(NobilityRank::None), Text("Tid_676"));
    EXPECT_EQ(Rank::GetIdentityName(Identity::Captain), Text("Tid_681"));
    EXPECT_EQ(Titles::ByName(IdentityName::Captain)->identity, Identity::Captain);
}

TEST_F(RankTest, NationIndexesAndNames) {
    for (auto [c, k] : {std::pair{CountryType::Country_None, -1}, {CountryType::Country_Ice, 0}, {CountryType::Country_Peace, 1},
                        {CountryType::Country_God, 2}, {CountryType::Country_Free, 3}, {CountryType::Country_PengLai, 4},
                        {CountryType::Country_NewCountry, 5}})
        EXPECT_EQ(Rank::GetCountryIndex(c), k);
    EXPECT_EQ(Rank::GetCountryName("0"), Text("chatId_375"));
    EXPECT_EQ(Rank::GetCountryName("31001"), Text("Tid_country_31001"));
    // No name is found for this number, so the number itself comes back as text.
    EXPECT_EQ(Rank::GetCountryName(static_cast<CountryType>(31999)), "31999");
    // Two records of one nation are equal whatever they hold.
    Country a(CountryType::Country_Ice), b("31001"), c(CountryType::Country_God);
    // One record was built from the enum and the other from the text 31001; with the row dropped
    // from one they still match, so Equals does not rest on countryConf.
    b.countryConf.reset();
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    EXPECT_EQ(a.GetName(), Text("Tid_country_31001"));
    // Never the own nation, nor None or the new one.
    std::set<CountryType> drawn;
    // The draw is random, so the results are gathered in a set. If the four nations are equally
    // likely, the chance that a given one stays out of sixty draws is about 3 in 100 million.
    for (int i = 0; i < 60; ++i) drawn.insert(Rank::GetRandomCountryExceptMe());
    EXPECT_EQ(drawn, (std::set<CountryType>{CountryType::Country_Ice, CountryType::Country_Peace, CountryType::Country_God,
                                             CountryType::Country_Free}));
}

TEST_F(RankTest, HonourThresholds) {
    // The two honours are added: 14999 + 0 falls one short of the bar, while 10000 + 5000 reaches
    // 15000 though neither part does alone.
    Honour(14999, 0);
    EXPECT_FALSE(R().CanUpdateIdentity());
    Honour(10000, 5000);
    EXPECT_TRUE(R().CanUpdateIdentity());
    R().UpdateIdentity(Official());
    EXPECT_EQ(R().identity, Identity::Adventurer);
    // The same honour is now measured against the next title and falls short; the next test
    // reaches Ensign with 45000.
    EXPECT_FALSE(R().CanUpdateIdentity());
    EXPECT_TRUE(R().JudgeIdentityMeet(Identity::Adventurer));
    EXPECT_FALSE(R().IsGreaterIdentity(Identity::Ensign));
}

TEST_F(RankTest, PromotionOverTwoTitlesPaysBothAwardsWhenTheLineCloses) {
    Honour(30000, 15000);
    R().UpdateIdentity(Official());
    EXPECT_EQ(R().identity, Identity::Ensign);
    // identity has already moved, but source still names the title held before. The awards between
    // the two are owed until the line closes, when source catches up with identity.
    EXPECT_EQ(R().source, Identity::SeaFlight);
    PlayQueued();
    std::string line = Text("chatId_199");
    // Only the name of the title reached is filled in, so one line covers both promotions.
    line.replace(line.find("{name}"), 6, Text("Tid_679"));
    EXPECT_EQ(OpenLine(), line);
    EXPECT_EQ(User().money, 0) << "nothing before the line closes";
    ReadChats();
    EXPECT_EQ(User().money, 7000);  // Adventurer 2000 and Ensign 5000
    EXPECT_EQ(User().GetMaterialNum("6001"), 10);
    EXPECT_EQ(User().GetMaterialNum("6002"), 10);
    EXPECT_EQ(R().source, Identity::Ensign);
    auto toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front().second, Text("Tid_679"));
    EXPECT_EQ(TimePause::GetCount(), 0) << "the line's pause level went back";
    // Nothing more to reach: no second line.
    R().UpdateIdentity(Official());
    PlayQueued();
    EXPECT_TRUE(Grid::role->npcChatDataList.empty());
}

TEST_F(RankTest, ABrokenAwardRowPaysNothing) {
    BootEdited({{"Identity", [](Json& t) { t["679"]["award"] = "6093,lots"; }}});
    NewStanding();
    Honour(45000, 0);
    R().UpdateIdentity(Official());
    ReadChats();
    // The title still changes; the unreadable count in one row withholds only the awards, and it
    // does so for the whole jump.
    EXPECT_EQ(R().identity, Identity::Ensign);
    EXPECT_EQ(User().money, 0) << "not even the Adventurer's award";
    EXPECT_EQ(R().GetSalary(), 1000);
}

TEST_F(RankTest, GiftsOfTheNobleTitlesPassed) {
    auto gifts = Rank::GetAllGiftOfNobility(NobilityRank::None, NobilityRank::Baron);
    ASSERT_TRUE(gifts);
    EXPECT_EQ(*gifts, (Rank::ItemMap{{"6780", 450}, {"6093", 1300}, {"6001", 10}}));
    // The starting title is left out and the final one counted. Taking this map from the one above
    // leaves 250 of 6780, 500 of 6093 and 10 of 6001 for the titles up to Knight.
    auto one = Rank::GetAllGiftOfNobility(NobilityRank::Knight, NobilityRank::Baron);
    EXPECT_EQ(*one, (Rank::ItemMap{{"6780", 200}, {"6093", 800}}));
    // This is the span paid in the promotion test, where the 7000 of 6093 arrived as User().money.
    auto gift = Rank::GetAllGift(Identity::SeaFlight, Identity::Ensign);
    EXPECT_EQ(*gift, (Rank::ItemMap{{"6093", 7000}, {"6001", 10}, {"6002", 10}}));
}

TEST_F(RankTest, DonationAsksFiftyTimesTheHostility) {
    // The price is 120 x 50 = 6000, and paying it brings the contribution to exactly 0.
    R().ChangeContribution(-120, CountryType::Country_Ice);
    R().Donation(Official(), CountryType::Country_Ice);
    PlayQueued();
    std::string asked = Text("Tid_1012");
    asked.replace(asked.find("{%a}"), 4, "6000");
    EXPECT_EQ(OpenLine(), asked);
    // The box is moved on twice without an answer and must not close, or the buttons tapped below
    // would be gone.
    NpcChatUI::GetInstance()->Next();
    NpcChatUI::GetInstance()->Next();
    ASSERT_TRUE(UIManager::GetSpecifiedUI("NpcChat")) << "the box stays for the answer";

    // Short of money: the message box, and the offer stays open.
    User().money = 5999;
    Tap("YesBtn");
    EXPECT_TRUE(ReminderUI::GetInstance()->reminderUI);
    EXPECT_EQ(User().money, 5999);
    EXPECT_EQ(R().GetContribution(CountryType::Country_Ice), -120);
    ReminderUI::GetInstance()->DestroyReminderUI();

    User().money = 10000;
    Tap("YesBtn");
    EXPECT_EQ(User().money, 4000);
    EXPECT_EQ(R().GetContribution(CountryType::Country_Ice), 0);
    PlayQueued();
    EXPECT_EQ(OpenLine(), Text("Tid_1011"));
    ReadChats();
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(RankTest, RefusedOrNeedlessDonationChangesNothing) {
    R().Donation(Official(), CountryType::Country_Ice);  // contribution 0
    PlayQueued();
    EXPECT_FALSE(UIManager::GetSpecifiedUI("NpcChat"));

    R().ChangeContribution(-10, CountryType::Country_God);
    // The price is 10 x 50 = 500, which this covers, so only the refusal can be what keeps the
    // money.
    User().money = 10000;
    R().Donation(Official(), CountryType::Country_God);
    PlayQueued();
    NpcChatUI::GetInstance()->Next();
    NpcChatUI::GetInstance()->Next();
    Tap("NoBtn");
    PlayQueued();
    EXPECT_EQ(OpenLine(), Text("Tid_1019"));
    ReadChats();
    EXPECT_EQ(User().money, 10000);
    EXPECT_EQ(R().GetContribution(CountryType::Country_God), -10);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(RankTest, DeepHostilityCostsMoreThanThirtyTwoBits) {
    // 50000000 x 50 is 2500000000, above the int32_t limit of 2147483647, so the price has to be
    // computed in a wider type before it goes into the line.
    R().allContribution[Rank::Key(CountryType::Country_Free)] = -50000000;
    R().Donation(Official(), CountryType::Country_Free);
    PlayQueued();
    EXPECT_NE(OpenLine().find("2500000000"), std::string::npos) << OpenLine();
}

TEST_F(RankTest, ChangingNationKeepsOtherStandingAndArrests) {
    R().allContribution[Rank::Key(CountryType::Country_PengLai)] = 900;
    R().allContribution[Rank::Key(CountryType::Country_Ice)] = -40;
    R().allContribution[Rank::Key(CountryType::Country_God)] = 300;
    // The fields that the change must clear are given values first; otherwise the checks after
    // ChangeCountry would pass on untouched defaults.
    R().nobility = NobilityRank::Baron;
    R().allOccupyPort = 3;
    R().ChangeArrestNumber(25);
    User().portsInvested = {"32221"};
    User().task.ranktask = std::make_shared<RankTask>("ranktask_1");
    R().ChangeCountry(CountryType::Country_God);
    EXPECT_EQ(R().countryType, CountryType::Country_God);
    // Only the standing with the nation left behind is wiped: its 900 goes, while the 300 already
    // held with the new nation carries over.
    EXPECT_EQ(R().GetContribution(CountryType::Country_PengLai), 0);
    EXPECT_EQ(R().GetContribution(CountryType::Country_Ice), -40);
    EXPECT_EQ(R().GetContribution(CountryType::Country_God), 300);
    EXPECT_EQ(R().arrestNumber, 25);
    EXPECT_EQ(R().nobility, NobilityRank::None);
    EXPECT_EQ(R().allOccupyPort, 0);
    EXPECT_TRUE(User().portsInvested.empty());
    EXPECT_FALSE(User().task.ranktask);
}

TEST_F(RankTest, ArrestNumberSaturatesWithItsToast) {
    // One below the top of int32_t, so adding 5 has to stop at the limit; plain signed addition
    // would overflow, which is undefined in C++.
    R().arrestNumber = INT32_MAX - 1;
    R().ChangeArrestNumber(5);
    EXPECT_EQ(R().arrestNumber, INT32_MAX);
    // Reaching the limit does not swallow the message, and the change still shows exactly one
    // toast.
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].first, Text("Tid_872"));
}

}  // namespace
