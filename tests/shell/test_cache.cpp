// The table cache, the text dictionary, the prefab and sprite caches, the icon atlases and the
// animation-clip lookup.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/cache/SpritesDataManager.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

namespace {
// Points the readers at a small set of test assets for each test. The caches are static and
// outlive a test, so they are emptied afterwards; otherwise the next test could be given tables or
// sprites from this folder.
class CacheTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the asset folder is chosen on an engine that is
        // already prepared. TearDown goes the other way round and lets the base finish last.
        EngineTest::SetUp();
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/tests/shell/assets");
    }
    void TearDown() override {
        SpritesDataManager::Clear();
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
    // The capture opens before the first lookup, because that lookup loads the language files and
    // reports the missing ones.
    eng::LogCapture cap;
    for (auto& c : cases) EXPECT_EQ(LanguageUtil::get(c.key), c.shown) << c.key;
    // The other seven language files are missing here: each is logged, the rest still load.
    EXPECT_TRUE(cap.Contains("Name_Tid_zh"));
    EXPECT_TRUE(cap.Contains("girltalktid_zh"));
}

TEST_F(CacheTest, RandomMessageSkipsNullsAndEmptyGivesEmpty) {
    // Covers both forms of the argument, a JSON array and a vector of strings. The text "null"
    // marks an entry to skip. With one usable id left the random pick has a single outcome, so
    // "潮汐" can be expected exactly; with none left the result is an empty text.
    EXPECT_EQ(LanguageUtil::getRandomMessage(nlohmann::ordered_json::array({"null", "null"})), "");
    EXPECT_EQ(LanguageUtil::getRandomMessage(nlohmann::ordered_json::array({"null", "Tid_1"})), "潮汐");
    EXPECT_EQ(LanguageUtil::getRandomMessage(std::vector<std::string>{}), "");
    EXPECT_EQ(LanguageUtil::getRandomMessage(std::vector<std::string>{"Tid_1"}), "潮汐");
}

TEST_F(CacheTest, GetDataCachesUnlessToldNotToAndHandlesSurviveClear) {
    // The second argument is dontcache. It stops a table from being added to the cache, but does
    // not stop one already there from being used.
    auto first = JsonDataManager::getData("ships", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 0u) << "dontcache alone keeps nothing";
    auto cached = JsonDataManager::getData("ships");
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 1u);
    // This compares handles, not contents: both calls must give the very same table.
    EXPECT_EQ(JsonDataManager::getData("ships", true), cached) << "dontcache still returns the cached table";
    JsonDataManager::Clear();
    EXPECT_EQ((*cached)["2104"]["name"], "帆船") << "a held table stays valid after Clear";
    // The old table is still held by cached, so a table read again has to live at another address
    // and the handles must differ.
    EXPECT_NE(JsonDataManager::getData("ships"), cached) << "read again after Clear";
}

TEST_F(CacheTest, GetDataByIdRowsWholeTableAndErrors) {
    // No id at all asks for the whole table, where an id asks for one row.
    auto whole = JsonDataManager::getDataById("ships", std::nullopt);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 3u);
    auto row = JsonDataManager::getDataById("ships", "2106");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["name"], "快船");
    EXPECT_FALSE(JsonDataManager::getDataById("ships", "9999"));
    // This row's id is stored as a number, while the lookup compares texts, so it is not found
    // even though the digits agree.
    EXPECT_FALSE(JsonDataManager::getDataById("ships", "2107")) << "a number id never matches a text";
    JsonDataManager::Clear();
    EXPECT_EQ((*row)["id"], "2106") << "a row handle keeps its table alive";

    eng::LogCapture cap;
    EXPECT_FALSE(JsonDataManager::getData("missing"));
    EXPECT_TRUE(cap.Contains("检查配置文件:JsonData/missing"));
    // A failed getData leaves no entry behind. The getDataById below therefore tries the file
    // again and logs the file error a second time.
    EXPECT_EQ(JsonDataManager::cachedTableCount(), 0u);
    cap.Clear();
    EXPECT_FALSE(JsonDataManager::getDataById("missing", "1"));
    EXPECT_TRUE(cap.Contains("检查配置文件:JsonData/missing"));
    EXPECT_TRUE(cap.Contains("请检查配置1"));
    cap.Clear();
    // After a failed getDataById the miss is remembered. The same call now reports only the row it
    // could not find, not the file.
    EXPECT_FALSE(JsonDataManager::getDataById("missing", "1"));
    EXPECT_FALSE(cap.Contains("检查配置文件")) << "the none is remembered until the scene changes";
    EXPECT_TRUE(cap.Contains("请检查配置1"));
    // A file whose top level is not an object cannot serve as a table of rows, so even a request
    // for the whole gives none.
    EXPECT_FALSE(JsonDataManager::getDataById("notobject", std::nullopt));
    cap.Clear();
    // A file that does not parse is reported with the same message as one that is missing.
    EXPECT_FALSE(JsonDataManager::getData("broken"));
    EXPECT_TRUE(cap.Contains("检查配置文件:JsonData/broken"));
}

