// The scene hand-over records: the new-game and load resets, and the duel set-up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/cards/Npcdeck.h"
#include "data/save/MiniSave.h"
#include "engine/core/Log.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "story/SideStory.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"
#include "world/GoodStuct.h"

namespace {

// Tables: ports 32221 (section 1001) and P1 (1002); cards in the file order card_9, card_3 (port
// P2), card_1 and card_2 (both P1), card_4; deck_wager is named "8000", deck_named is not.
class HandoverTest : public EngineTest {
protected:
    // The base set-up comes first, then the asset path moves to this suite's own small tables,
    // which the expected ids below are taken from.
    void SetUp() override {
        EngineTest::SetUp();
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/tests/shell/assets/handover");
    }
    // Undoes SetUp in reverse, so that rows read from these tables do not serve a later test.
    void TearDown() override {
        ForgetReadAssets();
        EngineTest::TearDown();
    }

    // Every field away from its start value, as a game in progress leaves them.
    static void Dirty() {
        // Each value differs from what the resets are expected to leave, since a field that
        // already held its reset value would pass without being reset. For example sailorChoose
        // goes from 2 to 0 and the map section from "1002" to "1001".
        PortSceneInitData::sailorChoose = 2;
        PortSceneInitData::portTypeId = "P1";
        PortSceneInitData::BuyGoods = std::make_shared<GoodStuct>();
        PortSceneInitData::cardResult = CardResult::pin;
        PortSceneInitData::defeatedPort = PortSceneInitData::battleEvent = PortSceneInitData::isTransmit = true;
        PortSceneInitData::portLocationType = PortBuildId::square;
        PortSceneInitData::sideStory = std::make_shared<SideStory>();
        PortSceneInitData::noTip = PortSceneInitData::NewCardEnd = PortSceneInitData::NewCardWin = true;
        ExploreSceneInitData::player_x = 1;
        ExploreSceneInitData::player_y = 2;
        ExploreSceneInitData::forward = "3";
        ExploreSceneInitData::mapNum = "1002";
        BattleSceneInitData::chaseNumber = 4;
        BattleSceneInitData::isEnterPort = true;
        BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::bFleet;
        BattleSceneInitData::key = "";
        BattleSceneInitData::ourFormation = Formation::dragon;
        BattleSceneInitData::enemyFormation = Formation::rosefinch;
        // Sets the battle flags through the same list the tests read back, so writer and checks
        // cannot drift apart.
        for (bool* f : BattleFlags()) *f = true;
        BattleSceneInitData::forewordNum = 5;
    }
    // Pointers to the statics, not copies, so that Dirty can write through them and a test sees
    // the values after a reset. A new battle flag that a new game must lower belongs in this list,
    // or no test here looks at it.
    static std::vector<bool*> BattleFlags() {
        using B = BattleSceneInitData;
        return {&B::isStoryBattle, &B::isReal, &B::isForeword, &B::mustWin, &B::testFlag,
                &B::isDefense,     &B::isBribery, &B::isLose, &B::isEnterPort};
    }
};

// Runs the five resets over a dirty game and checks the combined result, since some of them depend
// on what an earlier one left.
TEST_F(HandoverTest, NewGameResetsPutTheShipAtTheHomePortsSectionWithEveryBattleFlagDown) {
    Dirty();
    // The order a new game runs them in.
    PortSceneInitData::InitData();
    // Must follow the port's InitData, because the section is looked up from the current port.
    // With port 32221 in place the section is 1001; with the dirty port P1 still there it would be
    // 1002.
    ExploreSceneInitData::InitData();
    PortSceneInitData::Refresh();
    // Null means there is no save summary, so the position and section just set by InitData stay.
    ExploreSceneInitData::Refresh(nullptr);
    BattleSceneInitData::Refresh();

    EXPECT_EQ(PortSceneInitData::portTypeId, "32221");
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    // Exact comparison works because both sides are the same float literals; without the f suffix
    // the double 36.9 would not equal the stored float.
    EXPECT_EQ(ExploreSceneInitData::player_x, 36.9f);
    EXPECT_EQ(ExploreSceneInitData::player_y, 38.05f);
    EXPECT_EQ(ExploreSceneInitData::forward, "8");
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1001");
    for (bool* f : BattleFlags()) EXPECT_FALSE(*f);
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    EXPECT_EQ(BattleSceneInitData::forewordNum, 0);
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::none);
    // No key at all, which is a different state from a key that holds some text.
    EXPECT_EQ(BattleSceneInitData::key, std::nullopt);
    EXPECT_EQ(BattleSceneInitData::ourFormation, Formation::tiger);
    EXPECT_EQ(BattleSceneInitData::enemyFormation, Formation::tiger);
    EXPECT_EQ(PortSceneInitData::BuyGoods, nullptr);
    EXPECT_EQ(PortSceneInitData::sideStory, nullptr);
    EXPECT_EQ(PortSceneInitData::cardResult, CardResult::none);
}

