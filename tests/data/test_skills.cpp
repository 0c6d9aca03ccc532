// Captain skills (fixed ids unlock fleet size, formations, ports, building levels, trade) and
// research (typed effects summed into multipliers, unlocks of ships and items), over the sample
// world or a copy of it with a few rows changed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/check/DataCheck.h"
#include "engine/core/Log.h"
#include "shell/scene/BattleSceneInitData.h"
#include "tests/data/FleetFixture.h"
#include "tests/data/SampleCopy.h"
#include "tools/check-data/NamedIds.h"

namespace {

using OJson = nlohmann::ordered_json;

// The sample world's tables with research rows of a test's own.
class ScienceCopy : public SampleCopy {
public:
    // A research row like the sample's first, with this effect and unlock.
    void AddResearch(const std::string& id, const std::string& effect, const std::string& unlock) {
        // The new row keeps the other columns of sci_1, so a test states just what it cares about.
        // The key and the id column get the same text, and a second call with the same id would
        // replace the row.
        Edit("science", [&](OJson& j) {
            OJson row = j["sci_1"];
            row["id"] = id;
            row["effect"] = effect;
            row["unlock"] = unlock;
            // An ordered object appends a new key at its end, so added rows come after the
            // sample's own and in the order of the calls. The test where the first unlocking row
            // decides depends on that order.
            j[id] = row;
        });
    }
};

// Works on one player state held in Grid. Each test starts with a new one on the sample tables,
// and a test that needs other rows edits a copy and passes it to Use().
class SkillsTest : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        UseSampleWorld();
        Grid::userData = std::make_shared<UserData>();
    }
    // Points the tables at the copy and starts a fresh player state on it.
    static void Use(const SampleCopy& copy) {
        // The tables are switched before the new UserData is made, so whatever the player state
        // reads while it is built comes from the copy. A log meant to catch complaints about the
        // copy's rows must therefore be open before this call.
        UseAssets(copy.dir());
        Grid::userData = std::make_shared<UserData>();
    }
    // Goes through User() at each call instead of holding a reference, because Use() replaces the
    // player state in the middle of a test.
    static CharacterSkill& Skills() { return User().characterSkill; }
    static SchoolScience& Research() { return User().schoolScience; }
    static void Points(int32_t culture, int32_t science) {
        // Sets the two amounts outright and does not add to them, so a case's figures are exactly
        // what the bag holds, culture first and science second.
        User().materialBag[CharacterSkill::CultureId] = culture;
        User().materialBag[CharacterSkill::ScienceId] = science;
    }
    static int ErrorLines(const eng::LogCapture& log) {
        int n = 0;
        // Counts the "[error]" marks in the captured text. The search goes on one character past
        // the last hit, which cannot count a mark twice since the mark does not overlap itself.
        for (size_t at = log.text().find("[error]"); at != std::string::npos; at = log.text().find("[error]", at + 1))
            ++n;
        return n;
    }
};

}  // namespace

// ---- captain skills ----

