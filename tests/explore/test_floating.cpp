// Floating finds: what each grade holds, the two-step popup with its remarks, goods, triple reward
// and gift fleet, the find gone for good, and the pause given back on every way out.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "data/rows/npc/Npcbattle.h"
#include "data/save/SaveJson.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/floating/EventUI.h"
#include "explore/floating/Floating.h"
#include "explore/map/TileMapUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/util/MathUtil.h"
#include "tests/explore/NpcFixture.h"

namespace {

using Q = NpcQualityTypeName_TypeId;

class FloatingTest : public NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        ship_ = Ship(30, 30);
        // The touch test looks at a point beside the ship. So small an offset keeps that point
        // over a find at the ship's place, yet lets a test tell it from the ship's own position.
        ship_->offsetCheck = {0.01f, 0};
    }
    void TearDown() override {
        // EventUI is one shared instance. It is dropped before the base is torn down, so that a
        // find or a choice from one test does not reach the next.
        EventUI::DestroyInstance();
        NpcTest::TearDown();
    }
    // A find of `quality` under the ship, keyed as the layout's entry at (row, col).
    Floating* Find(Q quality, int16_t row = 45, int16_t col = 30) {
        Floating* f = Touchable<Floating>("Floating", 30, 30);
        f->mapFloating.quality = quality;
        // Row and column make the key a taken find is recorded under, "45_30" by default. A second
        // find in the same test needs another row, or it would count as taken already.
        f->mapFloating.row = row;
        f->mapFloating.col = col;
        return f;
    }
    // The ship touches what lies under it, as its frame step does.
    bool Touch() {
        const bool touched = TileMapUtil::JudgeFloatPickUp(ship_);
        h->Step(1);  // the handlers bind as they start
        return touched;
    }
    // The assertion leaves only this helper, not the test that calls it; the test goes on with its
    // next line. The frame after the tap lets the popup change.
    void Press(const char* button) {
        ASSERT_TRUE(h->Tap(std::string("UI/FloatEvent(Clone)/frame/") + button)) << button;
        h->Step(1);
    }
    static eng::GameObject* Part(const std::string& name) {
        eng::GameObject* p = UIManager::GetSpecifiedUI("FloatEvent");
        return p ? p->FindDeep(name) : nullptr;
    }
    static std::string TextOf(const std::string& path) {
        eng::GameObject* p = UIManager::GetSpecifiedUI("FloatEvent");
        // A name with a slash is followed as a path from the popup's root, a plain one is searched
        // for at any depth. The button labels need the path, since both are called "Text".
        eng::GameObject* g = p ? (path.find('/') != std::string::npos ? p->FindChild(path) : p->FindDeep(path)) : nullptr;
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A part under a hidden parent counts as hidden, and so does one that is not there at all.
    static bool Shown(const std::string& name) {
        eng::GameObject* g = Part(name);
        return g && g->activeInHierarchy();
    }
    static bool Live(const std::string& button) {
        eng::GameObject* g = Part(button);
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    // Counts the handlers bound to a button, to catch one left over from an earlier step that
    // would fire together with the new one.
    static size_t Handlers(const std::string& button) {
        eng::GameObject* g = Part(button);
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b ? b->onClick.size() : 0;
    }
    // The lines of "npcchat" row `row`, looked up.
    static std::set<std::string> Lines(const std::string& row) {
        // The popup may show any line of the row, so the tests ask whether its text is among
        // these, not which one it is.
        std::set<std::string> out;
        for (const auto& id : JsonDataManager::getData("npcchat")->at(row).at("message"))
            out.insert(LanguageUtil::get(id.get<std::string>()));
        return out;
    }
    static int32_t Held(const std::string& id) { return Grid::userData->GetMaterialNum(id); }

    ExplorePlayer* ship_ = nullptr;
};

}  // namespace

