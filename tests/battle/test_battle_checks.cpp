// The data check's battle rules: each broken in a copy of the shipped assets, all reported in one run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Files.h"
#include "tests/data/SampleCopy.h"

namespace {
// The battle prefabs beside the copied tables, so the picture and pool rules have files to read.
void CopyBattlePrefabs(const std::string& dir) {
    const std::string from = std::string(TIDEMARK_SOURCE_DIR) + "/assets/Prefabs/battle";
    // The empty entry is the battle folder itself, so it is made and filled before the two folders
    // inside it. Both passes build the same relative path on the source and the copy side.
    for (const char* sub : {"", "/pool", "/Weapon"}) {
        // A failed ASSERT returns from this helper alone. The calling test is marked failed but
        // still runs on.
        ASSERT_TRUE(eng::Files::MakeDirs(dir + "/Prefabs/battle" + sub));
        for (const std::string& name : eng::Files::ListDir(from + sub)) {
            std::string text;
            // The pass over the battle folder also lists pool and Weapon, which have their own
            // passes, so an unreadable name is skipped instead of failing the test.
            if (!eng::Files::ReadFile(from + sub + "/" + name, text)) continue;  // a folder
            ASSERT_TRUE(eng::Files::WriteFileAtomic(dir + "/Prefabs/battle" + sub + "/" + name, text));
        }
    }
}
}  // namespace

TEST(BattleChecks, EveryRuleReportsItsBrokenCopy) {
    SampleCopy copy;
    CopyBattlePrefabs(copy.dir());
    // Row 4002 of "npcboat" names this prefab, so that row is expected in two lines: one for the
    // missing prefab, one for its crew of 0 set below.
    ASSERT_TRUE(eng::Files::RemoveTree(copy.dir() + "/Prefabs/battle/2106_2b.json"));
    // One removed file is expected to give two lines, one for the missing template and one for the
    // pool that then lacks "tornado".
    ASSERT_TRUE(eng::Files::RemoveTree(copy.dir() + "/Prefabs/battle/pool/tornado.json"));
    // The prefab still exists and is valid JSON with a child, so the expected line is the one
    // about the missing "ShipSprite", not the one about a missing prefab.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(copy.dir() + "/Prefabs/battle/ship_2109_1b.json",
                                            R"({"name": "ship_2109_1b", "children": [{"name": "Canvas"}]})"));
    // Every fault sits in a row of its own, so its expected line can be told apart by row and
    // column. The -700 in row 4004 is the exact edge: guard + 700 gives 0, which the battle would
    // divide by.
    copy.Edit("npcboat", [](auto& j) {
        j["4001"]["logoid"] = "Enemy_Boat";
        j["4002"]["sn"] = "0";
        j["4003"]["fgt"] = "-2";
        j["4004"]["amr"] = "-700";
        j["4005"]["end"] = "inf";
    });
    copy.Edit("npcbattle", [](auto& j) { j["1"]["kper"] = "-0.5"; });
    copy.Edit("npctype", [](auto& j) { j["2"]["fpsp"] = "nan"; });
    copy.Edit("gameCfg", [](auto& j) { j["startSpeedInBattle"] = "fast"; });

    const std::string all = CheckLines(copy.dir());
    // Lines are searched as substrings of the whole report, so their order and further lines don't
    // matter.
    for (const char* line : {
             "table \"npcboat\" row \"4002\" column \"logoid\": no battle ship prefab \"Prefabs/battle/2106_2b\"",
             "table \"ship\" row \"2109\" column \"logoid\": battle ship prefab \"Prefabs/battle/ship_2109_1b\" has no "
             "child \"ShipSprite\"",
             "Prefabs/battle/BattleScene: pool template \"Prefabs/battle/pool/tornado\" is missing",
             "Prefabs/battle/BattleScene: the pool has no template for \"tornado\"",
             "table \"npcboat\" row \"4001\" column \"logoid\": \"Enemy_Boat\" holds \"us\" or \"enemy\", which the "
             "battle reads as a side",
             "table \"npcboat\" row \"4002\" column \"sn\": no crew: the ship would sink as the battle starts",
             "table \"npcboat\" row \"4003\" column \"fgt\": \"-2\" is a negative factor",
             "table \"npcboat\" row \"4004\" column \"amr\": a guard of -700 is -700 or less; the battle divides by "
             "guard + 700",
             "table \"npcboat\" row \"4005\" column \"end\": \"inf\" is not a finite number",
             "table \"npcbattle\" row \"1\" column \"kper\": \"-0.5\" is a negative factor",
             "table \"npctype\" row \"2\" column \"fpsp\": \"nan\" is not a finite number",
             "table \"gameCfg\" key \"startSpeedInBattle\": \"fast\" is no integer",
         })
        EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;

    // A key can't be both malformed and absent in one copy, so the absent case needs a fresh one.
    SampleCopy missing;
    missing.Edit("gameCfg", [](auto& j) { j.erase("startSpeedInBattle"); });
    EXPECT_NE(CheckLines(missing.dir()).find("\"startSpeedInBattle\": missing"), std::string::npos);
}

