// The captain's backpack: treasure records per row, debris, salvage sites, clues, uses, refills,
// upgrade materials, gems and discoveries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/player/Discovry.h"
#include "data/save/SaveJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "explore/WindUtil.h"
#include "shell/dialogs/PopBox.h"
#include "tests/data/BackpackFixture.h"

namespace {

std::vector<std::string> Ids(const std::vector<SecretTreasure>& list) {
    std::vector<std::string> ids;
    for (auto& t : list) ids.push_back(t.id);
    return ids;
}

// Tells three states apart: no reminder box gives an empty string, a box without a readable text
// gives "(no text)", and otherwise the shown text comes back.
std::string ReminderText() {
    auto box = ReminderUI::GetInstance()->reminderUI;
    if (!box) return "";
    eng::GameObject* text = box->FindDeep("reminder_box_text");
    auto* t = text ? text->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "(no text)";
}

// The names a saved type lists, in order.
struct MemberNames {
    std::vector<std::string> names;
    // Handed to Backpack::SaveMembers as its visitor. It takes a member of whatever type and
    // ignores the value, so just the names and their order are kept.
    template <class T> void operator()(const char* name, T&) { names.push_back(name); }
};

}  // namespace

// The ids are compared in table order, where treasure_10 comes last; a plain text sort would put
// it right after treasure_1.
TEST_F(BackpackTest, ListHasOneRecordPerRowInOrderAndIsCompletedWhenRowsWereAdded) {
    const std::vector<std::string> all = {"treasure_1", "treasure_2", "treasure_3", "treasure_4", "treasure_5",
                                          "treasure_6", "treasure_7", "treasure_8", "treasure_9", "treasure_10"};
    pack.InitTreasure();
    EXPECT_EQ(Ids(pack.allSecretTreasures), all);
    EXPECT_EQ(pack.allSecretTreasures[3].useNumber, 2);  // the row's avaliableNumber
    EXPECT_EQ(pack.allSecretTreasures[3].lv, 1);

    // A list saved when the table had three rows: kept as it was, the rest appended.
    Backpack old;
    // Set on the field directly, so the completion has to happen inside GetAllSecretTreasures,
    // which meets three records where the table has ten rows.
    old.allSecretTreasures = {SecretTreasure("treasure_1"), SecretTreasure("treasure_2"), SecretTreasure("treasure_3")};
    old.allSecretTreasures[1].debrisNumber = 2;
    old.allSecretTreasures[1].useNumber = 0;
    EXPECT_EQ(Ids(old.GetAllSecretTreasures()), all);
    EXPECT_EQ(old.allSecretTreasures[1].debrisNumber, 2);
    EXPECT_EQ(old.allSecretTreasures[1].useNumber, 0);
    // Index 9 is treasure_10, one of the appended records: it starts with 3 uses, while the kept
    // treasure_2 stays at the 0 set above.
    EXPECT_EQ(old.allSecretTreasures[9].useNumber, 3);

    // An empty list is built on first access, and only once.
    Backpack fresh;
    EXPECT_EQ(fresh.GetAllSecretTreasures().size(), 10u);
    EXPECT_EQ(fresh.GetAllSecretTreasures().size(), 10u);
}

// The mapping is no plain offset: 6901 to 6906 follow the row number, but 6907 leads to
// treasure_10. Ids on either side of the seven, and the empty id, give an empty string.
TEST_F(BackpackTest, ConvertIdMapsTheSevenDebrisItems) {
    const std::pair<const char*, const char*> cases[] = {
        {"6901", "treasure_1"}, {"6902", "treasure_2"}, {"6903", "treasure_3"},  {"6904", "treasure_4"},
        {"6905", "treasure_5"}, {"6906", "treasure_6"}, {"6907", "treasure_10"}, {"6908", ""},
        {"6900", ""},           {"", ""},
    };
    for (auto& [item, treasure] : cases) EXPECT_EQ(Backpack::ConvertId(item), treasure) << item;
}

