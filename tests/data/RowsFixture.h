#pragma once
// Row tests read small tables from tests/data/assets/<folder>/JsonData.
#include <string>

#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

class RowsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseAssets("rows");
    }
    void TearDown() override {
        ForgetReadAssets();
        EngineTest::TearDown();
    }
    // Points the tables at another fixture folder, forgetting everything read before.
    static void UseAssets(const std::string& folder) {
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/tests/data/assets/" + folder);
    }
};
