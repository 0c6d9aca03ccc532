// The captain window's resources carry every part its code looks up, each once, with its widget
// and known texts; the ancestor science still finds its own in the shared detail panel. The data
// check holds the tables to what the window can show.
#include "governance/captain/CaptainParts.h"
#include "port/street/StreetParts.h"
#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

namespace {

using CaptainResourcesTest = EngineTest;

TEST_F(CaptainResourcesTest, EveryPanelHasItsPartsOnceAndTheSharedDetailKeepsTheSciencesToo) {
    ExpectShippedPanels(CaptainParts::RequiredParts(), [](eng::GameObject* root) {
        if (root->name != "SkillInfo(Clone)" && root->name != "SkillInfo") return;
        // The captain's side starts hidden, so the science panel draws as before.
        EXPECT_FALSE(root->FindDeep("skill_1")->activeSelf());
        for (const auto& res : StreetParts::RequiredParts())
            if (res.path == "UI/Common/Leadinformation/SkillInfo") ExpectParts(root, res.parts);
    });
}

TEST(CaptainDataChecksTest, TheSampleFitsTheWindowAndEachBreakIsNamed) {
    EXPECT_EQ(CheckLines(std::string(TIDEMARK_SOURCE_DIR) + "/assets"), "");
    ExpectEachFaultReported({
        {"treasure", [](SampleCopy::OJson& t) { t["treasure_5"]["uses"] = "2"; },
         "table \"treasure\" row \"treasure_5\" column \"uses\""},
        {"treasure", [](SampleCopy::OJson& t) { t["treasure_5"]["material_1"] = "6001,1;6003,1;6005,1"; },
         "table \"treasure\" row \"treasure_5\" column \"material_1\": 3 materials"},
        {"treasure", [](SampleCopy::OJson& t) { t["treasure_5"]["material_2"] = "6093,100"; },
         "table \"treasure\" row \"treasure_5\" column \"material_2\": names money"},
        {"treasure",
         [](SampleCopy::OJson& t) {
             t["treasure_11"] = t["treasure_10"];
             t["treasure_11"]["id"] = "treasure_11";
         },
         "table \"treasure\": 11 rows"},
        {"CharacterSkill", [](SampleCopy::OJson& t) { t.erase("24"); }, "table \"CharacterSkill\": 23 rows"},
    });
}

}  // namespace