// Rolls each grade with forced draws. The goods are compared in order, and no draw may be left
// over; the A and S grades hold no goods and draw nothing.
TEST_F(FloatingTest, EachGradeRollsItsOwnGoods) {
    Grid::userData->team.totalStorageNum = 1000;
    // For D each of the two goods is storage * draw / 10000, rounded down: 1000 * 200 gives 20,
    // 1000 * 999 gives 99, and 49 * 200 gives 0.
    struct Case {
        Q quality;
        // For C and B there is one draw for each entry, and it has to be below the entry's chance.
        // So 9999 passes 10000, 4999 passes 5000, and 0 still fails a chance of 0.
        std::vector<double> draws;
        // The largest case multiplies 300000000 by 999, which does not fit in 32 bits.
        int64_t storage;
        std::vector<std::pair<std::string, int32_t>> want;
    } cases[] = {
        {Q::D, {200}, 1000, {{"6091", 20}, {"6092", 20}}},
        {Q::D, {999}, 1000, {{"6091", 99}, {"6092", 99}}},
        {Q::D, {200}, 49, {{"6091", 0}, {"6092", 0}}},  // a find of nothing still goes the goods way
        {Q::D, {999}, 300000000, {{"6091", 29970000}, {"6092", 29970000}}},
        {Q::SS, {0}, 1000, {{"6093", 500}}},
        {Q::SS, {3}, 1000, {{"6093", 5000}}},
        // "mapc" of 1001: 6001 at 10000, 6003 at 4000, 6004 at 0.
        {Q::C, {9999, 0, 0}, 1000, {{"6001", 3}, {"6003", 2}}},
        {Q::C, {0, 9999, 0}, 1000, {{"6001", 3}}},
        // "mapb": 6002 at 10000, 6005 at 5000, 6006 at 0.
        {Q::B, {0, 4999, 0}, 1000, {{"6002", 5}, {"6005", 2}}},
        {Q::A, {}, 1000, {}},
        {Q::S, {}, 1000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        Grid::userData->team.totalStorageNum = c.storage;
        Floating* f = Find(c.quality);
        MathUtil::ForceDraws(c.draws);
        f->getDropList();
        EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 0u);
        // Copied into a vector so that the order of the goods is compared as well as their
        // numbers.
        std::vector<std::pair<std::string, int32_t>> got(f->dropList.begin(), f->dropList.end());
        EXPECT_EQ(got, c.want);
        eng::Object::Destroy(f->gameObject());
    }
}

// A drop text is a list of id, number and chance, split by semicolons. It is checked as a whole
// before the first roll, so one bad entry voids the good ones too.
TEST_F(FloatingTest, ADropTextRollsEachEntryAndABrokenOneRollsNothing) {
    Floating* f = Find(Q::C);
    MathUtil::ForceDraws({0, 0, 0});
    // The draws of 0 pass even a chance of 1. "6001" comes twice, so its 2 and 3 add up to 5 in
    // the place where it first appeared.
    f->rankDrop("6001,2,1;6002,4,10000;6001,3,1");
    std::vector<std::pair<std::string, int32_t>> got(f->dropList.begin(), f->dropList.end());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{{"6001", 5}, {"6002", 4}})) << "a repeat adds";

    f->dropList.clear();
    // These two draws are there to stay unused. The last bad text begins with a sound entry, and a
    // roll made before the whole text was read would take one of them.
    MathUtil::ForceDraws({0, 0});
    for (const char* bad : {"6001,2", "6001,x,100", ",2,100", "6001,2,100;6002"}) {
        eng::LogCapture log;
        // The row and the column are passed along for the error message, which has to point to the
        // broken cell.
        f->rankDrop(bad, "1001", "mapc");
        EXPECT_TRUE(f->dropList.empty()) << bad;
        EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 2u) << bad << ": nothing drawn";
        EXPECT_TRUE(log.Contains(R"(table "proloot" row "1001" column "mapc")")) << log.text();
    }
    f->rankDrop("");
    EXPECT_TRUE(f->dropList.empty());
}