TEST_F(CacheTest, TablesKeepFileOrderAndTheCardTableHasOneFile) {
    // Walks "in table order" and seeded key picks depend on the file's order, never a sorted one.
    auto t = JsonDataManager::getData("order");
    ASSERT_TRUE(t);
    std::vector<std::string> keys;
    for (auto& [key, row] : t->items()) keys.push_back(key);
    // The order tells file order from both kinds of sorting: as texts the keys would come out 1,
    // 10, 5, 9, and as numbers 1, 5, 9, 10.
    EXPECT_EQ(keys, (std::vector<std::string>{"9", "1", "5", "10"}));
    // Both spellings of the card table read roguelikecardconf.json.
    auto upper = JsonDataManager::getData("RogueLikeCardConf");
    ASSERT_TRUE(upper);
    EXPECT_TRUE(upper->contains("card_1"));
    EXPECT_EQ(JsonDataManager::FileNameOf("roguelikecardconf"), "roguelikecardconf");
}

TEST_F(CacheTest, PrefabCacheRemembersMissesAndPreloadStoresOnlyHits) {
    // The prefab cache is static and the fixture's TearDown does not clear it by name, so the test
    // empties it itself.
    PrefabDataManager::Clear();
    // Preloading tries the same absent prefab but must not record the miss; only getPrefab does
    // that. Has therefore turns true after getPrefab although the pointer is null.
    PrefabDataManager::PreloadPrefab("Nope");
    EXPECT_FALSE(PrefabDataManager::Has("Nope"));
    EXPECT_EQ(PrefabDataManager::getPrefab("Nope"), nullptr);
    EXPECT_TRUE(PrefabDataManager::Has("Nope")) << "a miss is remembered as none";
    PrefabDataManager::Clear();
    EXPECT_FALSE(PrefabDataManager::Has("Nope"));
}

TEST_F(CacheTest, SpritesByPathAndNameAreKeptUntilTheSceneChanges) {
    SpritesDataManager::Clear();
    struct Case {
        const char* path;
        std::optional<std::string> name;
        const char* want;  // the sprite's name, "" for none
    };
    const Case cases[] = {
        {"Test/lone", std::nullopt, "lone"},          // a lone PNG is its one sprite
        {"Test/lone", "other", ""},                   // ... whose name is the file's
        {"Test/several", std::nullopt, "a_first"},    // an atlas without a name: its first sprite
        {"Test/several", "b_second", "b_second"},
        {"Test/several", "nope", ""},
        {"Test/missing", std::nullopt, ""},
        {"../JsonData/tiny", std::nullopt, ""},       // outside Sprites/: refused
    };
    for (const Case& c : cases) {
        auto first = SpritesDataManager::getSprite(c.path, c.name);
        // No sprite is turned into an empty name, so hits and misses are checked by one
        // comparison.
        EXPECT_EQ(first ? first->name() : std::string(), c.want) << c.path;
        // For a miss both calls give null, so the same line also shows that asking again does not
        // change the answer.
        EXPECT_EQ(SpritesDataManager::getSprite(c.path, c.name), first) << c.path << ": a hit is the same sprite";
    }
    // The cache is keyed by path alone. The seven cases use four paths: Test/lone, Test/several,
    // Test/missing and the refused one. Asking for another name in a known path adds nothing.
    EXPECT_EQ(SpritesDataManager::cachedCount(), 4u) << "misses are kept too, as empty lists";

    // dontcache on a path not yet cached leaves nothing behind; on a cached one it reads the cache.
    SpritesDataManager::Clear();
    auto loose = SpritesDataManager::getSprite("Test/lone", std::nullopt, true);
    ASSERT_TRUE(loose);
    EXPECT_EQ(SpritesDataManager::cachedCount(), 0u);
    auto kept = SpritesDataManager::getSprite("Test/lone");
    // The third argument is dontcache again. The path is cached by now, so the sprite handed out
    // is the cached one.
    EXPECT_EQ(SpritesDataManager::getSprite("Test/lone", std::nullopt, true), kept);

    // What a screen draws for a sprite that is not there: the box with its name, said once.
    eng::LogCapture log;
    // LoadSprite differs from getSprite on a miss: it gives a placeholder with the file's name
    // instead of none, so a screen still has something to draw.
    auto box = eng::Resources::LoadSprite("Sprites/Test/missing");
    auto again = eng::Resources::LoadSprite("Sprites/Test/missing");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->placeholder);
    EXPECT_EQ(box->name(), "missing");
    EXPECT_EQ(again, box);
    // The whole log is compared, not searched, so a second warning from the second load would fail
    // here.
    EXPECT_EQ(log.text(), "[warn] Resources: sprite Sprites/Test/missing is missing; drawn as a placeholder\n");
}

