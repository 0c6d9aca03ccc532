#pragma once
// Row tests read small tables from tests/data/assets/<folder>/JsonData.
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "tests/engine/EngineFixture.h"

class RowsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseAssets("rows");
    }
    void TearDown() override {
        JsonDataManager::Clear();
        LanguageUtil::ResetForTest();
        EngineTest::TearDown();
    }
    // Points the tables at another fixture folder, forgetting everything read before.
    static void UseAssets(const std::string& folder) {
        eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/tests/data/assets/" + folder);
        eng::Resources::ClearCache();
        JsonDataManager::Clear();
        LanguageUtil::ResetForTest();
    }
};