// The port id and the screen within the port survive because Refresh leaves them alone; the
// new-game test gets its "32221" and main screen from InitData instead.
TEST_F(HandoverTest, PortRefreshKeepsThePortAndItsScreenAndClearsTheRest) {
    Dirty();
    PortSceneInitData::Refresh();
    EXPECT_EQ(PortSceneInitData::portTypeId, "P1");
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::square);
    EXPECT_EQ(PortSceneInitData::sailorChoose, 0);
    EXPECT_EQ(PortSceneInitData::BuyGoods, nullptr);
    EXPECT_EQ(PortSceneInitData::sideStory, nullptr);
    EXPECT_EQ(PortSceneInitData::cardResult, CardResult::none);
    for (bool f : {PortSceneInitData::defeatedPort, PortSceneInitData::battleEvent, PortSceneInitData::isTransmit,
                   PortSceneInitData::noTip, PortSceneInitData::NewCardEnd, PortSceneInitData::NewCardWin})
        EXPECT_FALSE(f);
    // The chase count lives in the battle record, yet the port's Refresh takes it from 4 to 0. It
    // is the one battle value this test expects to change.
    EXPECT_EQ(BattleSceneInitData::chaseNumber, 0);
    // The port's reset is not the battle's.
    EXPECT_TRUE(BattleSceneInitData::isLose);
}

// Three flags go down: foreword, story battle and real. The outcome and the foreword number stay
// for whoever reads them after the battle, so this is much narrower than
// BattleSceneInitData::Refresh.
TEST_F(HandoverTest, LeavingABattleDropsOnlyItsStoryFlags) {
    Dirty();
    BattleSceneInitData::OnExitBattleScene();
    EXPECT_FALSE(BattleSceneInitData::isForeword);
    EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
    EXPECT_FALSE(BattleSceneInitData::isReal);
    EXPECT_TRUE(BattleSceneInitData::mustWin);
    EXPECT_TRUE(BattleSceneInitData::isLose);
    EXPECT_EQ(BattleSceneInitData::forewordNum, 5);
}

// The summary's four values differ from the dirty ones, so each of them is seen to be copied:
// section, both coordinates and heading.
TEST_F(HandoverTest, ASummaryGivesTheSeaPositionAndNoneKeepsIt) {
    Dirty();
    MiniSave mini;
    mini.mapNum = "1003";
    mini.player_x = 12.5f;
    mini.player_y = -3.25f;
    mini.forward = "2";
    ExploreSceneInitData::Refresh(&mini);
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1003");
    EXPECT_EQ(ExploreSceneInitData::player_x, 12.5f);
    EXPECT_EQ(ExploreSceneInitData::player_y, -3.25f);
    EXPECT_EQ(ExploreSceneInitData::forward, "2");

    // A second call without a summary must not fall back to the home position; it keeps what the
    // summary gave.
    ExploreSceneInitData::Refresh(nullptr);
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1003");
    EXPECT_EQ(ExploreSceneInitData::forward, "2");
}

// Only the section needs the port's row. When the row is missing the old section stays, the
// heading is still "8", and the log names the port that was not found.
TEST_F(HandoverTest, HomePortWithoutARowLeavesTheSectionAsItWas) {
    ExploreSceneInitData::mapNum = "1002";
    PortSceneInitData::portTypeId = "nowhere";
    eng::LogCapture log;
    ExploreSceneInitData::InitData();
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1002");
    EXPECT_EQ(ExploreSceneInitData::forward, "8");
    EXPECT_TRUE(log.Contains("nowhere"));
}

