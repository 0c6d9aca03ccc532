// The card-run battle screen's shipped panels, and check-data's report of a broken copy.
#include <gtest/gtest.h>

#include "cards/battle/ui/RlcardBattleParts.h"
#include "engine/core/Files.h"
#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

class RlcardScreenChecks : public EngineTest {};

TEST_F(RlcardScreenChecks, ShippedPanelsCarryTheirPartsAndClips) {
    ExpectShippedPanels(RlcardBattleParts::RequiredParts(), {}, RlcardBattleParts::SharedNames());
    // Resource paths are resolved against this folder, so the loop below loads the shipped panels.
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (const RlcardBattleParts::Resource& r : RlcardBattleParts::Resources()) {
        SCOPED_TRACE(r.path);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/UI/RLCard/" + r.path);
        ASSERT_TRUE(root);
        std::vector<std::pair<std::string, std::string>> clips;
        for (const auto& [part, clip] : r.clips) {
            // The table names a part in three ways: empty for the root, a path with a slash, or a
            // bare name to look for at any depth. Only the last needs the search.
            eng::GameObject* g = part.empty() || part.find('/') != std::string::npos ? nullptr : root->FindDeep(part);
            // A found part is turned into its path below the root, with one more character cut for
            // the slash. The root itself is kept out, since cutting past the end of its path would
            // throw. A part that was not found goes on under its bare name.
            clips.emplace_back(g && g != root ? g->path().substr(root->path().size() + 1) : part, clip);
        }
        ExpectClips(root, clips);
    }
}

TEST_F(RlcardScreenChecks, ABrokenCopyIsReported) {
    SampleCopy copy;
    const std::string from = std::string(TIDEMARK_SOURCE_DIR) + "/assets/";
    for (const char* dir : {"Prefabs/UI/RLCard/Battle", "Prefabs/UI/RLCard", "Anim/RLCard"}) {
        ASSERT_TRUE(eng::Files::MakeDirs(copy.dir() + "/" + dir));
        for (const std::string& name : eng::Files::ListDir(from + dir)) {
            std::string text;
            if (!eng::Files::ReadFile(from + dir + "/" + name, text)) continue;  // a folder
            // The main panel loses its gate, the status icons their flash, the deal its pace.
            if (name == "newcardbattle.json") text.replace(text.find("\"bg\""), 4, "\"gate\"");
            // The length covers the quotes as well: 10 characters for "cardbuff". Only the first
            // occurrence is changed, and a file without it makes replace throw, which fails the
            // test.
            if (name == "BuffIcon.controller.json") text.replace(text.find("\"cardbuff\""), 10, "\"flash\"");
            if (name == "HandCard.controller.json") {
                const std::string deal = "\"name\": \"playercardselectnew_1\",\n   \"length\": 0.25";
                // The search spans a line break and its indentation, so a reformatted controller
                // file stops the test here.
                ASSERT_NE(text.find(deal), std::string::npos);
                text.replace(text.find(deal), deal.size(), "\"name\": \"playercardselectnew_1\",\n   \"length\": 0.7");
            }
            ASSERT_TRUE(eng::Files::WriteFileAtomic(copy.dir() + "/" + dir + "/" + name, text));
        }
    }
    const std::string all = CheckLines(copy.dir());
    for (const char* line : {"Prefabs/UI/RLCard/Battle/newcardbattle: no part \"bg\"",
                             "Prefabs/UI/RLCard/Battle/buff: \"Player01\" has no clip \"cardbuff\" in Anim/RLCard/BuffIcon.controller",
                             "Prefabs/UI/RLCard/Battle/newcardbattle: four deals of \"playercardselectnew_1\""})
        EXPECT_NE(all.find(line), std::string::npos) << line << "\nin:\n" << all;
    // The life gauge's panel was copied unchanged, so the report must have no line for it.
    EXPECT_EQ(all.find("Prefabs/UI/RLCard/Battle/lifeslider:"), std::string::npos) << all;
}