TEST_F(SkillsTest, LimitsFollowTheSkillsLearnedEachByItsOwnId) {
    struct Case {
        std::vector<int32_t> learned;
        int32_t ships, ports, level;
        float trade;
        bool battle;
        std::array<bool, 4> formations;  // tiger, tortoise, dragon, rosefinch
    };
    // The highest skill decides, neither the number of skills nor the chain below it: 11 alone
    // gives 9 ships, while 1, 2, 4, 5 and 7 together give 7. Trade bonuses do not add up either,
    // as 20 with 24 stays at 1.3. The first row is the start of a game: 2 ships, 1 port, level 1
    // and the tiger formation.
    const std::vector<Case> cases = {
        {{}, 2, 1, 1, 1.0f, false, {true, false, false, false}},
        {{11}, 9, 1, 1, 1.0f, false, {true, false, false, false}},  // without 9
        {{9}, 8, 1, 1, 1.0f, false, {true, false, false, false}},
        {{1}, 3, 1, 1, 1.0f, false, {true, false, false, false}},
        {{1, 2, 4, 5, 7}, 7, 1, 1, 1.0f, false, {true, false, false, false}},
        {{20}, 2, 1, 1, 1.15f, false, {true, false, false, false}},
        {{24}, 2, 1, 1, 1.3f, false, {true, false, false, false}},  // without 20
        {{20, 24}, 2, 1, 1, 1.3f, false, {true, false, false, false}},
        {{14}, 2, 2, 1, 1.0f, false, {true, false, false, false}},
        {{14, 16, 17}, 2, 4, 1, 1.0f, false, {true, false, false, false}},
        {{19}, 2, 5, 1, 1.0f, false, {true, false, false, false}},
        {{22}, 2, 6, 1, 1.0f, false, {true, false, false, false}},
        {{15}, 2, 1, 2, 1.0f, false, {true, false, false, false}},
        {{18}, 2, 1, 3, 1.0f, false, {true, false, false, false}},
        {{15, 23}, 2, 1, 4, 1.0f, false, {true, false, false, false}},
        {{12}, 2, 1, 1, 1.0f, true, {true, false, false, false}},
        {{6}, 2, 1, 1, 1.0f, false, {true, false, true, false}},
        {{3, 10}, 2, 1, 1, 1.0f, false, {true, true, false, true}},
    };
    const Formation formations[] = {Formation::tiger, Formation::tortoise, Formation::dragon, Formation::rosefinch};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.learned));
        // Written straight into the list, past LearnCharacterSkill, so a case can hold a skill
        // without the ones before it. The assignment also drops what the previous case had
        // learned.
        Skills().characterSkillsLearned = c.learned;
        EXPECT_EQ(Skills().GetMaxTeamShipNum(), c.ships);
        EXPECT_EQ(Skills().GetMaxBuildNum(), c.ports);
        EXPECT_EQ(Skills().GetMaxBuildLevel(), c.level);
        // An exact comparison of floats: the getter has to return the very value 1.15f or 1.3f,
        // not a sum or product that lands close to it.
        EXPECT_EQ(Skills().GetLearnTradeState(), c.trade);
        EXPECT_EQ(Skills().GetLearnBattleResearch(), c.battle);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Skills().GetFormationState(formations[i]), c.formations[i]) << i;
        EXPECT_TRUE(Skills().GetFormationState(static_cast<Formation>(7))) << "any other value is allowed";
    }
}

TEST_F(SkillsTest, BattleTestModeAllowsNineShips) {
    // The flag is static and outlives the test, so it has to be put back. EXPECT lets the test run
    // on after a failure, so the reset is reached either way, and the last check shows that the
    // normal limit of 2 is back.
    BattleSceneInitData::testFlag = true;
    EXPECT_EQ(Skills().GetMaxTeamShipNum(), 9);
    BattleSceneInitData::testFlag = false;
    EXPECT_EQ(Skills().GetMaxTeamShipNum(), 2);
}

TEST_F(SkillsTest, StatusTellsLearnedFrontSkillMissingPointsShortAndLearnable) {
    // Skill 1: no front skill, 10 culture and 5 science. Skill 2: after 1, 20 and 10.
    struct Case {
        std::vector<int32_t> learned;
        int32_t culture, science;
        int32_t id;
        CharacterSkillStatus status;
    };
    // The rows also fix which answer wins. A learned skill reports haveLearned even with no
    // points, and a missing front skill wins over the price: 500 of each still gives canNotBeLearn
    // for skill 2. Having exactly the price is enough, and being one short of either kind is not.
    const std::vector<Case> cases = {
        {{}, 10, 4, 1, CharacterSkillStatus::lackOfMaterials},
        {{}, 9, 5, 1, CharacterSkillStatus::lackOfMaterials},
        {{}, 10, 5, 1, CharacterSkillStatus::canBeLearn},
        {{}, 0, 0, 1, CharacterSkillStatus::lackOfMaterials},
        {{1}, 0, 0, 1, CharacterSkillStatus::haveLearned},
        {{}, 500, 500, 2, CharacterSkillStatus::canNotBeLearn},
        {{1}, 20, 9, 2, CharacterSkillStatus::lackOfMaterials},
        {{1}, 20, 10, 2, CharacterSkillStatus::canBeLearn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.culture) + "/" + std::to_string(c.science));
        Skills().characterSkillsLearned = c.learned;
        Points(c.culture, c.science);
        EXPECT_EQ(Skills().GetcharacterSkillStatus(c.id), c.status);
    }
    // The new-skill hint: something can be learned now.
    Skills().characterSkillsLearned.clear();
    Points(10, 4);
    EXPECT_FALSE(Skills().HasSkillLeanrd());
    Points(10, 5);
    EXPECT_TRUE(Skills().HasSkillLeanrd());
    // Whether or not learning spends the points, at most 10 and 5 are left, too few for skill 2,
    // so the hint has to go out.
    Skills().LearnCharacterSkill(1);
    EXPECT_FALSE(Skills().HasSkillLeanrd()) << "skill 2 wants 20 and 10";
}