// The new count is the old one plus num, held between 0 and the row's need. treasure_3 with 5 + 3
// stops at 6, and treasure_2 with 2 - 5 stops at 0. Each case has its own Backpack, so no count
// carries over into the next.
TEST_F(BackpackTest, ChangDebrisFeedsTheRightTreasureWithinZeroAndTheNeed) {
    struct Case {
        const char* item;
        int treasure;  // 1-based row
        int before;
        bool owned;
        int num;
        int after;
    };
    const Case cases[] = {
        {"6907", 10, 0, false, 1, 1},  // "6907" feeds treasure_10
        {"6901", 1, 1, false, 5, 2},   // capped at the need of 2
        {"6903", 3, 5, false, 3, 6},   // a need above the clue count still caps at the row
        {"6902", 2, 1, true, 1, 1},    // owned: takes no more
        {"6902", 2, 2, false, -5, 0},  // never below 0
        {"6904", 4, 2, false, -1, 1},
    };
    for (const Case& c : cases) {
        Backpack b;
        SecretTreasure& t = b.GetAllSecretTreasures()[static_cast<size_t>(c.treasure - 1)];
        t.debrisNumber = c.before;
        t.isAcquire = c.owned;
        b.ChangDebris(c.item, c.num);
        EXPECT_EQ(t.debrisNumber, c.after) << c.item << " " << c.num;
        int others = 0;
        // Records are told apart by address, so the one under test is left out of the sum and a
        // change to another one makes it nonzero.
        for (auto& s : b.allSecretTreasures)
            if (&s != &t) others += s.debrisNumber;
        EXPECT_EQ(others, 0) << c.item << " changed another treasure";
    }
}

// ConvertId gives no treasure for 6908, so the pieces have nowhere to go: the call logs a line and
// the counts stay at 0.
TEST_F(BackpackTest, UnknownDebrisIsDroppedWithALine) {
    eng::LogCapture log;
    pack.ChangDebris("6908", 3);
    EXPECT_TRUE(log.Contains("未实现"));
    for (auto& s : pack.GetAllSecretTreasures()) EXPECT_EQ(s.debrisNumber, 0) << s.id;
}

// CanSalvage is not a pure query. Section and tile must both match the site first; then exactly
// two pieces of treasure_5 are raised to 4 and stored that way. Three pieces get no such lift and
// fall short of the need of 4, so having more can answer less.
TEST_F(BackpackTest, CanSalvageOnlyOnTheSiteOfTheCurrentSectionWithAllDebris) {
    ExploreSceneInitData::mapNum = "1002";
    SecretTreasure& five = Treasure(5);  // site 1002_45_45, needs 4

    five.debrisNumber = 2;
    EXPECT_EQ(five.CanSalvage(X_Y(45, 46)), "");
    EXPECT_EQ(five.debrisNumber, 2) << "off the site nothing is stored";
    ExploreSceneInitData::mapNum = "1001";  // the right tile of another section
    EXPECT_EQ(five.CanSalvage(X_Y(45, 45)), "");
    EXPECT_EQ(five.debrisNumber, 2);

    ExploreSceneInitData::mapNum = "1002";
    EXPECT_EQ(five.CanSalvage(X_Y(45, 45)), "treasure_5");
    EXPECT_EQ(five.debrisNumber, 4) << "two pieces count as four at the site";
    // The count is stored as 4 by now, so this search over the whole backpack meets the need
    // without the two-piece rule.
    EXPECT_EQ(pack.IsSearchTreasure(X_Y(45, 45)), "treasure_5");

    five.debrisNumber = 3;
    EXPECT_EQ(five.CanSalvage(X_Y(45, 45)), "");
    EXPECT_EQ(five.debrisNumber, 3);

    // treasure_2 has no such exception: 2 of 3 is refused, 3 of 3 answers its id, and once it is
    // owned both calls answer empty.
    SecretTreasure& two = Treasure(2);  // site 1002_24_30, needs 3
    two.debrisNumber = 2;
    EXPECT_EQ(two.CanSalvage(X_Y(24, 30)), "");
    two.debrisNumber = 3;
    EXPECT_EQ(two.CanSalvage(X_Y(24, 30)), "treasure_2");
    two.isAcquire = true;
    EXPECT_EQ(two.CanSalvage(X_Y(24, 30)), "");
    EXPECT_EQ(pack.IsSearchTreasure(X_Y(24, 30)), "");
}