TEST_F(CacheTest, EachIconAtlasGivesItsSpritesByNameAndQueuesThemForRelease) {
    SpritesDataManager::Clear();
    struct Case {
        const char* atlas;
        // A plain function pointer is enough because the lambdas capture nothing. Each one spells
        // out its return type, since the component it adds is a derived class and the pointer type
        // asks for the base.
        IconAtlasBase* (*add)(eng::GameObject*);
    };
    const Case cases[] = {
        {"cabin", [](eng::GameObject* g) -> IconAtlasBase* { return g->AddComponent<CabinBodyIconManager>(); }},
        {"card", [](eng::GameObject* g) -> IconAtlasBase* { return g->AddComponent<CardIconManager>(); }},
        {"discovery", [](eng::GameObject* g) -> IconAtlasBase* { return g->AddComponent<DiscoveryIconManager>(); }},
        {"fish", [](eng::GameObject* g) -> IconAtlasBase* { return g->AddComponent<FishIconManager>(); }},
        {"precious", [](eng::GameObject* g) -> IconAtlasBase* { return g->AddComponent<PreciousIconManager>(); }},
        {"shipbody", [](eng::GameObject* g) -> IconAtlasBase* { return g->AddComponent<ShipBodyAtlasManager>(); }},
    };
    // Runs on across all the atlases. Each sprite handed out adds one to the release list, so the
    // first case expects 1 and the sixth expects 6.
    size_t queued = 0;
    for (const Case& c : cases) {
        IconAtlasBase* icons = c.add(eng::GameObject::Create(std::string(c.atlas) + "Icons"));
        EXPECT_EQ(icons->Get("x"), nullptr) << c.atlas << ": no atlas set yet";
        icons->SetAtlas(std::string("Sprites/Test/") + c.atlas);
        // The atlas name is also the prefix of its sprites, so "cabin" gives "cabin_2". The same
        // prefix with "_9" is the name that must miss.
        const std::string name = std::string(c.atlas) + "_2";
        auto sprite = icons->Get(name);
        ASSERT_TRUE(sprite) << c.atlas;
        EXPECT_EQ(sprite->name(), name);
        EXPECT_FALSE(sprite->placeholder) << c.atlas;
        EXPECT_EQ(SpritesDataManager::toUnLoadCount(), ++queued) << c.atlas << ": handed out, released at the change";
        EXPECT_EQ(icons->Get(std::string(c.atlas) + "_9"), nullptr) << c.atlas << ": a name the atlas lacks";
        EXPECT_EQ(SpritesDataManager::toUnLoadCount(), queued) << c.atlas << ": a miss queues nothing";
    }
    // Clear empties the release list along with the cache, so no sprite stays queued for the next
    // test.
    SpritesDataManager::Clear();
    EXPECT_EQ(SpritesDataManager::toUnLoadCount(), 0u);
}

TEST_F(CacheTest, AnimationClipsByNameTheLaterOfTwinsWinning) {
    // Two clips are called "idle", with lengths 1.0 and 2.0, so the length found tells which of
    // them won. The state "Idle" differs from its clip only in the capital letter.
    auto controller = eng::AnimatorController::Parse(
        R"({"clips": [{"name": "idle", "length": 1.0}, {"name": "hurt", "length": 0.5}, {"name": "idle", "length": 2.0}],
            "states": [{"name": "Idle", "clip": "idle"}]})",
        "Anim/Test/CacheTest.controller");
    ASSERT_TRUE(controller);
    auto* animator = eng::GameObject::Create("Animated")->AddComponent<eng::Animator>();
    // Asked before a controller is set: the lookup must give null here, just as it does for a null
    // animator at the end.
    EXPECT_EQ(AnimUtil::GetAnimationClip(animator, "idle"), nullptr) << "no controller, no clips";
    animator->SetController(controller);
    struct Case {
        const char* name;
        float length;  // 0: none
    };
    // "idle" must give 2.0, the later twin. "Idle" names a state and not a clip, so it finds
    // nothing, which also shows that case matters. The empty name finds nothing either.
    for (const Case& c : {Case{"idle", 2.0f}, Case{"hurt", 0.5f}, Case{"Idle", 0}, Case{"", 0}}) {
        auto clip = AnimUtil::GetAnimationClip(animator, c.name);
        // A length of 0 can stand for "none" because no clip in the controller has that length.
        EXPECT_EQ(clip ? clip->length : 0.0f, c.length) << c.name;
    }
    EXPECT_EQ(AnimUtil::GetAnimationClip(nullptr, "idle"), nullptr);
}
