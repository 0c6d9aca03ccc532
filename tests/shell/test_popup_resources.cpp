// The find and event popup and the lookout's list and card carry every part their code looks up,
// each once ("Text" under both choice buttons), with its widget, and their text ids are in the
// language tables.
#include <gtest/gtest.h>

#include "explore/events/PopupParts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"

using PopupResourcesTest = EngineTest;

TEST_F(PopupResourcesTest, EveryPanelHasItsPartsOnceAndItsTextIdsInTheLanguageTables) {
    ExpectShippedPanels(PopupParts::RequiredParts(), {}, {PopupParts::SharedName});
}
