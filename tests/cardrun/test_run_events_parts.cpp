// The shipped relic, attribute, max-HP and heal panels carry the parts and clips their code uses.
#include <gtest/gtest.h>

#include "cardrun/side/RunEventParts.h"
#include "engine/res/Resources.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

class RunEventPartsTest : public EngineTest {};

TEST_F(RunEventPartsTest, ShippedPanelsCarryTheirPartsAndClips) {
    ExpectShippedPanels(RunEventParts::RequiredParts(), {}, RunEventParts::SharedNames());
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (auto& [resource, clip] : RunEventParts::RequiredClips()) {
        SCOPED_TRACE(resource);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/UI/" + resource);
        ASSERT_TRUE(root);
        ExpectClips(root, {clip});
    }
}
