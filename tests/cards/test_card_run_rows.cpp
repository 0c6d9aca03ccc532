// The card run's rows: how their cells read, and what a missing or looping id gives.
#include <string>
#include <vector>

#include "data/rows/cards/RLcardenemyskillconf.h"
#include "data/rows/cards/RLcardskillconf.h"
#include "data/rows/cards/RogueLikeCardConf.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikecarddropConf.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "engine/core/Log.h"
#include "tests/cards/CardRunFixture.h"

// The second argument of ById is false for a row that exists and true for the missing one, which
// still yields a usable record.
TEST_F(CardRunTest, EventAreasReadFromTheirDecimalColumnsAndAMissingEventReadsTheFirst) {
    Edit("roguelikecardevent", [](SampleCopy::OJson& t) {
        t["event_2"]["4.0"] = "99";
        t["event_2"]["9.0"] = "3";
    });
    auto e = RoguelikecardeventConf::ById("event_2", false);
    ASSERT_TRUE(e);
    std::vector<std::string> order;
    for (const auto& [area, n] : e->distribute) order.push_back(area);
    // The keys lose their ".0", and the areas come in rising numeric order. Sorting them as text
    // would put "14" before "2".
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "14", "15", "16", "17"}));
    EXPECT_EQ(*e->distribute.get("4"), 99);
    EXPECT_EQ(*e->distribute.get("9"), 3);
    EXPECT_EQ(*e->distribute.get("1"), 0);

    eng::LogCapture log;
    auto missing = RoguelikecardeventConf::ById("event_99", true);
    ASSERT_TRUE(missing);
    // A caller gets a record even for an unknown id, so a wrong id shows in the log and not as a
    // null result.
    EXPECT_EQ(missing->id, "event_1");
    EXPECT_TRUE(log.Contains("newcardevent初始化错误!!")) << log.text();
}

TEST_F(CardRunTest, SkillCellsAndTheirChains) {
    // A skill cell of "0" stands for no skill, so the card loads with an empty skill pointer.
    Edit("roguelikecardconf", [](SampleCopy::OJson& t) { t["monster_011"]["skillid"] = "0"; });
    Edit("roguelikecardbattleconf", [](SampleCopy::OJson& t) { t["enemy_2"]["skill"] = "enemyskill_6,enemyskill_6,enemyskill_404"; });
    auto card = RogueLikeCardConf::ById("monster_011", false);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->skill);
    auto levelled = RogueLikeCardConf::ById("monster_012", true);
    ASSERT_TRUE(levelled && levelled->skill);
    EXPECT_TRUE(levelled->IsLevelled());

    // A repeated id gives two records (each its own cooldown); an unknown one an empty record.
    auto enemy = Roguelikecardbattleconf::ById("enemy_2", false);
    ASSERT_TRUE(enemy);
    ASSERT_EQ(enemy->skills.size(), 3u);
    // The pointers are compared, not the contents: a shared record would make both uses count down
    // together.
    EXPECT_NE(enemy->skills[0], enemy->skills[1]);
    EXPECT_EQ(enemy->skills[1]->id, "enemyskill_6");
    // The unknown id keeps its place in the list, so three ids in the cell give three entries.
    EXPECT_TRUE(enemy->skills[2]->id.empty());
    EXPECT_EQ(enemy->skills[2]->times, 0);
    EXPECT_EQ(enemy->type, "1");

    // Loading a skill also loads the one it leads to, and the chain ends with an empty pointer.
    auto chained = RLcardskillconf::ById("rlskill_9");
    ASSERT_TRUE(chained && chained->nextskill);
    EXPECT_EQ(chained->nextskill->id, "rlskill_10");
    EXPECT_FALSE(chained->nextskill->nextskill);
}

TEST_F(CardRunTest, ASkillChainThatLoopsIsCutAtTheRepeat) {
    Edit("roguelikecardenemyskill", [](SampleCopy::OJson& t) {
        t["enemyskill_12"]["nextskill"] = "enemyskill_11";  // 11 -> 12 -> 11
    });
    eng::LogCapture log;
    auto s = RLcardenemyskillconf::ById("enemyskill_11");
    ASSERT_TRUE(s && s->nextskill);
    EXPECT_EQ(s->nextskill->id, "enemyskill_12");
    // The chain 11, 12 is kept, and the link back to 11 is dropped. Without the cut, loading would
    // follow the loop without end.
    EXPECT_FALSE(s->nextskill->nextskill);
    EXPECT_TRUE(log.Contains("column \"nextskill\": \"enemyskill_11\" comes back")) << log.text();
}

TEST_F(CardRunTest, BandWidthsAndTheUncoveredDraws) {
    struct Case {
        float p1, p2, p3;
        int draw;
        const char* rank;
        bool logged;
    };
    // Draws run from 0 to 9999 and the widths add up. With 0.6, 0.3 and 0.1, "C" covers 0 to 5999,
    // "B" 6000 to 8999 and "A" the rest. With 0.5, 0.2 and 0.2 the bands end at 8999, so 9000 and
    // above fall back to the first rank, "C", and are logged.
    const std::vector<Case> cases = {
        {0.6f, 0.3f, 0.1f, 0, "C", false},    {0.6f, 0.3f, 0.1f, 5999, "C", false}, {0.6f, 0.3f, 0.1f, 6000, "B", false},
        {0.6f, 0.3f, 0.1f, 8999, "B", false}, {0.6f, 0.3f, 0.1f, 9000, "A", false}, {0.6f, 0.3f, 0.1f, 9999, "A", false},
        {0.5f, 0.2f, 0.2f, 8999, "A", false}, {0.5f, 0.2f, 0.2f, 9000, "C", true},  {0.5f, 0.2f, 0.2f, 9999, "C", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1) + " " + std::to_string(c.draw));
        // The record is filled by hand, so the case depends on no table.
        RoguelikecarddropConf d;
        d.carddrop_1 = "C";
        d.carddrop_2 = "B";
        d.carddrop_3 = "A";
        d.cdp1 = c.p1;
        d.cdp2 = c.p2;
        d.cdp3 = c.p3;
        // A new capture for each case keeps the message of one case from counting for the next.
        eng::LogCapture log;
        EXPECT_EQ(d.RankOf(c.draw), c.rank);
        EXPECT_EQ(log.Contains(RoguelikecarddropConf::kUncovered), c.logged);
    }
}

TEST_F(CardRunTest, ABrokenRowIsRefusedWithItsPlace) {
    Edit("roguelikecarddrop", [](SampleCopy::OJson& t) { t["carddrop_2"]["cdp1"] = "half"; });
    eng::LogCapture log;
    // One unreadable number refuses the whole row, so no reward is drawn with a half-read set of
    // bands.
    EXPECT_FALSE(RoguelikecarddropConf::ById("carddrop_2"));
    EXPECT_TRUE(log.Contains("table \"roguelikecarddrop\" row \"carddrop_2\" column \"cdp1\"")) << log.text();
    // And no band row is found for a place no row names.
    EXPECT_FALSE(RoguelikecarddropConf::GetEnemyDrop(0, "9"));
}