// Follows a find through its two presses: the first shows the goods, the second grants them and
// closes. The find is recorded as taken at the opening, before either press.
TEST_F(FloatingTest, ACFindShowsItsGoodsGrantsThemOnceAndIsGoneForGood) {
    Floating* f = Find(Q::C);
    // The reference turns empty when the object is destroyed, so it can be asked after the close,
    // when the plain pointer must not be used.
    eng::Ref<Floating> ref = f;
    // One draw for each entry of the C list: 0 wins three of 6001, and the two 9999s miss, so a
    // single good shows.
    MathUtil::ForceDraws({0, 9999, 9999});
    ASSERT_TRUE(Touch());
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_EQ(TextOf("Text_1"), LanguageUtil::get("Tid_466"));
    EXPECT_TRUE(Lines("29").count(TextOf("Text_2"))) << TextOf("Text_2");
    EXPECT_EQ(TextOf("frame/button_1/Text"), LanguageUtil::get("chatId_249"));
    EXPECT_EQ(TextOf("frame/button_2/Text"), LanguageUtil::get("Tid_1245"));
    EXPECT_FALSE(Live("button_2"));
    EXPECT_FALSE(Shown("Text_3"));
    EXPECT_EQ(Grid::userData->GetMapSaveData("1001")->floatingsClear, std::vector<std::string>{"45_30"})
        << "taken as the popup opens";
    // Out of reach from the open on, though its object stays until the close: a touch test that
    // runs before then (the frame the pause is given back) finds nothing.
    EXPECT_FALSE(TileMapUtil::JudgeFloatPickUp(ship_));
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_EQ(UIManager::StackNames(), std::vector<std::string>{"FloatEvent"});
    EXPECT_TRUE(ref.get());

    Press("button_1");
    EXPECT_TRUE(Lines("30").count(TextOf("Text_3"))) << TextOf("Text_3");
    EXPECT_EQ(TextOf("Text_4"), LanguageUtil::get("Tid_444"));
    EXPECT_TRUE(Shown("good_1"));
    EXPECT_EQ(TextOf("goodText_1"), "x3");
    EXPECT_FALSE(Shown("good_2"));
    EXPECT_EQ(TextOf("frame/button_1/Text"), LanguageUtil::get("chatId_102"));
    EXPECT_TRUE(Live("button_2"));
    EXPECT_EQ(TextOf("Text_5"), LanguageUtil::get("Tid_1246"));
    // A button's new handler binds as its component starts, so the count is taken a frame later.
    h->Step(1);
    EXPECT_EQ(Handlers("button_1"), 1u) << "the continue went with its press; only the exit";

    const int32_t before = Held("6001");
    // The finger comes down in one frame and up in the next; the frames after the close open
    // nothing.
    ASSERT_TRUE(h->Tap("UI/FloatEvent(Clone)/frame/button_1"));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(TileMapUtil::JudgeFloatPickUp(ship_));
        h->Step(1);
    }
    EXPECT_EQ(Held("6001"), before + 3);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_FALSE(ref.get()) << "the find's object goes at the close";
    EXPECT_FALSE(Touch());
    // Still a single entry: neither the close nor the further touches record the find again.
    EXPECT_EQ(Grid::userData->GetMapSaveData("1001")->floatingsClear, std::vector<std::string>{"45_30"});

    // Gone after the section is entered again, and after a save and load.
    auto taken = [](const Map& m) {
        // Looks up the find by its place and returns its taken flag. A map without that entry
        // answers false, which fails the checks below.
        for (const MapFloating& e : m.floatings)
            if (e.row == 45 && e.col == 30) return e.pickup;
        return false;
    };
    auto again = Load("1001");
    ASSERT_TRUE(again);
    EXPECT_TRUE(taken(*again));
    std::string error;
    std::optional<UserData> back = SaveJson::FromText<UserData>(SaveJson::ToText(*Grid::userData), error);
    ASSERT_TRUE(back) << error;
    // The user data read back has to be in place before the section is loaded again, so that the
    // flag comes from the saved record.
    Grid::userData = std::make_shared<UserData>(std::move(*back));
    again = Load("1001");
    ASSERT_TRUE(again);
    EXPECT_TRUE(taken(*again));
}