TEST_F(SkillsTest, ASkillTheTreeLacksCannotBeLearnedAndSaysSo) {
    // With 900 of each kind a shortage cannot be the reason for the refusal, which leaves the
    // missing row.
    Points(900, 900);
    eng::LogCapture log;
    EXPECT_EQ(Skills().GetcharacterSkillStatus(99), CharacterSkillStatus::canNotBeLearn);
    EXPECT_TRUE(log.Contains("table \"CharacterSkill\" row \"99\"")) << log.text();
    // Counted before the next two calls, so the single line belongs to the status query alone.
    EXPECT_EQ(ErrorLines(log), 1);
    // The 0 for an unknown skill is the same answer that skill 1 gets for having no front skill. A
    // caller cannot tell the two apart by this value.
    EXPECT_EQ(CharacterSkill::GetFrontSkill(99), 0);
    EXPECT_FALSE(Skills().GetCharacterSkillInformation(99));
}

TEST_F(SkillsTest, TreeIsSortedByIdAndLeavesOutARowThatDoesNotRead) {
    SampleCopy copy;
    copy.Edit("CharacterSkill", [](OJson& j) {
        OJson reversed = OJson::object();
        // The ordered object keeps the rows in reverse, so the ascending ids expected below can
        // come only from sorting, not from the order in the table.
        for (auto it = j.rbegin(); it != j.rend(); ++it) reversed[it.key()] = *it;
        // Text in a number column makes this one row unreadable. The other 23 must still load, and
        // the log has to name the table, the row and the column.
        reversed["5"]["culturecost"] = "lots";
        j = reversed;
    });
    eng::LogCapture log;
    Use(copy);
    EXPECT_TRUE(log.Contains("table \"CharacterSkill\" row \"5\" column \"culturecost\"")) << log.text();
    std::vector<int32_t> ids;
    for (const CharacterSkillConf& c : Skills().characterSkills) ids.push_back(c.id);
    std::vector<int32_t> expected;
    for (int32_t id = 1; id <= 24; ++id)
        if (id != 5) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    // The load has already logged a line about row 5. Without clearing, the last check would find
    // that old line and pass even if the status query said nothing.
    log.Clear();
    Points(900, 900);
    Skills().characterSkillsLearned = {4};
    EXPECT_EQ(Skills().GetcharacterSkillStatus(5), CharacterSkillStatus::canNotBeLearn);
    EXPECT_TRUE(log.Contains("row \"5\""));
}

TEST_F(SkillsTest, FrontSkillsAndRowsOfTheTree) {
    EXPECT_EQ(CharacterSkill::GetFrontSkill(2), 1);
    EXPECT_EQ(CharacterSkill::GetFrontSkill(1), 0);
    auto three = Skills().GetCharacterSkillInformation(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->culturecost, 30);
    EXPECT_EQ(three->pre_id, 2);
    // Skill 7 is learned before skill 1 and stays in front: the list keeps the order of learning
    // and is not sorted by id.
    Skills().LearnCharacterSkill(7);
    Skills().LearnCharacterSkill(1);
    EXPECT_EQ(Skills().characterSkillsLearned, (std::vector<int32_t>{7, 1}));
    EXPECT_TRUE(Skills().GetLearnSkillState(7));
    EXPECT_FALSE(Skills().GetLearnSkillState(2));
}

