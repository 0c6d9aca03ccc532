// What the fleet finds and shows: the discovery talk and reward of each kind of port and of a
// village, with the broken rows it must survive; the arrow toward a chosen port; the rain; and
// the reward lists of table "drop".
#include "data/TimePause.h"
#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "explore/MonsterReport.h"
#include "shell/util/MathUtil.h"
#include "tests/explore/ShipFixture.h"

namespace {

// The discovery, arrow and rain tests enter the real sea map and call the fleet's own methods
// directly, without sailing it up to a port. The outcome is then read from the save data, the
// honour total, the chat box and the pause count. Port rows are built by hand, and the reward and
// talk tables are edited in the test's own assets before the call that reads them. An open chat
// holds a pause level, so a test closes it before it expects the count back at zero.
MapPort PortAt(const char* id, PortGroupTypeName_TypeId group, int16_t row, int16_t col) {
    MapPort p;
    p.portTypeId = id;
    p.PortGroupTypeName_TypeId = group;
    p.row = row;
    p.col = col;
    return p;
}

// The "drop" row of a port's first sighting with one entry.
nlohmann::ordered_json FindPortRow(const char* entry) {
    // An entry is one text split at its commas: "6093,300,10000" raises the honour by its count of
    // 300, while "6093" alone has no count and grants nothing.
    return {{"id", "find_port"}, {"type", "find_port"}, {"drop", nlohmann::ordered_json::array({entry})}};
}

}  // namespace

class DiscoveryTest : public ShipTest {
protected:
    // The hint fields and the clock are static and outlive the test: a port id left set would
    // still stand as the chosen port in the next test, and a fixed clock would still steer its
    // draws.
    void TearDown() override {
        Global::HintPortId.clear();
        Global::HintArea.clear();
        Global::MapCol.clear();
        Global::MapRow.clear();
        Global::HintPortPos = {};
        MathUtil::SetClock({});
        ShipTest::TearDown();
    }
    // Dereferenced unchecked, so section 1001 must already be in the save; the tests here call it
    // after Enter().
    MapSaveData& Here() { return *Grid::userData->GetMapSaveData("1001"); }
    // The talk shown once its line is typed.
    bool Says(const std::string& line) {
        // A line still being typed would not match in full, hence the 90 frames before the search.
        h->Step(90);
        return h->HasVisibleText(line);
    }
    bool NextSays(const std::string& line) {
        h->Tap("UI/NpcChat(Clone)/background_btn");
        return Says(line);
    }
};

// Calls ShowFindPort() for one port of each group, then ShowFindCity(), and checks record, honour,
// talk and pause for each find.
TEST_F(DiscoveryTest, EachKindOfPortAndAVillageIsRecordedRewardedAndAnnounced) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    UserData& ud = *Grid::userData;
    struct Case {
        MapPort port;
        int32_t honour;
        std::string line;  // empty: nothing said
    };
    // The palace shares the capital's id and cell and differs only in its group, yet it must add
    // no honour, say nothing and leave the capital count alone.
    const std::vector<Case> cases = {
        {PortAt("32222", PortGroupTypeName_TypeId::normal, 62, 54), 300, "船长，前方发现了一座港口：雪松港！"},
        {PortAt("0", PortGroupTypeName_TypeId::supplyPort, 35, 15), 50,
         "船长，前方发现了补给港，可以在那里补充淡水和食物。"},
        {PortAt("32221", PortGroupTypeName_TypeId::main, 53, 52), 1000,
         "船长，前方就是这片海域的首都：" + LanguageUtil::get("Tid_port_32221") + "！"},
        {PortAt("32221", PortGroupTypeName_TypeId::palace, 53, 52), 0, ""},
    };
    const int32_t capitals = ud.mainPortNum[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.portTypeId + " group " + std::to_string(static_cast<int>(c.port.PortGroupTypeName_TypeId)));
        // Read again in each round, because the honour adds up over the cases.
        const int32_t before = ud.exploreHonor;
        p->ShowFindPort(c.port);
        EXPECT_EQ(ud.exploreHonor, before + c.honour);
        if (c.line.empty()) {
            // The silent case waits as long as a spoken one, so a box that opened late would still
            // be caught.
            h->Step(90);
            EXPECT_FALSE(h->Find("UI/NpcChat(Clone)"));
            EXPECT_EQ(TimePause::GetCount(), 0);
            continue;
        }
        EXPECT_TRUE(Says(c.line)) << h->DumpTree();
        EXPECT_EQ(TimePause::GetCount(), 1);
        CloseChats();
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
    EXPECT_TRUE(Here().portList["32222"] && Here().portList["32222"]->isFind);
    // The supply port carries id "0", so it is recorded by its cell instead, row 35 and column 15
    // giving "35_15", in a list apart from the named ports.
    EXPECT_TRUE(Here().VillagePortList["35_15"] && Here().VillagePortList["35_15"]->isFind);
    EXPECT_EQ(ud.mainPortNum[1], capitals + 1) << "the capital only, not the palace";

    const int32_t before = ud.exploreHonor;
    MapCity city;
    city.cityTypeId = "village_a";
    // The find is recorded under villageId, not under cityTypeId.
    city.villageId = "village_1";
    p->ShowFindCity(city);
    EXPECT_EQ(ud.exploreHonor, before + 1000);
    EXPECT_TRUE(Says("船长，岸边有一座村庄！"));
    CloseChats();
    EXPECT_TRUE(Here().cityList["village_1"] && Here().cityList["village_1"]->isFind);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// The edits add up within the test: the second case writes back the row that the first one erased,
