// The officer panel: a drink, an invitation, a duel offer, and what the sailor says.
#include "governance/pub/RecruitCrewManager.h"
#include "tests/governance/PubFixture.h"

namespace {
// The home pub offers 6001 (honour 0 needed) then 1170 (50 needed, a duel from 30).
constexpr int k6001 = 0, k1170 = 1;
}  // namespace

// Plays the officer panel of the home pub through its buttons, with random draws forced where an
// outcome depends on them. Talk brings one of the two sailors on offer to the panel, and the tests
// then set money, honour, prestige or roster and press to treat or invite. The offered list, the
// chosen index and the prestige are static in PubManager, so a test can arrange a won sailor
// without playing for him.
class OfficerTest : public PubTest {
protected:
    void Talk(int index) {
        NewGameInPort();
        User().exploreHonor = 0;  // a new game starts with 50
        User().battleHonor = 0;
        OpenPub();
        // The index passed in is a position in this list, and prestige is read by the same
        // position, so the order is checked before it is used.
        ASSERT_EQ(PubManager::sailorsFree, (std::vector<std::string>{"6001", "1170"}));
        PubManager::sailorChoose = index;
        PubManager::ChooseSailorToTalk();
        h->Step(1);
        // A failed ASSERT returns from Talk only; the calling test would carry on.
        ASSERT_TRUE(RecruitCrewUI::GetInstance()->PreRecruitCrew);
    }
    RecruitCrewManager& Manager() { return RecruitCrewUI::GetInstance()->recruitCrewManager; }
};

TEST_F(OfficerTest, ExactlyTheDrinkPriceBuysADrinkAndAWonSailorPaysAgain) {
    Talk(k6001);
    User().money = 100;
    // The forced 0 makes the drink win him, which shows below as a prestige of 1.
    MathUtil::ForceDraws({0});  // the one-in-four
    Click(Officer("Button_1"));
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(PubManager::prestige[k6001], 1);
    EXPECT_NE(TextOf(Officer("Text_4")), Tx("Tid_802"));
    Click(Officer("Button_1"));  // no money left: refused before anything is drawn
    EXPECT_EQ(BoxText(), Tx("Tid_648"));
    CloseBox();
    // 250 less the price of 100 leaves 150: a sailor already won is charged again, but his
    // prestige stays at 1.
    User().money = 250;
    Click(Officer("Button_1"));
    EXPECT_EQ(User().money, 150);
    EXPECT_EQ(PubManager::prestige[k6001], 1);
}

TEST_F(OfficerTest, AFullRosterRefusesBeforeAnythingElse) {
    Talk(k6001);
    // He counts as won, so the full roster is what the refusal is about.
    PubManager::prestige[k6001] = 1;
    while (static_cast<int>(User().sailorBag.size()) < User().GetMaxSeaMan()) User().AddSailor("1170");
    Click(Officer("Button_2"));
    h->Step(1);
    EXPECT_TRUE(Said("chatId_225"));
    EXPECT_FALSE(User().GetSailorById("6001"));
}

TEST_F(OfficerTest, HonourAtTheNeedRecruitsAndBelowTheDuelLineNothingIsDrawn) {
    Talk(k1170);
    PubManager::prestige[k1170] = 1;
    FillDeck(10);
    User().ChangeBattleHonor(29, true);  // below 1170's minpop 30
    MathUtil::ForceDraws({0, 0, 0});     // talk, line, and a duel draw if one were made
    Click(Officer("Button_2"));
    h->Step(1);
    EXPECT_FALSE(OnStack("PrepareCardSailor"));
    // Three draws were forced and one is left: the talk and the line took two, so at honour 29 no
    // duel was drawn for.
    EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 1u);
    // Drops the unused draw before the next list is forced.
    MathUtil::ForceDraws({});
    User().ChangeBattleHonor(1, true);  // 30: a duel may be offered
    MathUtil::ForceDraws({0, 0, 29});
    Click(Officer("Button_2"));
    h->Step(1);
    EXPECT_TRUE(OnStack("PrepareCardSailor"));
    EXPECT_NE(TextOf(Officer("npc_talk")).find("50"), std::string::npos);  // the honour he asks for
    UIManager::PopSpecifiedUIAndUpper("PrepareCardSailor");
    h->Step(1);
    // The changes add up, 29 + 1 + 20 = 50, so he joins at the exact need without a duel.
    User().ChangeBattleHonor(20, true);  // 50, his pop
    Click(Officer("Button_2"));
    h->Step(1);
    EXPECT_TRUE(User().GetSailorById("1170"));
    EXPECT_TRUE(OnStack("GotSeaMan"));
    // A recruited sailor leaves the pub's free list, and the home port remembers that he was
    // taken.
    EXPECT_EQ(PubManager::sailorsFree, std::vector<std::string>{"6001"});
    EXPECT_TRUE(MapSaveData::GetPortInfoByPortIdInCurrentMap("32221")->commonSailorRecruit);
}

TEST_F(OfficerTest, TwoGreetingsAlternateAndTheBestGrowthKeepsTheEarlierOfATie) {
    Talk(k6001);  // gender "1" has two greetings
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) {
        Manager().GetNpcChat(Manager().sailor, 1, 2, 2);
        drawn.push_back(Manager().chatId.value_or(""));
    }
    // Four draws from two greetings have to run A, B, A, B, with no line said twice in a row.
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_EQ(drawn[0], drawn[2]);
    EXPECT_EQ(drawn[1], drawn[3]);

    SailorConf s;
    // No growth gives an empty text. Two values of 2 keep the one compared first, and 2.5 then
    // beats both.
    EXPECT_EQ(RecruitCrewManager::getMaxSpec(s), "");
    s.kllvup = 2;
    s.salvup = 2;
    EXPECT_EQ(RecruitCrewManager::getMaxSpec(s), Tx("chatId_372"));
    s.fplvup = 2.5f;
    EXPECT_EQ(RecruitCrewManager::getMaxSpec(s), Tx("chatId_374"));
}

TEST_F(OfficerTest, AClosedPanelTakesNoDrinkAndNoInvitation) {
    Talk(k6001);
    // Enough for a drink at 100, so an unchanged purse shows that the closed panel stopped it and
    // not the price.
    User().money = 500;
    UIManager::Clear();
    h->Step(1);
    RecruitCrewUI::GetInstance()->Treat();
    RecruitCrewUI::GetInstance()->Invite();
    EXPECT_EQ(User().money, 500);
    EXPECT_FALSE(User().GetSailorById("6001"));
}