TEST_F(SkillsTest, SkillStillToLearnForAFleetPortsOrBuildingLevel) {
    // Turns "no skill" into -1, so one comparison of numbers covers both outcomes. The sample's
    // ids start at 1, so the value cannot be mistaken for a skill.
    auto id = [](const std::optional<CharacterSkillConf>& c) { return c ? c->id : -1; };
    struct Case {
        int32_t num;
        int32_t ship, manager, level;  // -1: none
    };
    // The limits test read backwards: which skill brings exactly this number. Skill 1 gives 3
    // ships, so asking for 3 names skill 1. One or two ships, one port and level 1 are there from
    // the start and name none, and neither does a number beyond the last skill, such as 10 ships.
    const std::vector<Case> cases = {
        {1, -1, -1, -1}, {2, -1, 14, 15}, {3, 1, 16, 18}, {4, 2, 17, 23}, {5, 4, 19, -1},
        {6, 5, 22, -1},  {7, 7, -1, -1},  {8, 9, -1, -1}, {9, 11, -1, -1}, {10, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(id(Skills().GetSkillByShipNum(c.num)), c.ship);
        EXPECT_EQ(id(Skills().GetSkillByManagerNum(c.num)), c.manager);
        EXPECT_EQ(id(Skills().GetBuildLockLevelSkill(c.num)), c.level);
    }
    auto first = Skills().GetSkillByShipNum(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->culturecost, 10) << "the row as the table holds it";
    // Learned: nothing more to learn for it.
    Skills().characterSkillsLearned = {1, 16, 23};
    EXPECT_FALSE(Skills().GetSkillByShipNum(3));
    EXPECT_FALSE(Skills().GetSkillByManagerNum(3));
    EXPECT_FALSE(Skills().GetBuildLockLevelSkill(4));
    EXPECT_EQ(id(Skills().GetSkillByShipNum(4)), 2);
}

// ---- research ----

TEST_F(SkillsTest, EverySampleResearchKindSumsIntoItsMultiplier) {
    // With nothing learned the multiplier is the neutral 1.0, the base on which the values of the
    // learned rows are added.
    EXPECT_EQ(SchoolScience::GetTechEffect(TechEffectType::maxSeaMan), 1.0f);
    for (int i = 1; i <= 15; ++i) Research().scienceBag.push_back("sci_" + std::to_string(i));
    const std::vector<std::pair<TechEffectType, float>> cases = {
        {TechEffectType::maxStorage, 1.1f},  {TechEffectType::buyPrice, 1.05f},     {TechEffectType::cannonAtk, 1.05f},
        {TechEffectType::fightAtk, 1.05f},   {TechEffectType::amor, 1.1f},          {TechEffectType::hp, 1.05f},
        {TechEffectType::villageFriend, 1.1f}, {TechEffectType::lossPer, 1.05f},    {TechEffectType::maxSeaMan, 6.0f},
        {TechEffectType::fightDown, 1.05f},  {TechEffectType::cannonDown, 1.05f},   {TechEffectType::fightUp, 1.05f},
    };
    // Sums of values such as 0.05 are not exact in binary, hence the comparison with a small
    // tolerance. The crew check below can be exact because 1 + 2 + 3 are whole numbers.
    for (auto [type, value] : cases)
        EXPECT_FLOAT_EQ(SchoolScience::GetTechEffect(type), value) << static_cast<int>(type);
    EXPECT_FLOAT_EQ(Research().GetStorageFloat(), 1.1f);
    EXPECT_FLOAT_EQ(Research().GetVillageFriend(), 1.1f);
    EXPECT_FLOAT_EQ(Research().GetKitchenEffect(), 1.05f);

    // The two crew rows, 2 and 3: 6.0, so 54 + 5 sailors.
    Research().scienceBag = {"sci_11", "sci_12"};
    EXPECT_EQ(SchoolScience::GetTechEffect(TechEffectType::maxSeaMan), 6.0f);
    // The crew kind is added and not multiplied: 6.0 less the base 1.0 leaves 5 sailors on top of
    // the 54 a new player may have.
    EXPECT_EQ(User().GetMaxSeaMan(), 59);
}

TEST_F(SkillsTest, ResearchIdsMissingFromTheTableAreSkippedWithALineEach) {
    Research().scienceBag = {"gone", "", "sci_11"};
    eng::LogCapture log;
    // The two bad ids stand before the good one, so stopping at the first would give 1.0. Skipping
    // them still counts the 2 of sci_11: 1 + 2 = 3.
    EXPECT_EQ(SchoolScience::GetTechEffect(TechEffectType::maxSeaMan), 3.0f);
    EXPECT_TRUE(log.Contains("table \"science\" row \"gone\"")) << log.text();
    EXPECT_TRUE(log.Contains("获取技能效果值时,出现scienceBag中的id有空对象"));
    EXPECT_EQ(ErrorLines(log), 2);
}

TEST_F(SkillsTest, CrewLimitRoundsTheResearchToTheNearestSailor) {
    ScienceCopy copy;
    copy.AddResearch("crew_25", "9,2.5", "null");
    copy.AddResearch("crew_04", "9,0.4", "null");
    copy.AddResearch("crew_m15", "9,-1.5", "null");
    Use(copy);
    // The research share is rounded alone, halves away from zero, and then added to 54: 2.5
    // becomes 3 and gives 57, 0.4 becomes 0, and -1.5 becomes -2 and gives 52. Rounding the total
    // of 52.5 in the same way would give 53 instead. Two rows are summed first: 2.9 becomes 3.
    const std::vector<std::pair<std::vector<std::string>, int32_t>> cases = {
        {{"crew_25"}, 57}, {{"crew_04"}, 54}, {{"crew_25", "crew_04"}, 57}, {{"crew_m15"}, 52}};
    for (auto& [learned, max] : cases) {
        Research().scienceBag = learned;
        EXPECT_EQ(User().GetMaxSeaMan(), max) << ::testing::PrintToString(learned);
    }
}

TEST_F(SkillsTest, LearningResearchOnceRefreshesTheFleetEveryTime) {
    ShipPtr ship = Join("2104");
    const int64_t plainHp = ship->maxHP;
    Research().LearnScienceSkill("sci_3");  // hull +5%
    EXPECT_EQ(Research().scienceBag, (std::vector<std::string>{"sci_3"}));
    const int64_t researchedHp = ship->maxHP;
    EXPECT_GT(researchedHp, plainHp);
    EXPECT_EQ(Fleet().totalMaxHP, researchedHp);
    EXPECT_EQ(teamInfoRefreshes, 1);

    // Learned again: kept once, and the ship and fleet are still recomputed.
    ship->maxHP = 1;
    Fleet().totalMaxHP = 0;
    Research().LearnScienceSkill("sci_3");
    EXPECT_EQ(Research().scienceBag, (std::vector<std::string>{"sci_3"}));
    EXPECT_EQ(ship->maxHP, researchedHp);
    EXPECT_EQ(Fleet().totalMaxHP, researchedHp);
    EXPECT_EQ(teamInfoRefreshes, 2);
}

TEST_F(SkillsTest, ShipsAndItemsAreBuildableUnlessTheirResearchIsMissing) {
    // The text "null" stands for no research needed and counts as learned even with an empty bag.
    EXPECT_TRUE(Research().GetLearnSkillState("null"));
    EXPECT_FALSE(Research().GetLearnSkillState("sci_3"));
    struct Case {
        BuildType type;
        std::string id;
        bool before, after;  // before and after learning sci_2 and sci_3
    };
    const std::vector<Case> cases = {
        {BuildType::ship, "2106", false, true},
        {BuildType::equip, "1009", false, true},
        {BuildType::ship, "2104", true, true},   // no research unlocks it
        {BuildType::equip, "2106", true, true},  // a ship's id, asked as an item
        {BuildType::ship, "1009", true, true},
    };
    // The loops stay apart because all cases share one bag: every "before" has to be read while it
    // is still empty.
    for (const Case& c : cases) EXPECT_EQ(Research().GetLockState(c.type, c.id), c.before) << c.id;
    Research().scienceBag = {"sci_2", "sci_3"};
    for (const Case& c : cases) EXPECT_EQ(Research().GetLockState(c.type, c.id), c.after) << c.id;
}

TEST_F(SkillsTest, TheFirstResearchRowUnlockingAShipDecides) {
    ScienceCopy copy;
    // An unlock text is a kind and an id, and a question about a ship matches kind 2. The effect
    // "0" means none, so these rows matter for unlocking only.
    copy.AddResearch("dup_a", "0", "2,2104");
    copy.AddResearch("dup_b", "0", "2,2104");
    copy.AddResearch("half", "0", "2");  // no id: unlocks nothing
    copy.AddResearch("none_first", "0", "null,2107");
    Use(copy);
    EXPECT_FALSE(Research().GetLockState(BuildType::ship, "2104"));
    // Both rows unlock ship 2104, but dup_a comes first in the table and it alone is asked.
    // Learning dup_b changes nothing.
    Research().scienceBag = {"dup_b"};
    EXPECT_FALSE(Research().GetLockState(BuildType::ship, "2104"));
    Research().scienceBag = {"dup_a"};
    EXPECT_TRUE(Research().GetLockState(BuildType::ship, "2104"));
    // The row "half" has the text "2" with no id after it. Asking for a ship with the id "2" must
    // not match that row and find it locked. For 2107, "null" in place of the kind ties the row to
    // no ship.
    EXPECT_TRUE(Research().GetLockState(BuildType::ship, "2"));
    EXPECT_TRUE(Research().GetLockState(BuildType::ship, "2107"));
}

// ---- the data check ----

TEST_F(SkillsTest, DataCheckReportsResearchEffectsTheMultipliersCannotCount) {
    auto scienceLines = [](const std::string& dir) {
        std::string lines;
        // Keeps just the lines on the science table, so a finding in another table cannot fail
        // this test.
        for (const std::string& e : rows::CheckData(dir, NamedIds()).errors)
            if (e.find("table \"science\"") != std::string::npos) lines += e + "\n";
        return lines;
    };
    EXPECT_EQ(scienceLines(std::string(TIDEMARK_SOURCE_DIR) + "/assets"), "");

    SampleCopy copy;
    // One fault per row: kinds above and below 1 to 12, a value that is no number, one part, three
    // parts, and a blank before the kind, which is not trimmed. A bare "0" means no effect, but
    // "0,1" is read as kind 0 and refused.
    copy.Edit("science", [](OJson& j) {
        j["sci_2"]["effect"] = "13,0.1";
        j["sci_3"]["effect"] = "9,abc";
        j["sci_4"]["effect"] = "0,1";
        j["sci_5"]["effect"] = "x";
        j["sci_6"]["effect"] = " 9,2";
        j["sci_7"]["effect"] = "9,2,3";
        j["sci_8"]["effect"] = "5,0.1";  // sound
    });
    const std::string all = scienceLines(copy.dir());
    for (const char* line : {
             "table \"science\" row \"sci_2\" column \"effect\": kind \"13\" is outside 1 to 12",
             "table \"science\" row \"sci_3\" column \"effect\": value \"abc\" is not a float",
             "table \"science\" row \"sci_4\" column \"effect\": kind \"0\" is outside 1 to 12",
             "table \"science\" row \"sci_5\" column \"effect\": \"x\" is neither \"0\" nor a kind and a value",
             "table \"science\" row \"sci_6\" column \"effect\": kind \" 9\" is outside 1 to 12",
             "table \"science\" row \"sci_7\" column \"effect\": \"9,2,3\" is neither \"0\" nor a kind and a value",
         })
        EXPECT_NE(all.find(line), std::string::npos) << line << "\n--- report:\n" << all;
    // The valid row has to stay out of the report, so an edited row is not reported merely for
    // differing from the sample.
    EXPECT_EQ(all.find("sci_8"), std::string::npos) << all;
}