// and the last part makes it whole again.
TEST_F(DiscoveryTest, BrokenRowsStillRecordTheFindAndGrantNothingTheyCannotRead) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    UserData& ud = *Grid::userData;
    const MapPort port = PortAt("32222", PortGroupTypeName_TypeId::normal, 62, 54);
    struct Case {
        const char* what;
        std::function<void(Json&)> drop;
        const char* logged;
    };
    for (const Case& c : {
             Case{"no reward row", [](Json& j) { j.erase("find_port"); }, "no \"drop\" row of type \"find_port\""},
             Case{"no count", [](Json& j) { j["find_port"] = FindPortRow("6093"); }, "has no count"},
         }) {
        SCOPED_TRACE(c.what);
        EditTable("drop", c.drop);
        // Without this the isFind check below would pass on the record left by the round before.
        Here().portList.erase("32222");
        const int32_t before = ud.exploreHonor;
        eng::LogCapture log;
        p->ShowFindPort(port);
        EXPECT_TRUE(log.Contains(c.logged)) << log.text();
        EXPECT_EQ(ud.exploreHonor, before);
        EXPECT_TRUE(Here().portList["32222"] && Here().portList["32222"]->isFind);
        EXPECT_TRUE(Says("船长，前方发现了一座港口：雪松港！"));
        // The second line still gets an amount when nothing was granted: it reads +0.
        EXPECT_TRUE(NextSays("把雪松港记进航海日志。探险声望+0。"));
        CloseChats();
    }

    // A port the "port" table lacks is named by its id and still recorded.
    p->ShowFindPort(PortAt("39999", PortGroupTypeName_TypeId::normal, 10, 10));
    EXPECT_TRUE(Says("船长，前方发现了一座港口：39999！"));
    CloseChats();
    EXPECT_TRUE(Here().portList["39999"] && Here().portList["39999"]->isFind);

    // No talk row: no box, no pause level; the find and its honour stand.
    EditTable("elsetalk", [](Json& j) { j.erase("findport_1"); });
    EditTable("drop", [](Json& j) { j["find_port"] = FindPortRow("6093,300,10000"); });
    const int32_t before = ud.exploreHonor;
    // The port is still on record from the loop, and the 300 is expected all the same:
    // ShowFindPort() itself does not turn away a port already found.
    p->ShowFindPort(PortAt("32222", PortGroupTypeName_TypeId::normal, 62, 54));
    h->Step(90);
    EXPECT_FALSE(h->Find("UI/NpcChat(Clone)"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(ud.exploreHonor, before + 300);
}

TEST_F(DiscoveryTest, TheArrowPointsAtThePortOrItsSectionAndGoesWithTheChoice) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    const eng::Vec3 at = p->gameObject()->transform()->position();
    // With HintArea equal to mapNum the angle comes from HintPortPos; when they differ, it comes
    // from the section grid.
    ExploreSceneInitData::mapNum = "1001";
    Global::HintArea = "1001";
    struct Here {
        float dx, dy, angle;
    };
    // In this section: minus the bearing to the port.
    for (Here c : {Here{0, 3, 0}, Here{3, 0, -90}, Here{0, -3, -180}, Here{-3, 0, -270}}) {
        // An offset of (3, 0) is due east, bearing 90, so the angle is -90. West is -270 and not
        // 90: the result is not wrapped.
        Global::HintPortPos = {at.x + c.dx, at.y + c.dy};
        EXPECT_NEAR(p->GetAngle(), c.angle, 1e-3) << c.dx << "," << c.dy;
    }
    // Another section: by the section grid, numbers compared as numbers ("10" is east of "9").
    Global::HintArea = "1003";
    // This section is column 9, row 4. The row is settled first: column 1, row 5 gives 0, straight
    // up, although it also lies to the west. Compared as texts, "10" would sort before "9" and
    // turn the arrow west.
    Grid::map->mapConf.part = {"9", "4"};
    struct Grid_ {
        const char* col;
        const char* row;
        float angle;
    };
    for (Grid_ c : {Grid_{"9", "5", 0}, Grid_{"1", "5", 0}, Grid_{"9", "3", -180}, Grid_{"10", "4", -90},
                    Grid_{"8", "4", -270}, Grid_{"9", "4", 0}}) {
        Global::MapCol = c.col;
        Global::MapRow = c.row;
        EXPECT_EQ(p->GetAngle(), c.angle) << c.col << "," << c.row;
    }

    // The arrow is made once, turned every frame, raised for the big ships, and goes with the choice.
    Global::HintPortId = "32223";
    // MapRow is still "4" from the last round above, so column 10 lies due east and the icon must
    // stand at -90.
    Global::MapCol = "10";
    p->shipNum = "2120";
    h->Step(2);
    eng::GameObject* arrow = p->HintEffect.get();
    ASSERT_TRUE(arrow);
    eng::GameObject* icon = arrow->FindChild("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->transform()->localPosition(), (eng::Vec3{0, 105, 0}));
    EXPECT_EQ(icon->transform()->localEulerAngles().z, -90);
    h->Step(2);
    // The same object after two more frames shows that the arrow is turned, not made anew.
    EXPECT_EQ(p->HintEffect.get(), arrow);
    Global::HintPortId.clear();
    h->Step(2);
    EXPECT_FALSE(p->HintEffect);
}

TEST_F(DiscoveryTest, ItRainsWhenTheDrawIsBelowAFifth) {
    ExplorePlayer* p = Enter();
    ASSERT_TRUE(p);
    // The draw of a clock reading, found ahead with the same stream; then made to happen.
    auto draw = [](int64_t ms) {
        eng::Random::InitState(42);
        MathUtil::SetClock([ms] { return ms; });
        return MathUtil::GetIntRandom(0, 5000, true);
    };
    int64_t wet = -1, dry = -1;
    // Each reading goes to `wet` or `dry` by its draw, below 1000 of 5000 being wet, until both
    // are found. A later reading of the same kind replaces an earlier one.
    for (int64_t ms = 0; ms < 200 && (wet < 0 || dry < 0); ++ms) (draw(ms) < 1000 ? wet : dry) = ms;
    ASSERT_GE(wet, 0);
    ASSERT_GE(dry, 0);

    // Called to set the clock. It also uses up a number of the stream, so the seed is set again
    // before WeatherEffect() draws.
    draw(wet);
    eng::Random::InitState(42);
    p->WeatherEffect();
    ASSERT_TRUE(p->rain);
    EXPECT_EQ(p->rain->parent(), p->gameObject());
    EXPECT_EQ(p->rain->transform()->localScale(), (eng::Vec3{2, 2, 2}));
    EXPECT_EQ(p->rain->transform()->localPosition(), (eng::Vec3{0, 0, 0}));

    draw(dry);
    eng::Random::InitState(42);
    p->WeatherEffect();
    EXPECT_FALSE(p->rain);
    // The reference is empty at once, but the child is looked for only after a frame has passed.
    h->Step(1);
    EXPECT_FALSE(p->gameObject()->FindChild("RainCanvas(Clone)"));
}

TEST_F(DiscoveryTest, WithoutAFlagshipTheFleetSailsUnseenAtTheTeamsSpeed) {
    // The team is emptied before Bare(), whose one frame starts the fleet; shipNum and offsetCheck
    // are read right after it.
    Grid::userData->team.ships.clear();
    Grid::userData->team.ultimateShipIndex = -1;
    Grid::userData->team.speed = 10;
    ExplorePlayer* p = Bare("1001", Centre(50, 50).x, Centre(50, 50).y);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->shipNum, "");
    EXPECT_EQ(p->offsetCheck, (eng::Vec2{0, 0}));
    p->forward = "2";
    // The length is 16 * 10 / 70, about 2.29, with 10 the team speed set above. At 90 degrees it
    // points east, so x must grow and the heading be right.
    p->curMoveSpeed = ExplorePlayer::getPointOnCircle(16.0f * 10 / 70, 90);
    const eng::Vec3 from = p->gameObject()->transform()->position();
    h->Step(3);
    EXPECT_GT(p->gameObject()->transform()->position().x, from.x);
    EXPECT_EQ(p->playerForward, PlayerForward::right);
    EXPECT_FALSE(p->wave);
}