// A C find can come up empty. It still takes both presses, with another remark and no goods, and
// gives the pause level back.
TEST_F(FloatingTest, ACFindWhoseRollsAllFailSaysSoAndGrantsNothing) {
    Floating* f = Find(Q::C);
    // Both draws equal their entry's chance, 4000 and 9999, and so miss by one: a draw has to be
    // below the chance.
    MathUtil::ForceDraws({4000, 9999});
    f->rankDrop("6001,3,4000;6003,2,9999");
    TimePause::Add();  // the contact's level
    // Opened directly and not by a touch, so that the popup shows the goods rolled above. The
    // level that a touch would have taken is added by hand, because the close releases one.
    EventUI::GetInstance()->InitFloatEvent(f);
    h->Step(1);
    Press("button_1");
    EXPECT_TRUE(Lines("31").count(TextOf("Text_3"))) << TextOf("Text_3");
    EXPECT_FALSE(Shown("good_1"));
    EXPECT_FALSE(Shown("Text_4"));
    h->Step(1);
    const int32_t before = Held("6001");
    Press("button_1");
    h->Step(1);
    EXPECT_EQ(Held("6001"), before);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// The first button does different work after each answer, closing after a no and fighting after a
// yes. The handler count shows that the other action is not bound beside it.
TEST_F(FloatingTest, AnSFindDeclinedClosesEmptyAndAcceptedFightsAGiftFleet) {
    // Declined: the fight's choice leaves with the press, so the next button only closes.
    Find(Q::S);
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(Lines("55").count(TextOf("Text_2")));
    EXPECT_FALSE(Shown("Text_5"));
    EXPECT_EQ(TextOf("frame/button_1/Text"), LanguageUtil::get("Tid_613"));
    EXPECT_EQ(TextOf("frame/button_2/Text"), LanguageUtil::get("Tid_314"));
    EXPECT_TRUE(Live("button_2"));
    Press("button_2");
    EXPECT_TRUE(Lines("57").count(TextOf("Text_3")));
    EXPECT_FALSE(Live("button_2"));
    h->Step(1);
    EXPECT_EQ(Handlers("button_1"), 1u) << "only the close";
    EXPECT_FALSE(EventUI::GetInstance()->chooseBattle);
    Press("button_1");
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    // The close after a refusal must not lead into a battle.
    EXPECT_NE(LoadingSceneInitData::nextSceneName, "Battle");
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Accepted: the gift fleet's battle, from the ship object's own place and heading.
    Find(Q::S, 46, 30);
    // Set to a known value, so that the heading handed to the battle can be recognised below.
    ship_->forward = "3";
    ASSERT_TRUE(Touch());
    Press("button_1");
    EXPECT_TRUE(Lines("56").count(TextOf("Text_3")));
    h->Step(1);
    EXPECT_EQ(Handlers("button_1"), 1u) << "only the fight";
    // Differs from the section the other tests load, so a battle start that wrote the section anew
    // would show.
    ExploreSceneInitData::mapNum = "1003";
    // The draw is the index into the fleets that fit, so 1 takes the second.
    MathUtil::ForceDraws({1});
    Press("button_1");
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Battle");
    EXPECT_EQ(BattleSceneInitData::enemyShipType, NpcTypeName_TypeId::gift);
    ASSERT_TRUE(BattleSceneInitData::npcFleet);
    EXPECT_EQ(BattleSceneInitData::npcFleet->id, "2717") << "the second of the two that fit";
    EXPECT_FALSE(BattleSceneInitData::key) << "a gift fleet is recorded nowhere";
    EXPECT_FALSE(BattleSceneInitData::isStoryBattle);
    EXPECT_TRUE(BattleSceneInitData::isReal);
    ASSERT_TRUE(BattleSceneInitData::npcbattle);
    EXPECT_EQ(BattleSceneInitData::npcbattle->id, "1") << "max(minlevel 0, the section's 1)";
    EXPECT_FLOAT_EQ(ExploreSceneInitData::player_x, 30.0f) << "not the probe point";
    EXPECT_FLOAT_EQ(ExploreSceneInitData::player_y, 30.0f);
    EXPECT_EQ(ExploreSceneInitData::forward, "3");
    EXPECT_EQ(ExploreSceneInitData::mapNum, "1003") << "the section is left as it was";
    // The touch took a level, and going into battle has to give it back just as closing does.
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// The fleet is drawn from those whose rank and sea area match the section. When none fits, no draw
// is made and no battle starts.
TEST_F(FloatingTest, TheGiftFleetIsOneOfTheRankInTheSeaAreaOrNone) {
    // An A find's remark, and its fight offered straight from the continue.
    Find(Q::A);
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(Lines("29").count(TextOf("Text_2")));
    Press("button_1");
    EXPECT_TRUE(Lines("47").count(TextOf("Text_3")));
    EXPECT_FALSE(Live("button_2"));
    // An A find gives no refusal: after one continue the first button already carries the fight.
    ASSERT_TRUE(Part("button_1")->GetComponent<GiftFightBtn>());
    // The popup is cleared away, since the cases below start the battle directly.
    UIManager::Clear();

    struct Case {
        const char* rank;
        std::vector<double> draws;
        const char* want;  // none: no battle and no draw
    } cases[] = {{"C", {0}, "2716"}, {"C", {1}, "2717"}, {"Z", {0}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Grid::map->giftbattle = c.rank;
        // Scene and fleet are reset for each case, so that the battle started by the one before
        // cannot satisfy or spoil its checks.
        LoadingSceneInitData::nextSceneName.clear();
        BattleSceneInitData::npcFleet.reset();
        MathUtil::ForceDraws(c.draws);
        EventUI::GetInstance()->StartGiftBattle();
        if (!c.want) {
            // The forced draw is still there, so the empty choice was noticed before a fleet was
            // drawn.
            EXPECT_EQ(MathUtil::ForcedDrawsLeft(), 1u);
            EXPECT_NE(LoadingSceneInitData::nextSceneName, "Battle");
            continue;
        }
        ASSERT_TRUE(BattleSceneInitData::npcFleet);
        EXPECT_EQ(BattleSceneInitData::npcFleet->id, c.want) << "\"11\" is no sea area 1";
    }

}

// Gives fleet "2716" an npctype that leads to no row. The battle must then be given up with an
// error that names the column, not started half filled.
TEST_F(FloatingTest, AGiftFleetWithoutItsRowsStartsNoBattle) {
    std::string text;
    ASSERT_TRUE(eng::Files::ReadFile(assets_->path() + "/JsonData/pfleet.json", text));
    Json t = Json::parse(text);
    t["2716"]["npctype"] = "9";
    ASSERT_TRUE(eng::Files::WriteFileAtomic(assets_->path() + "/JsonData/pfleet.json", t.dump(1)));
    // Has to come after the write and before the battle: tables that were read earlier would still
    // hold the old row.
    ForgetReadAssets();
    eng::LogCapture log;
    // Index 0 takes "2716", the fleet whose row was changed.
    MathUtil::ForceDraws({0});
    EventUI::GetInstance()->StartGiftBattle();
    EXPECT_NE(LoadingSceneInitData::nextSceneName, "Battle");
    EXPECT_TRUE(log.Contains("npctype")) << log.text();
}

// The second button grants the goods three times over and sets isAdOver, which keeps the button
// dead on later finds until the half year turns.
TEST_F(FloatingTest, TheTripleRewardOnceAHalfYear) {
    MathUtil::ForceDraws({0, 9999, 9999});
    Find(Q::C);
    ASSERT_TRUE(Touch());
    Press("button_1");
    const int32_t before = Held("6001");
    Press("button_2");
    h->Step(1);
    // The roll gave three of 6001, and three times three makes 9.
    EXPECT_EQ(Held("6001"), before + 9);
    EXPECT_TRUE(Grid::userData->isAdOver);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 0);

    // The same draws as before, so this find has goods to triple too, and the dead button is down
    // to the flag alone.
    MathUtil::ForceDraws({0, 9999, 9999});
    Find(Q::C, 46, 30);
    ASSERT_TRUE(Touch());
    Press("button_1");
    EXPECT_FALSE(Live("button_2"));
    EXPECT_EQ(TextOf("Text_5"), LanguageUtil::get("Tid_1025"));
    h->Step(1);
    Press("button_1");

    // The first of July gives it back.
    Timer& cal = Grid::userData->timer;
    cal.year = 257;
    cal.month = 6;
    cal.day = 30;
    // Moves the calendar from 30 June to 1 July, the day on which the flag is cleared.
    cal.updateDay();
    EXPECT_FALSE(Grid::userData->isAdOver);
}

// The popup has three places for goods, but the grant goes through the whole list.
TEST_F(FloatingTest, OnlyTheFirstThreeGoodsShowInRollOrderAndAllAreGranted) {
    Floating* f = Find(Q::B);
    MathUtil::ForceDraws({0, 0, 0, 0});
    // The ids are out of numeric order on purpose of the check: a list sorted by id would put 6001
    // in the first place, where 6003 has to be.
    f->rankDrop("6003,1,10000;6001,2,10000;6002,3,10000;6004,4,10000");
    TimePause::Add();  // the contact's level
    EventUI::GetInstance()->InitFloatEvent(f);
    h->Step(1);
    Press("button_1");
    // The part has to exist, as it is not checked; an image without a sprite gives an empty path.
    auto icon = [](const std::string& part) {
        auto* image = Part(part)->GetComponent<eng::Image>();
        return image->sprite ? image->sprite->path : "";
    };
    EXPECT_EQ(icon("good_1"), "Sprites/icon/materialIcon/6003");
    EXPECT_EQ(icon("good_2"), "Sprites/icon/materialIcon/6001");
    EXPECT_EQ(icon("good_3"), "Sprites/icon/materialIcon/6002");
    EXPECT_EQ(TextOf("goodText_3"), "x3");
    // 6004 is the fourth good and has no place in the popup, so only the holding can show that it
    // was granted.
    const int32_t six = Held("6004");
    h->Step(1);
    Press("button_1");
    h->Step(1);
    EXPECT_EQ(Held("6004"), six + 4);
    EXPECT_EQ(TimePause::GetCount(), 0);
}