// Placeholders fall into three groups: those below the debris count show their clue, those from
// the count up to the need turn blank, and those past the need keep their raw text. treasure_2
// needs 3, so 2 pieces show info0 and info1, blank info2 and leave info3. treasure_5 needs 4, so
// nothing raw remains. An owned treasure shows its history instead of clues.
TEST_F(BackpackTest, GetInfoRevealsOneClueAPieceAndNeverReadsPastTheFourth) {
    struct Case {
        int treasure;
        int debris;
        bool owned;
        const char* info;
    };
    // Clue text "[info0|info1|info2|info3]": area, section (area name cut out), x, y.
    const Case cases[] = {
        {2, 0, false, "尚无线索"},
        {2, 2, false, "线索\n[黑礁海|金沙滩|  |info3]"},  // 2 of 3: the third placeholder blank
        {5, 2, false, "线索\n[黑礁海|金沙滩|  |  ]"},
        {1, 1, false, "线索\n[翡翠湾|  |info2|info3]"},
        {3, 6, false, "线索\n[翡翠湾|翠波海域|31|35]"},  // needs 6: cut at the four clues
        {3, 5, false, "线索\n[翡翠湾|翠波海域|31|35]"},
        {2, 3, true, "秘宝2的来历"},
    };
    for (const Case& c : cases) {
        // Both fields are set in every case because the record outlives the case: treasure_2 is
        // used three times and treasure_3 twice.
        SecretTreasure& t = Treasure(c.treasure);
        t.debrisNumber = c.debris;
        t.isAcquire = c.owned;
        EXPECT_EQ(t.GetInfo(), c.info) << t.id << " with " << c.debris;
    }
}

// One call takes a single unit: from useNumber while it is above 0, otherwise from extraNumber. So
// 3/2 becomes 2/2, 0/2 becomes 0/1, and 0/0 stays as it is instead of going negative.
TEST_F(BackpackTest, ReduceUseNumSpendsUsesBeforeExtras) {
    struct Case {
        int use, extra, useAfter, extraAfter;
    };
    const Case cases[] = {{3, 2, 2, 2}, {0, 2, 0, 1}, {0, 0, 0, 0}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        SecretTreasure t("treasure_8");
        t.useNumber = c.use;
        t.extraNumber = c.extra;
        t.ReduceUseNum();
        EXPECT_EQ(t.useNumber, c.useAfter) << c.use << "/" << c.extra;
        EXPECT_EQ(t.extraNumber, c.extraAfter) << c.use << "/" << c.extra;
    }
}

TEST_F(BackpackTest, WindTreasureAtSeaSpendsAUseAndRedrawsTheWind) {
    EnterScene("Main");
    SecretTreasure& eight = Treasure(8);
    eight.isAcquire = true;
    ASSERT_EQ(eight.useNumber, 3);

    eng::LogCapture log;
    eight.Use();
    EXPECT_EQ(eight.useNumber, 2);
    EXPECT_TRUE(log.Contains("刷新前风向:")) << log.text();
    // Matching the logged line against the getters ties the text to the wind now in force.
    EXPECT_TRUE(log.Contains("刷新后风向:" + WindUtil::windd() + " 风力:" + WindUtil::windp())) << log.text();
    // A redraw has more than one possible outcome, so direction and force are checked against the
    // values they may take.
    EXPECT_TRUE((std::set<std::string>{"0", "3", "5"}.count(WindUtil::windd()))) << WindUtil::windd();
    EXPECT_TRUE((std::set<std::string>{"1", "2"}.count(WindUtil::windp()))) << WindUtil::windp();
    EXPECT_FALSE(ReminderUI::GetInstance()->reminderUI);

    eight.useNumber = 0;
    eight.extraNumber = 1;
    eight.Use();
    EXPECT_EQ(eight.extraNumber, 0);
}

