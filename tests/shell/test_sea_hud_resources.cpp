// The sea HUD's, the landing screens' and the cards' resources carry every part their code looks
// up, each once, with its widget, and their text ids are in the language tables.
#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "explore/hud/SeaHudParts.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

using SeaHudResourcesTest = EngineTest;

TEST_F(SeaHudResourcesTest, EveryPanelHasItsPartsOnceAndItsTextIdsInTheLanguageTables) {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    LanguageUtil::ResetForTest();
    JsonDataManager::Clear();
    for (auto& [resource, parts] : SeaHudParts::RequiredParts()) {
        SCOPED_TRACE(resource);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/UI/" + resource);
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectOwnNamesAndKnownTextIds(root);
        ExpectParts(root, parts);
    }
    LanguageUtil::ResetForTest();
    JsonDataManager::Clear();
}
