// The attack on a port from its government, the defenders drawn from table "rfleet", and the
// palace's country information with its world chooser.
#include <gtest/gtest.h>

#include "data/rows/npc/Npcbattle.h"
#include "data/rows/npc/Npcfleet.h"
#include "governance/authority/InStateUI.h"
#include "governance/authority/TryAttack.h"
#include "port/BasePortWelcome.h"
#include "shell/scene/BattleSceneInitData.h"
#include "tests/governance/GovernanceFixture.h"
#include "world/Map.h"

namespace {

using AttackTest = GovernanceTest;

// Two refusals by the same entry point: at home the attack ends with a line, while at a foreign
// government it is offered first and the sergeant is refused only after saying yes.
TEST_F(AttackTest, TheOwnNationsPortIsNotAttackedAndASergeantIsTurnedAway) {
    TryAttack::Init(Port());  // the home port is the player's nation's
    EXPECT_TRUE(SaidPart("这里已经是" + Rank::GetCountryName(Standing().countryType) + "的港口了"))
        << ::testing::PrintToString(ChatLines());
    // Clears the home port's line so the checks below see only what the government says.
    CloseChats();

    ArriveAt("32222");
    Standing().nobility = NobilityRank::Sergeant;
    TryAttack::Init(Port());
    h->Step(1);
    // The offer names the player's nation, and the box waits for the answer.
    EXPECT_TRUE(SaidPart("你想以" + Rank::GetCountryName(Standing().countryType) + "的名义"));
    auto box = NpcChatUI::GetInstance();
    // Pages through the talk until its data is gone, which brings up the answer buttons. The limit
    // of six keeps a talk that never ends from hanging the test.
    for (int i = 0; i < 6 && box->npcChatData; ++i) box->Next();
    h->Step(1);
    eng::GameObject* yes = box->NpcChat ? box->NpcChat->FindDeep("YesBtn") : nullptr;
    ASSERT_TRUE(yes && yes->activeInHierarchy());
    // The button must be active in the hierarchy before it is invoked, since invoking onClick
    // alone would not prove that the player could see it.
    yes->GetComponent<eng::Button>()->onClick.Invoke();
    h->Step(2);
    EXPECT_TRUE(Said("Tid_777")) << ::testing::PrintToString(ChatLines());
    // Still in the port after the answer: the refusal loaded no battle.
    EXPECT_EQ(h->sceneName(), "Port");
}

// A row qualifies only when class, sea area and owner all fit. Class C of Country_Ice gives 3502
// alone in area 1, but 3502 or 3505 in area 2, because 3502 covers both areas. The last two cases
// fit no row and must give no fleet.
TEST_F(AttackTest, DefendersByClassAreaAndOwner) {
    ASSERT_TRUE(Grid::map);
    struct Case {
        const char* section;  // 1001 and 1002 lie in sea area 1, 1003 in 2
        const char* portClass;
        CountryType owner;
        std::vector<std::string> may;  // the rows one draw can give; empty: none
    };
    const Case cases[] = {
        {"1001", "C", CountryType::Country_Ice, {"3502"}},          // "1,2" holds area 1
        {"1003", "C", CountryType::Country_Ice, {"3502", "3505"}},  // and area 2
        {"1001", "B", CountryType::Country_None, {"3504"}},         // no nation: "0"
        {"1001", "A", CountryType::Country_Peace, {"3503"}},
        {"1003", "A", CountryType::Country_Peace, {}},
        {"1001", "C", CountryType::Country_Peace, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.portClass + " " + Nation(c.owner));
        Grid::map->mapNum = c.section;
        // The draw may pick any fitting row, so it is repeated eight times and each result is
        // checked for membership only; the test does not demand that every listed row turns up.
        // Where nothing fits, one draw is enough.
        for (int draw = 0; draw < 8; ++draw) {
            std::optional<std::string> got = TryAttack::GetFleet(c.portClass, c.owner);
            if (c.may.empty()) {
                EXPECT_FALSE(got);
                break;
            }
            ASSERT_TRUE(got);
            EXPECT_NE(std::find(c.may.begin(), c.may.end(), *got), c.may.end()) << *got;
        }
    }
}

// With the section at 5, fleet 3502 fights at max(1, 5) = 5 and fleet 3505 at max(9, 5) = 9, so
// each side of the comparison wins once.
TEST_F(AttackTest, TheBattleLevelIsTheHigherOfTheFleetsAndTheSections) {
    // 3502 starts at level 1, 3505 at 9; section 1003 fights at 5.
    for (auto [fleet, level] : {std::pair{"3502", 5}, {"3505", 9}}) {
        SCOPED_TRACE(fleet);
        Grid::map->mapNum = "1003";
        // Emptied so that the check below cannot pass on the battle left by the previous round.
        BattleSceneInitData::npcbattle.reset();
        ASSERT_TRUE(TryAttack::IntoBattle(fleet));
        ASSERT_TRUE(BattleSceneInitData::npcbattle);
        EXPECT_EQ(BattleSceneInitData::npcbattle->lv, level);
        EXPECT_TRUE(BattleSceneInitData::isReal);
        EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
        EXPECT_EQ(BattleSceneInitData::npcFleet->id, fleet);
        ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Battle"; }, 1200));
        // Back to a port before the next fleet, as the round has ended in the battle scene.
        ArriveAt("32222");
    }
    // An unknown fleet id is reported by the return value.
    EXPECT_FALSE(TryAttack::IntoBattle("no-such-fleet"));
}

// ---- country information ----

class CountryTest : public GovernanceTest {
protected:
    static const DecendantsBag& Bag() { return InStateUI::GetInstance()->instatePanelBag; }
    // Works on a copy of the port's configuration, so showing another nation leaves the port
    // itself unchanged.
    void Open(const std::string& nation) {
        PortConf conf = Port()->portConf;
        conf.nation = nation;
        InStateUI::Init(std::make_shared<BasePortWelcome>(PortBuildId::Palace), conf, true);
        h->Step(1);
    }
};

// The port total belongs to the nation as a whole, while the area list follows the chosen world.
// Choosing index 1 closes the chooser, keeps the total, changes the first area's name and leaves
// number at 0.
TEST_F(CountryTest, AWorldSwitchChangesTheListButNotTheTotal) {
    Open(Nation(Standing().countryType));
    const std::string total = TextOf(Bag(), "portTxt");
    EXPECT_NE(total, "0");
    EXPECT_FALSE(Shown(Bag(), "okBtn"));
    const std::string firstArea = TextOf(Bag(), "nameTxt0");
    ChangeArea::Init(true);
    h->Step(1);
    ASSERT_TRUE(ChangeArea::HasInstance());
    ASSERT_EQ(ChangeArea::GetInstance()->keys.size(), 2u);
    // The first world's mark shows because it is the one open; the second's stays hidden.
    EXPECT_TRUE(Shown(ChangeArea::GetInstance()->areaListPanelBag, "Image1"));
    EXPECT_FALSE(Shown(ChangeArea::GetInstance()->areaListPanelBag, "Image2"));
    ChangeArea::GetInstance()->ShowArea(1);
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("areaList"));
    EXPECT_EQ(TextOf(Bag(), "portTxt"), total);
    EXPECT_NE(TextOf(Bag(), "nameTxt0"), firstArea);
    EXPECT_EQ(InStateUI::GetInstance()->number, 0);
}

// Port 32222 belongs to Country_Ice, yet it counts among the two investments on the player's own
// nation's page and not on Country_Ice's, which shows 0. Contribution is kept per nation, so the
// -40 shows there.
TEST_F(CountryTest, InvestedPortsCountOnlyForTheOwnNation) {
    User().portsInvested = {"32221", "32222"};
    Standing().ChangeContribution(-40, CountryType::Country_Ice);
    Open(Nation(Standing().countryType));
    EXPECT_EQ(TextOf(Bag(), "invPortTxt"), "2");
    // Closes the first page before the second nation's is opened.
    InStateUI::GetInstance()->BackUp();
    Open(Nation(CountryType::Country_Ice));
    EXPECT_EQ(TextOf(Bag(), "invPortTxt"), "0");
    EXPECT_EQ(TextOf(Bag(), "honorTxt"), "-40");
    EXPECT_EQ(TextOf(Bag(), "titleTxt"), Rank::GetCountryName(CountryType::Country_Ice));
}

}  // namespace