TEST_F(BackpackTest, WindTreasureWithNoUsesLeftDoesNothing) {
    EnterScene("Main");
    SecretTreasure& eight = Treasure(8);
    eight.useNumber = 0;
    eight.extraNumber = 0;
    const std::string before = WindUtil::windd() + "/" + WindUtil::windp();
    eng::LogCapture log;
    eight.Use();
    // The lines before and after a redraw both contain this word, so its absence shows that
    // neither was written.
    EXPECT_FALSE(log.Contains("风向")) << log.text();
    EXPECT_EQ(WindUtil::windd() + "/" + WindUtil::windp(), before);
    EXPECT_EQ(eight.useNumber, 0);
    EXPECT_EQ(eight.extraNumber, 0);
}

// A use is spent only where the wind can be redrawn. In the port the call ends with the message,
// and the 3 uses remain for later.
TEST_F(BackpackTest, WindTreasureAwayFromTheSeaShowsTheMessageAndKeepsItsUses) {
    EnterScene("Port");
    SecretTreasure& eight = Treasure(8);
    eight.Use();
    EXPECT_EQ(ReminderText(), "只能在海上用");
    EXPECT_EQ(eight.useNumber, 3);
    EXPECT_EQ(WindUtil::windd(), "0");
    // The force is the telling value: "0" is also a direction a redraw can give, but a redrawn
    // force is "1" or "2".
    EXPECT_EQ(WindUtil::windp(), "0");
}

// The port is where the wind treasure raises its reminder, so the missing box shows that these two
// take another path through Use. Their counts stay at 3 and 2.
TEST_F(BackpackTest, OnlyTreasuresWithUsesOneDoAnythingWhenUsed) {
    EnterScene("Port");
    SecretTreasure& one = Treasure(1);  // uses 2
    one.Use();
    EXPECT_FALSE(ReminderUI::GetInstance()->reminderUI);
    EXPECT_EQ(one.useNumber, 3);

    SecretTreasure& four = Treasure(4);  // the gate spends the use, not the backpack
    four.Use();
    EXPECT_FALSE(ReminderUI::GetInstance()->reminderUI);
    EXPECT_EQ(four.useNumber, 2);
}

// Each level has its own list, and amounts of a repeated material are summed: level 1 gives 6001
// as 2 + 1 = 3, and level 2 gives 6003 as 5 + 4 = 9. Levels 0 and 3 have no list and give an empty
// map.
TEST_F(BackpackTest, GetRequriementAddsRepeatedMaterials) {
    SecretTreasure& five = Treasure(5);  // "6001,2;6002,3;6001,1" and "6003,5;6003,4"
    SaveMap<int32_t> lv1 = five.GetRequriement(1);
    ASSERT_EQ(lv1.size(), 2u);
    EXPECT_EQ(lv1.begin()->first, "6001");
    EXPECT_EQ(lv1["6001"], 3);
    EXPECT_EQ(lv1["6002"], 3);
    SaveMap<int32_t> lv2 = five.GetRequriement(2);
    ASSERT_EQ(lv2.size(), 1u);
    EXPECT_EQ(lv2["6003"], 9);
    EXPECT_TRUE(five.GetRequriement(3).empty());
    EXPECT_TRUE(five.GetRequriement(0).empty());
}

// The level suffix belongs to treasure_5 alone among those tried: treasure_4 at level 2 shows its
// bare name. A tip needs ownership, and even then a cell holding the text "null" counts as no tip.
TEST_F(BackpackTest, NameShowsTheLevelOnlyForTreasureFiveAndTipsOnlyOnceOwned) {
    SecretTreasure& five = Treasure(5);
    five.lv = 2;
    EXPECT_EQ(five.GetName(), "秘宝5LV2");
    Treasure(4).lv = 2;
    EXPECT_EQ(Treasure(4).GetName(), "秘宝4");

    SecretTreasure& one = Treasure(1);
    EXPECT_EQ(one.GetTips(), "");
    one.isAcquire = true;
    EXPECT_EQ(one.GetTips(), "秘宝1的用处");
    Treasure(6).isAcquire = true;  // tip "null"
    EXPECT_EQ(Treasure(6).GetTips(), "");
}

