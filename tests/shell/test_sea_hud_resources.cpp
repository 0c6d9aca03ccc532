// The sea HUD's and the cards' resources carry every part their code looks up, each once, with its
// widget, and their text ids are in the language tables.
#include <gtest/gtest.h>

#include "explore/hud/SeaHudParts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

using SeaHudResourcesTest = EngineTest;

TEST_F(SeaHudResourcesTest, EveryPanelHasItsPartsOnceAndItsTextIdsInTheLanguageTables) {
    ExpectShippedPanels(SeaHudParts::RequiredParts());
}
