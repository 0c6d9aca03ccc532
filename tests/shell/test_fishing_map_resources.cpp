// The fishing panels' and the map panels' resources carry every part their code looks up, each
// once, with its widget; their text ids are in the language tables and the fishing animators have
// the clips whose lengths the flow waits for.
#include <gtest/gtest.h>

#include "explore/fishing/FishingParts.h"
#include "explore/map/MapPanelParts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

using FishingMapResourcesTest = EngineTest;

TEST_F(FishingMapResourcesTest, EveryPanelHasItsPartsOnceAndItsTextIdsInTheLanguageTables) {
    ExpectShippedPanels(FishingParts::RequiredParts(), [](eng::GameObject* root) {
        if (root->name == "FishingAnimUI(Clone)") ExpectClips(root, FishingParts::AnimClips());
    });
    // The world panel's two maps each carry their own "self": checked below with that name shared.
    std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> panels;
    for (auto& p : MapPanelParts::RequiredParts())
        if (p.first != "Common/Map/Worldmap") panels.push_back(p);
    ExpectShippedPanels(panels);
}

TEST_F(FishingMapResourcesTest, TheWorldPanelsMapsEachHaveTheShipMarker) {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    LanguageUtil::ResetForTest();
    JsonDataManager::Clear();
    for (auto& [resource, parts] : MapPanelParts::RequiredParts()) {
        if (resource != "Common/Map/Worldmap") continue;
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/UI/" + resource);
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectOwnNamesAndKnownTextIds(root, {"self"});
        ExpectParts(root, parts);
    }
    LanguageUtil::ResetForTest();
    JsonDataManager::Clear();
}

TEST_F(FishingMapResourcesTest, TheMarkerTemplatesHaveTheirParts) {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (auto& [resource, parts] : MapPanelParts::MarkerParts()) {
        SCOPED_TRACE(resource);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/UI/" + resource);
        ASSERT_TRUE(root);
        ExpectOwnNamesAndKnownTextIds(root);
        ExpectParts(root, parts);
    }
}