TEST_F(BackpackTest, OwnershipAndLicences) {
    EXPECT_FALSE(pack.HasLicence("treasure_6"));
    // Null here means not owned, although the row exists; callers must check the pointer before
    // using it.
    EXPECT_EQ(pack.GetSecretTreasure("treasure_6"), nullptr);
    // Despite sharing its name with the record type, this is a method call that marks the treasure
    // as owned.
    pack.SecretTreasure("treasure_6");
    pack.SecretTreasure("treasure_10");
    EXPECT_TRUE(pack.HasLicence("treasure_6"));
    EXPECT_TRUE(pack.HasAntWarshipDrawing());
    EXPECT_TRUE(pack.HasEnergyCore());
    EXPECT_FALSE(pack.HasAniEnergyMatrix());
    ASSERT_NE(pack.GetSecretTreasure("treasure_6"), nullptr);
    EXPECT_EQ(pack.GetSecretTreasure("treasure_6")->id, "treasure_6");

    eng::LogCapture log;
    pack.SecretTreasure("treasure_99");
    EXPECT_TRUE(log.Contains("treasure_99"));
    EXPECT_FALSE(pack.HasLicence("treasure_99"));
}

TEST_F(BackpackTest, RefillsGiveOwnedUseTreasuresTheirRowUsesAndLeaveExtras) {
    SecretTreasure& four = Treasure(4);
    SecretTreasure& eight = Treasure(8);
    for (SecretTreasure* t : {&four, &eight}) {
        // Uses start at 0, so a later 2 or 3 can only come from a refill, and extras start at 5,
        // so a refill that touched them would show.
        t->useNumber = 0;
        t->extraNumber = 5;
    }
    pack.RefillYearTreasures();
    EXPECT_EQ(four.useNumber, 0) << "not owned: keeps its uses";

    four.isAcquire = eight.isAcquire = true;
    pack.RefillYearTreasures();
    EXPECT_EQ(four.useNumber, 2);
    EXPECT_EQ(eight.useNumber, 0) << "the wind treasure refills by quarter";
    pack.RefillQuarterTreasures();
    EXPECT_EQ(eight.useNumber, 3);
    EXPECT_EQ(four.extraNumber, 5);
    EXPECT_EQ(eight.extraNumber, 5);
}

// Passing true as the second argument keeps the charge silent. After 3 silent and 2 announced
// charges the extras hold 5, but the single toast says "+2": the amount of its own call, not the
// total.
TEST_F(BackpackTest, ChargesGoToTheGateTreasureAsExtrasWithTheirToast) {
    pack.AddCharge(3, true);
    EXPECT_FALSE(PopBox::GetInstance()->instance);
    pack.AddCharge(2, false);
    EXPECT_EQ(Treasure(4).extraNumber, 5);
    EXPECT_EQ(Treasure(4).useNumber, 2);

    auto toast = PopBox::GetInstance()->instance;
    ASSERT_TRUE(toast);
    EXPECT_EQ(PopBox::GetInstance()->count, 1);
    eng::GameObject* value = toast->FindDeep("Text_2");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetComponent<eng::Text>()->text(), "+2");
}

// The bag is a plain list that keeps duplicates, not a count per gem. Deleting gem_1 from gem_1,
// gem_2, gem_1 takes the front entry and leaves the later one; an id the bag lacks changes
// nothing.
TEST_F(BackpackTest, GemsAreOneEntryEachAndDeleteTakesTheFirst) {
    pack.AddTreasure("gem_1");
    pack.AddTreasure("gem_2");
    pack.AddTreasure("gem_1");
    pack.DeleteTreasure("gem_1");
    EXPECT_EQ(pack.treasureBag, (std::vector<std::string>{"gem_2", "gem_1"}));
    pack.DeleteTreasure("gem_9");
    EXPECT_EQ(pack.treasureBag.size(), 2u);
}

