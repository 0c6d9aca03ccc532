// The shipped resources of the authority buildings and the quarterly report carry each part the
// code looks up, with its widget, one part to a name and texts whose ids the language tables hold.
#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "governance/GovernanceParts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"
#include "tests/shell/UseAssets.h"

namespace {

using GovernanceResourcesTest = EngineTest;

TEST_F(GovernanceResourcesTest, EachResourceHasItsParts) {
    UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (const auto& [path, parts] : GovernanceParts::RequiredParts()) {
        SCOPED_TRACE(path);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/" + path);
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectOwnNamesAndKnownTextIds(root, {});
        ExpectParts(root, parts);
    }
    // The palace's girl waits hidden until one stands there.
    eng::GameObject* palace = eng::Resources::Instantiate("Prefabs/UI/Port/palace/palaceUI");
    ASSERT_TRUE(palace);
    EXPECT_FALSE(palace->FindDeep("GirlBtn")->activeSelf());
}

}  // namespace