TEST(BattleChecks, PanelPartsAndLootCellsAreReported) {
    SampleCopy copy;
    CopyBattlePrefabs(copy.dir());
    const std::string ui = copy.dir() + "/Prefabs/UI/Battle";
    ASSERT_TRUE(eng::Files::MakeDirs(ui));
    const std::string from = std::string(TIDEMARK_SOURCE_DIR) + "/assets/Prefabs/UI/Battle";
    for (const std::string& name : eng::Files::ListDir(from)) {
        std::string text;
        // Unlike in the helper above, an unreadable name ends the test here, so this folder may
        // hold nothing but files.
        ASSERT_TRUE(eng::Files::ReadFile(from + "/" + name, text));
        // The win panel loses its bonus label and the sixth goods slot.
        if (name == "Win.json") {
            // The quotes are part of the match, so a longer name that starts with "good_6" is left
            // alone. Both names must occur in Win.json: replace throws std::out_of_range when find
            // returns npos.
            for (const char* part : {"\"AD_Btn_Text\"", "\"good_6\""})
                text.replace(text.find(part), std::string(part).size(), "\"gone\"");
        }
        ASSERT_TRUE(eng::Files::WriteFileAtomic(ui + "/" + name, text));
    }
    // Overwrites the prefab copied at the start, so it has to come after CopyBattlePrefabs. Image1
    // is present but has no animator, which separates this rule from one about a missing child.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(copy.dir() + "/Prefabs/battle/Weapon/NumericalValue2.json",
                                            R"({"name": "NumericalValue2", "children": [{"name": "Canvas", "children": [{"name": "Image1"}]}]})"));
    // Row 1001 loses one column and row 1003 goes entirely, because the two cases are reported
    // with different lines.
    copy.Edit("proloot", [](auto& j) {
        j["1001"].erase("pfleet_C");
        j.erase("1003");
    });
    const std::string all = CheckLines(copy.dir());
    for (const char* line : {
             "Prefabs/UI/Battle/Win: no part \"AD_Btn_Text\"",
             "Prefabs/UI/Battle/Win: no part \"good_6\"",
             "Prefabs/UI/Common/GameoverUI: missing; the battle opens it",
             "Prefabs/battle/Weapon/NumericalValue2: \"Canvas/Image1\" has no animator; it would show for no time",
             "table \"proloot\" row \"1001\" column \"pfleet_C\": missing: fleet \"2712\" of \"pfleet\" sails the section",
             "table \"proloot\": no row for section \"1003\"; its battles roll no loot",
         })
        EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
    // Lose.json was copied unchanged, so a line about it would be a false report.
    EXPECT_EQ(all.find("Prefabs/UI/Battle/Lose:"), std::string::npos) << all;
}

TEST(BattleChecks, SkillRulesReportTheirBrokenCopy) {
    SampleCopy copy;
    CopyBattlePrefabs(copy.dir());
    const std::string puffer = copy.dir() + "/Prefabs/battle/2154_2b.json";
    std::string text;
    ASSERT_TRUE(eng::Files::ReadFile(puffer, text));
    const size_t at = text.find("\"FirePoint_3\"");
    ASSERT_NE(at, std::string::npos);
    // 13 is the length of "FirePoint_3" with its two quotes: 11 + 2. The new name is just as long,
    // and the JSON stays valid.
    text.replace(at, 13, "\"FirePoint_9\"");
    ASSERT_TRUE(eng::Files::WriteFileAtomic(puffer, text));
    copy.Edit("gameConfig", [](auto& j) { j["battleGCD"] = "-160"; });
    copy.Edit("skill", [](auto& j) {
        j.erase("3810");
        j.erase("3815");
    });
    // The new list has entries for c_sp and c_atk but none for c_rog, the one the expected line
    // asks for.
    copy.Edit("equip", [](auto& j) { j["equip_1005"]["e_status"] = {"c_sp,3000", "c_atk,30"}; });
    const std::string all = CheckLines(copy.dir());
    for (const char* line : {
             "table \"gameConfig\" key \"battleGCD\": \"-160\" is no positive number; the battle would have no skills",
             "table \"skill\": no row \"3810\"; the battle's skill 3810 is missing",
             "table \"skill\": no row \"3815\", which the test battle's fleet uses",
             "table \"equip\" row \"equip_1005\" column \"e_status\": no \"c_rog\"; the barrage's missiles need it",
             "Prefabs/battle/2154_2b: no child \"FirePoint_3\"; the monster's shots would start at its middle",
         })
        EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
    // The sister prefab was not touched. Leaving the child's name out of the search catches a
    // complaint about any of its children.
    EXPECT_EQ(all.find("2154_1b: no child"), std::string::npos);
}