// The table ends at treasure_10. Queries that need the row answer empty, while the record's own
// counts survive.
TEST_F(BackpackTest, ARecordWhoseRowIsGoneKeepsItsValuesAndAnswersEmpty) {
    SecretTreasure gone("treasure_11");
    gone.debrisNumber = 2;
    // Capture starts after construction, so a line from that first lookup is not seen; the queries
    // below must add none.
    eng::LogCapture log;
    EXPECT_EQ(gone.GetInfo(), "");
    EXPECT_EQ(gone.GetName(), "");
    EXPECT_EQ(gone.CanSalvage(X_Y(1, 1)), "");
    EXPECT_TRUE(gone.GetRequriement(1).empty());
    EXPECT_EQ(gone.debrisNumber, 2);
    EXPECT_FALSE(log.Contains("treasure_11")) << "said once, when first looked for";
}

TEST_F(BackpackTest, SavedShapeLeavesTheCachedRowOut) {
    SecretTreasure& two = Treasure(2);
    two.debrisNumber = 1;
    two.GetInfo();  // fills the caches
    const std::string text =
        R"({"id":"treasure_2","debrisNumber":1,"useNumber":3,"extraNumber":0,"lv":1,"isAcquire":false})";
    // The exact text fixes both the fields saved and their order, so a cached value slipping into
    // the save would show as an extra key.
    EXPECT_EQ(SaveJson::ToText(two), text);

    // Read back as a save is: the row is found again from the id.
    std::string error;
    auto back = SaveJson::FromText<SecretTreasure>(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(SaveJson::ToText(*back), text);
    // One piece out of three shows info0, blanks the next two and leaves info3, which takes both
    // the loaded count and the row.
    EXPECT_EQ(back->GetInfo(), "线索\n[黑礁海|  |  |info3]");
    EXPECT_EQ(SecretTreasure().lv, 1);

    MemberNames names;
    Backpack::SaveMembers(pack, names);
    EXPECT_EQ(names.names, (std::vector<std::string>{"allSecretTreasures", "treasureBag"}));

    Discovry d("disc_ss");
    d.isCommit = true;
    EXPECT_EQ(SaveJson::ToText(d), R"({"isCommit":true,"id":"disc_ss"})");
}

// Both lookups fall back instead of failing: disc_x and disc_lower are worth 0, and a last digit
// that is missing or names no kind gives None.
TEST_F(BackpackTest, DiscoveryFriendlinessByRarityAndKindByLastDigit) {
    const std::pair<const char*, int> friendly[] = {{"disc_c", 2},  {"disc_b", 4},  {"disc_a", 8},    {"disc_s", 15},
                                                    {"disc_ss", 30}, {"disc_x", 0}, {"disc_lower", 0}};
    for (auto& [id, value] : friendly) EXPECT_EQ(Discovry(id).GetFriendly(), value) << id;

    EXPECT_EQ(Discovry("disc_c").GetSailKnowledge(), SailKnowledge::Legend);
    EXPECT_EQ(Discovry("disc_ss").GetSailKnowledge(), SailKnowledge::Plant);
    EXPECT_EQ(Discovry("disc_x").GetSailKnowledge(), SailKnowledge::None);     // "Tid_know_9"
    EXPECT_EQ(Discovry("disc_lower").GetSailKnowledge(), SailKnowledge::None);  // no digit

    EXPECT_TRUE(Discovry("disc_c").Equals(Discovry("disc_c")));
    EXPECT_FALSE(Discovry("disc_c") == Discovry("disc_b"));
    // The id arrives after construction here, so the row has to be found when it is first needed,
    // not only in the constructor.
    Discovry read;  // as the save reader makes it
    read.id = "disc_a";
    EXPECT_EQ(read.GetFriendly(), 8);
}