// By type, a missing row gives no list at all and a row holding just "null" gives an empty one. By
// id, an unknown row gives an empty list.
TEST_F(DiscoveryTest, DropListsByTypeAndByIdTellNoneFromEmpty) {
    EditTable("drop", [](Json& j) {
        j["t_first"] = {{"id", "t_first"}, {"type", "t_dup"}, {"drop", Json::array({"null", "6093,5,10000"})}};
        j["t_second"] = {{"id", "t_second"}, {"type", "t_dup"}, {"drop", Json::array({"6091,9,10000"})}};
        j["t_empty"] = {{"id", "t_empty"}, {"type", "t_empty"}, {"drop", Json::array({"null"})}};
        j["t_pairs"] = {{"id", "t_pairs"}, {"type", "t_pairs"}, {"drop", Json::array({"6091,9", "6092,3,5000"})}};
    });
    const auto dup = MonsterReport::getDropListByType("t_dup");
    ASSERT_TRUE(dup);
    EXPECT_EQ(*dup, (MonsterReport::DropList{{"6093", "5", "10000"}})) << "the earlier row, its null left out";
    const auto empty = MonsterReport::getDropListByType("t_empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(MonsterReport::getDropListByType("t_nothing"));
    EXPECT_EQ(MonsterReport::getDropListByID("t_second"), (MonsterReport::DropList{{"6091", "9", "10000"}}));
    EXPECT_TRUE(MonsterReport::getDropListByID("no_such_drop").empty());
    {
        // The third text is optional: an item and a count are an entry all the same.
        eng::LogCapture log;
        EXPECT_EQ(MonsterReport::getDropListByID("t_pairs"), (MonsterReport::DropList{{"6091", "9"}, {"6092", "3", "5000"}}));
        EXPECT_FALSE(log.Contains("[error]")) << log.text();
    }

    // Grades match by exact text: "SS" gives 2200, while "ss", the empty text and the unlisted "D"
    // give 0.
    struct Grade {
        const char* lv;
        int32_t contribution;
    };
    for (Grade g : {Grade{"C", 330}, Grade{"B", 460}, Grade{"A", 580}, Grade{"S", 950}, Grade{"SS", 2200},
                    Grade{"ss", 0}, Grade{"", 0}, Grade{"D", 0}})
        EXPECT_EQ(MonsterReport::GetNationContribution(g.lv), g.contribution) << g.lv;
}
