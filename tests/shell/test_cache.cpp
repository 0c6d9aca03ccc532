// The table cache and the text dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

namespace {
class CacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/tests/shell/assets");
    }
    void TearDown() override {
        ForgetReadAssets();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(CacheTest, TextsByIdWithLaterFilesWinningAndUnknownIdsComingBack) {
    struct Case {
        const char* key;
        const char* shown;
    };
    Case cases[] = {
        {"chatId_1", "第一份"},
        {"both", "来自第九份"},                   // "talk_zh" is read after "chatId_zh"
        {"spaced", "风\u00A0起\n云涌"},          // stored: space -> no-break space, "@" -> line break
        {"Tid_1", "潮汐"},
        {"not an id@second line", "not an id\nsecond line"},  // unknown: itself, spaces kept
    };
    eng::LogCapture cap;
    for (auto& c : cases) EXPECT_EQ(LanguageUtil::get(c.key), c.shown) << c.key;
    // The other seven language files are missing here: each is logged, the rest still load.
    EXPECT_TRUE(cap.Contains("Name_Tid_zh"));
    EXPECT_TRUE(cap.Contains("girltalktid_zh"));
}

TEST_F(CacheTest, RandomMessageSkipsNullsAndEmptyGivesEmpty) {
    EXPECT_EQ(LanguageUtil::getRandomMessage(nlohmann::ordered_json::array({"null", "null"})), "");
    EXPECT_EQ(LanguageUtil::getRandomMessage(nlohmann::ordered_json::array({"null", "Tid_1"})), "潮汐");
    EXPECT_EQ(LanguageUtil::getRandomMessage(std::vector<std::string>{}), "");
    EXPECT_EQ(LanguageUtil::getRandomMessage(std::vector<std::string>{"Tid_1"}), "潮汐");
}

TEST_F(CacheTest, GetDataCachesUnlessToldNotToAndHandlesSurviveClear) {
    auto first = JsonDataManager::getData("ships", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 0u) << "dontcache alone keeps nothing";
    auto cached = JsonDataManager::getData("ships");
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 1u);
    EXPECT_EQ(JsonDataManager::getData("ships", true), cached) << "dontcache still returns the cached table";
    JsonDataManager::Clear();
    EXPECT_EQ((*cached)["2104"]["name"], "帆船") << "a held table stays valid after Clear";
    EXPECT_NE(JsonDataManager::getData("ships"), cached) << "read again after Clear";
}

TEST_F(CacheTest, GetDataByIdRowsWholeTableAndErrors) {
    auto whole = JsonDataManager::getDataById("ships", std::nullopt);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 3u);
    auto row = JsonDataManager::getDataById("ships", "2106");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["name"], "快船");
    EXPECT_FALSE(JsonDataManager::getDataById("ships", "9999"));
    EXPECT_FALSE(JsonDataManager::getDataById("ships", "2107")) << "a number id never matches a text";
    JsonDataManager::Clear();
    EXPECT_EQ((*row)["id"], "2106") << "a row handle keeps its table alive";

    eng::LogCapture cap;
    EXPECT_FALSE(JsonDataManager::getData("missing"));
    EXPECT_TRUE(cap.Contains("检查配置文件:JsonData/missing"));
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 0u);
    cap.Clear();
    EXPECT_FALSE(JsonDataManager::getDataById("missing", "1"));
    EXPECT_TRUE(cap.Contains("检查配置文件:JsonData/missing"));
    EXPECT_TRUE(cap.Contains("请检查配置1"));
    cap.Clear();
    EXPECT_FALSE(JsonDataManager::getDataById("missing", "1"));
    EXPECT_FALSE(cap.Contains("检查配置文件")) << "the none is remembered until the scene changes";
    EXPECT_TRUE(cap.Contains("请检查配置1"));
    EXPECT_FALSE(JsonDataManager::getDataById("notobject", std::nullopt));
    cap.Clear();
    EXPECT_FALSE(JsonDataManager::getData("broken"));
    EXPECT_TRUE(cap.Contains("检查配置文件:JsonData/broken"));
}

TEST_F(CacheTest, TablesKeepFileOrderAndTheCardTableHasOneFile) {
    // Walks "in table order" and seeded key picks depend on the file's order, never a sorted one.
    auto t = JsonDataManager::getData("order");
    ASSERT_TRUE(t);
    std::vector<std::string> keys;
    for (auto& [key, row] : t->items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"9", "1", "5", "10"}));
    // Both spellings of the card table read roguelikecardconf.json.
    auto upper = JsonDataManager::getData("RogueLikeCardConf");
    ASSERT_TRUE(upper);
    EXPECT_TRUE(upper->contains("card_1"));
    EXPECT_EQ(JsonDataManager::FileNameOf("roguelikecardconf"), "roguelikecardconf");
}

TEST_F(CacheTest, PrefabCacheRemembersMissesAndPreloadStoresOnlyHits) {
    PrefabDataManager::Clear();
    PrefabDataManager::PreloadPrefab("Nope");
    EXPECT_FALSE(PrefabDataManager::Has("Nope"));
    EXPECT_EQ(PrefabDataManager::getPrefab("Nope"), nullptr);
    EXPECT_TRUE(PrefabDataManager::Has("Nope")) << "a miss is remembered as none";
    PrefabDataManager::Clear();
    EXPECT_FALSE(PrefabDataManager::Has("Nope"));
}