// InitBattle takes its data from three sources: the deck row gives the cards and usually the name,
// the caller gives the name when the row's is "8000", and the current port gives the prize card,
// for normal battles only.
TEST_F(HandoverTest, DuelSetUpTakesTheDeckTheNameAndThePortsPrize) {
    struct Case {
        const char* what;
        // Null clears the current port, which is a separate case from a port id that no card
        // names.
        const char* port;
        const char* deck;
        CardBattleType type;
        // The prize held before the call. It is set for each case so that a kept prize can be told
        // from a newly chosen one.
        std::optional<std::string> dropBefore;
        std::optional<std::string> drop;  // after
        const char* name;
        std::vector<std::string> cards;
    };
    // In the first case P1 is named by card_1 and card_2, and card_1 comes earlier in the table,
    // so "old" becomes "card_1". In the second no card names P9, so "card_3" stays. The last case
    // has the same port as the first but is a market battle, so "old" stays. The wager deck lists
    // card_9 last although the table has it first, so the cards do not come in table order.
    const std::vector<Case> cases = {
        {"first prize card of the port in table order", "P1", "deck_wager", CardBattleType::normalBattle, "old", "card_1",
         "黑帆", {"card_1", "card_2", "card_9"}},
        {"a port no card names keeps the last prize", "P9", "deck_wager", CardBattleType::normalBattle, "card_3",
         "card_3", "黑帆", {"card_1", "card_2", "card_9"}},
        {"no port at all keeps it too", nullptr, "deck_named", CardBattleType::normalBattle, std::nullopt,
         std::nullopt, "阿海", {"card_4"}},
        {"other duels give no prize", "P1", "deck_named", CardBattleType::marketBattle, "old", "old", "阿海",
         {"card_4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.port) PortSceneInitData::portTypeId = c.port;
        else PortSceneInitData::portTypeId.reset();
        CardSceneInitData::dropCardId = c.dropBefore;
        // Fatal, because the checks below read the deck and cards that a refused call would not
        // have set.
        ASSERT_TRUE(CardSceneInitData::InitBattle(c.deck, c.type, "Tid_enemy_1"));
        EXPECT_EQ(CardSceneInitData::dropCardId, c.drop);
        EXPECT_EQ(CardSceneInitData::cardBattleType, c.type);
        ASSERT_NE(CardSceneInitData::npcdeck, nullptr);
        // Only "8000" stands for the caller's name; any other keeps the row's text.
        EXPECT_EQ(CardSceneInitData::npcdeck->name, c.name);
        // The card list is dereferenced in the loop below, so it has to exist first.
        ASSERT_TRUE(CardSceneInitData::enemyCard);
        std::vector<std::string> ids;
        for (const Card& card : *CardSceneInitData::enemyCard) ids.push_back(card.id);
        EXPECT_EQ(ids, c.cards);
    }
}

// The first call leaves a complete, known duel; the second fails on the deck lookup, and every
// value checked afterwards must still be the first call's.
TEST_F(HandoverTest, ADeckTheTableLacksSetsNothingUp) {
    PortSceneInitData::portTypeId = "P1";
    ASSERT_TRUE(CardSceneInitData::InitBattle("deck_named", CardBattleType::sideTask, "Tid_enemy_1"));
    eng::LogCapture log;
    // Port P1 with a normal battle would bring card_1 as the prize. That the prize is still unset,
    // and the type still sideTask, shows that the deck is looked up before anything is written.
    EXPECT_FALSE(CardSceneInitData::InitBattle("deck_gone", CardBattleType::normalBattle, "Tid_enemy_1"));
    EXPECT_TRUE(log.Contains("deck_gone"));
    EXPECT_EQ(CardSceneInitData::cardBattleType, CardBattleType::sideTask);
    EXPECT_EQ(CardSceneInitData::npcdeck->id, "deck_named");
    EXPECT_EQ(CardSceneInitData::dropCardId, std::nullopt);
}

}  // namespace
