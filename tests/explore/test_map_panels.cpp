// The map panels over the real sea map and in the port: the thumb map's markers, counts and
// navigation request, the area map's cells and arrows, the world panel, their pause level, and
// the panels they close.
#include "data/rows/world/PortConf.h"
#include "engine/core/Log.h"
#include "explore/fishing/FishingUI.h"
#include "explore/map/AreaMapUI.h"
#include "explore/map/EarthUI.h"
#include "explore/map/MapMainUI.h"
#include "explore/map/ThumbMapUI.h"
#include "explore/map/WorldMapUI.h"
#include "shell/core/Global.h"
#include "tests/explore/HudFixture.h"

namespace {

// Opens the map panels through MapMainUI and the HUD's earth button, steps a few frames, and reads
// back what the player would see. Labels come from the named panel, but the port and ship markers
// hang on a separate UI entry, "villageEmpty", which Layer() fetches. The pause count and Global's
// target fields are shared static state, so cases check the count at its start or after closing.
// At sea an open map holds one pause level, which switching from one map to the next keeps at one;
// in the port it holds none.
eng::GameObject* Layer() { return UIManager::GetSpecifiedUI("villageEmpty"); }

// The labels of the port markers on the marker layer, in creation order.
std::vector<std::string> PortLabels() {
    std::vector<std::string> out;
    for (auto& m : Layer()->children())
        if (m->name.rfind("villageItem", 0) == 0) out.push_back(m->FindDeep("nameTxt")->GetComponent<eng::Text>()->text());
    return out;
}

}  // namespace

// Covers the rules that need no scene: marker order, marker placement and the main port totals per
// world.
TEST(MapPanelsRulesTest, MarkersAreExchangeSortedByColLargestFirstAndPlacedRowAlongX) {
    struct M {
        char name;
        int col;
    };
    std::vector<M> v{{'A', 5}, {'B', 7}, {'C', 5}, {'D', 7}};
    // Swapping the front slot with each strictly larger later entry turns ABCD into BACD and then
    // BDCA. A ends behind C although both have col 5, so a stable sort (BDAC) would change which
    // of two equal markers is created first.
    ThumbMapUI::SortByCol(v);
    std::string order;
    for (const M& m : v) order += m.name;
    EXPECT_EQ(order, "BDCA") << "not a stable sort";
    eng::GameObject* g = eng::GameObject::Create("thumb");
    ThumbMapUI* t = g->AddComponent<ThumbMapUI>();
    const eng::Vec3 p = t->MarkerPosition(10, 20);
    // Tile (10, 20) lands at x = 41 - 200 = -159 and y = 82 + 30 = 112; the first argument, the
    // row, runs along x.
    EXPECT_FLOAT_EQ(p.x, 4.1f * 10 - 200);
    EXPECT_FLOAT_EQ(p.y, 4.1f * 20 + 30);
    EXPECT_EQ(AreaMapUI::MainPortTotal("1"), "5");
    EXPECT_EQ(AreaMapUI::MainPortTotal("2"), "2");
    // A world without a known total yields a question mark, so the result is text and must not be
    // parsed as a number.
    EXPECT_EQ(AreaMapUI::MainPortTotal("3"), "?");
    eng::Object::DestroyImmediate(g);
}

class MapPanelsTest : public HudTest {
protected:
    std::string Text(const std::string& panel, const std::string& part) { return TextOf(panel, part); }
    bool TapBack() {
        // The tap's result is kept before stepping, since the button may be gone once the panels
        // have closed.
        bool ok = h->Tap("UI/BackBtn(Clone)/BackBtn_body/backBtn");
        h->Step(2);
        return ok;
    }
    // Section 1002 as met: its main port and its supply port found, a port of group 3 added.
    void MeetSection1002() {
        // The layout is changed and written back before the map opens, because the panel takes its
        // totals and markers from it.
        Json layout = SampleLayout("1002");
        layout["ports"].push_back({{"PortGroupTypeName_TypeId", "3"}, {"portTypeId", "32229"}, {"portPosX", "2100"},
                                   {"portPosY", "2100"}, {"row", "30"}, {"col", "30"}});
        WriteLayout("1002", layout);
        MapSaveData& s = Saved("1002");
        // Fresh records replace whatever the save held, so the found flag is the one thing these
        // entries add. Ports are keyed by id, supply ports by their tile as "row_col".
        s.portList["32223"] = std::make_shared<PortInfo>();
        s.portList["32223"]->isFind = true;
        s.VillagePortList["20_22"] = std::make_shared<VillagePortInfo>();
        s.VillagePortList["20_22"]->isFind = true;
    }
};

TEST_F(MapPanelsTest, TheThumbMapCountsWhatWasFoundAndHoldsOneLevelAtSea) {
    ASSERT_TRUE(Enter());
    MeetSection1002();
    h->Step(1);
    // Starting from zero proves that the level seen below was taken by the map.
    ASSERT_EQ(TimePause::GetCount(), 0);
    MapMainUI::ShowThumbMap("1002");
    h->Step(2);
    // The back button is pushed after the map, so it is the top entry while the map is open.
    EXPECT_EQ(UIManager::StackNames().back(), "BackBtn");
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_EQ(Text("Minutemap", "nameTxt"), LanguageUtil::get("Tid_map_1002"));
    // The supply port counts as neither kind of port, the group-3 port nowhere.
    EXPECT_EQ(Text("Minutemap", "mainPortTxt"), "1/1");
    // 32224 is the port still unfound here: 32223 fills the main count, and the added 32229 is
    // left out of the totals.
    EXPECT_EQ(Text("Minutemap", "normalPortTxt"), "0/1");
    EXPECT_EQ(Text("Minutemap", "bujiPortTxt"), "1/1");
    EXPECT_EQ(Text("Minutemap", "townTxt"), "0/1");
    // Ports by col, largest first: 32224 (70), 32229 (30), 32223 (48) -> 70, 48, 30, then the supply port (22).
    const std::string supply = LanguageUtil::get("Tid_34");
    // A marker's label is the port's translated name, a space and its translated class, so a
    // lookup by name has to match the start of the label.
    auto name = [](const char* id) { return LanguageUtil::get(*PortConf::GetName(id)) + " " + LanguageUtil::get(PortConf::ById(id)->classInfo); };
    EXPECT_EQ(PortLabels(), (std::vector<std::string>{name("32224"), name("32223"), name("32229"), supply}));
    eng::GameObject* first = Layer()->FindChild("villageItem_32224");
    ASSERT_TRUE(first);
    // Row 75 gives x = 307.5 - 200 = 107.5, and col 70 gives y = 287 + 30 = 317.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 4.1f * 75 - 200);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, 4.1f * 70 + 30);
    EXPECT_FALSE(Layer()->FindDeep("selfItem(Clone)")) << "the ship is in another section";
    ASSERT_TRUE(TapBack());
    EXPECT_FALSE(UIManager::GetSpecifiedUI("Minutemap"));
    // The marker layer is an entry of its own, so closing has to remove it as well as the map.
    EXPECT_FALSE(Layer());
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// Answers the navigation question with no and then with yes on the same marker, which also shows
// that refusing leaves the marker usable.
TEST_F(MapPanelsTest, APortClickAsksAndSetsTheTargetInAnotherSection) {
    ASSERT_TRUE(Enter());
    MeetSection1002();
    MapMainUI::ShowThumbMap("1002");
    h->Step(2);
    // The marker is searched by its label and its object name is checked afterwards, which ties
    // the visible text to the id that the click will use.
    eng::GameObject* port = nullptr;
    for (auto& m : Layer()->children())
        if (m->name.rfind("villageItem", 0) == 0 &&
            m->FindDeep("nameTxt")->GetComponent<eng::Text>()->text().rfind(LanguageUtil::get(*PortConf::GetName("32223")), 0) == 0)
            port = m.get();
    ASSERT_TRUE(port);
    EXPECT_EQ(port->name, "villageItem_32223");
    // No: only the confirmation closes.
    ASSERT_TRUE(h->Tap(port->path()));
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("JudgeUI"));
    EXPECT_TRUE(h->HasVisibleText("要把" + LanguageUtil::get(*PortConf::GetName("32223")) + "设为航行目标吗？"));
    ASSERT_TRUE(h->Tap(UIManager::GetSpecifiedUI("JudgeUI")->FindDeep("judge_button_no")->path()));
    h->Step(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("Minutemap"));
    // Refusing must not leave a half-set target behind.
    EXPECT_TRUE(Global::HintPortId.empty());
    // Yes: the target, the map closed, the HUD shows it.
    ASSERT_TRUE(h->Tap(port->path()));
    h->Step(2);
    ASSERT_TRUE(h->Tap(UIManager::GetSpecifiedUI("JudgeUI")->FindDeep("judge_button_yes")->path()));
    h->Step(2);
    EXPECT_EQ(Global::HintPortId, "32223");
    EXPECT_EQ(Global::HintArea, "1002");
    // Section 1002 is the cell "4_0" of the area map, and the target keeps those two numbers apart
    // as text.
    EXPECT_EQ(Global::MapCol, "4");
    EXPECT_EQ(Global::MapRow, "0");
    // The target is in world units of 0.7 a tile: 0.7 * 50 = 35 and 0.7 * 48 = 33.6, where 48 is
    // the port's col.
    EXPECT_FLOAT_EQ(Global::HintPortPos.x, 35.0f);
    EXPECT_FLOAT_EQ(Global::HintPortPos.y, 33.6f);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("Minutemap"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_EQ(Text("Detail", "portNameTxt"), LanguageUtil::get(*PortConf::GetName("32223")));
}

TEST_F(MapPanelsTest, TheAreaMapShowsVisitedAndWarCellsAndItsNeighbours) {
    ASSERT_TRUE(Enter());
    // War alone makes a cell visible: section 1002 has no visit in this save, yet its cell must
    // show.
    Grid::userData->rank.areaOfBattle = {"1002"};
    MapMainUI::ShowAreaMap(1);
    h->Step(2);
    EXPECT_EQ(TimePause::GetCount(), 1);
    eng::GameObject* home = PartOf("Areamap", "3_0");  // 1001, visited
    eng::GameObject* war = PartOf("Areamap", "4_0");   // 1002, at war, never visited
    ASSERT_TRUE(home && war);
    EXPECT_TRUE(home->activeSelf());
    EXPECT_TRUE(war->activeSelf());
    EXPECT_EQ(war->GetComponent<eng::Image>()->sprite->name(), "31");
    EXPECT_EQ(home->GetComponent<eng::Image>()->sprite->name(), "5");
    EXPECT_FALSE(war->GetComponent<eng::Button>()) << "no thumb map for an unvisited section";
    EXPECT_TRUE(Shown("Areamap", "self"));
    EXPECT_TRUE(Shown("Areamap", "Image 1_0"));
    EXPECT_EQ(Text("Areamap", "Text 1_0"), LanguageUtil::get("Tid_area_1"));
    EXPECT_EQ(Text("Areamap", "exploredTxt"), "1/2");
    EXPECT_EQ(Text("Areamap", "islandsTxt"), "1/5") << "the home port";
    EXPECT_FALSE(Shown("Areamap", "mapMask"));
    EXPECT_TRUE(Shown("Areamap", "ButtonRight"));
    for (const char* a : {"ButtonLeft", "ButtonUp", "ButtonDown"}) EXPECT_FALSE(Shown("Areamap", a)) << a;

    // The arrow rebuilds the same panel for world 2.
    eng::GameObject* panel = UIManager::GetSpecifiedUI("Areamap");
    ASSERT_TRUE(TapPart("Areamap", "ButtonRight"));
    // The panel object stays the same, so the pause level taken at opening still stands and must
    // not be taken again.
    EXPECT_EQ(UIManager::GetSpecifiedUI("Areamap"), panel);
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_TRUE(Shown("Areamap", "mapMask"));
    EXPECT_FALSE(Shown("Areamap", "self"));
    EXPECT_EQ(Text("Areamap", "islandsTxt"), "0/2");
    EXPECT_EQ(Text("Areamap", "exploredTxt"), "0/1");
    // The pointer from world 1 is still valid here: the rebuild hides cells that the new world
    // does not use and keeps the objects.
    EXPECT_FALSE(war->activeSelf());
    EXPECT_TRUE(Shown("Areamap", "ButtonLeft"));
    EXPECT_FALSE(Shown("Areamap", "ButtonRight"));

    // Back in world 1 (rebuilt twice), the visited cell opens one thumb map.
    ASSERT_TRUE(TapPart("Areamap", "ButtonLeft"));
    // Asking for the world already shown forces one more rebuild. If each rebuild added another
    // click handler to the cell, the single tap below would open several thumb maps.
    dynamic_cast<AreaMapUI*>(panel->GetComponent<AreaMapUI>())->ShowAdjacentWorld("1");
    ASSERT_TRUE(h->Tap(home->path()));
    h->Step(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("Areamap"));
    int thumbs = 0;
    // Counting the names catches a second thumb map, which a plain lookup would miss.
    for (const std::string& n : UIManager::StackNames()) thumbs += n == "Minutemap";
    EXPECT_EQ(thumbs, 1);
    EXPECT_EQ(TimePause::GetCount(), 1);
}

TEST_F(MapPanelsTest, TheWorldPanelCountsAndOpensOnlyVisitedWorlds) {
    ASSERT_TRUE(Enter());
    // Entering the sea already counts the home port, so the array is cleared to make the totals
    // below come from the three entries set here.
    Grid::userData->mainPortNum.fill(0);
    Grid::userData->mainPortNum[1] = 1;
    Grid::userData->mainPortNum[13] = 1;
    Grid::userData->mainPortNum[15] = 1;
    MapMainUI::ShowWorldPanel();
    h->Step(2);
    // The total 7 is the 5 of world 1 plus the 2 of world 2.
    EXPECT_EQ(Text("Worldmap", "islandsTxt"), "3/7");
    EXPECT_EQ(Text("Worldmap", "exploredTxt"), "1/3");
    EXPECT_EQ(Text("Worldmap", "locTxt"), LanguageUtil::get("Tid_area_1"));
    EXPECT_TRUE(PartOf("Worldmap", "map1")->FindDeep("self")->activeSelf());
    EXPECT_FALSE(PartOf("Worldmap", "map2")->FindDeep("self")->activeSelf());
    EXPECT_EQ(PartOf("Worldmap", "mapName_2")->GetComponent<eng::Text>()->color, (eng::Color{1, 1, 1, 1}));
    EXPECT_NE(PartOf("Worldmap", "mapName_1")->GetComponent<eng::Text>()->color, (eng::Color{1, 1, 1, 1}));
    ASSERT_TRUE(TapPart("Worldmap", "map2"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("Worldmap")) << "world 2 was never visited";
    ASSERT_TRUE(TapPart("Worldmap", "map1"));
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("Worldmap"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("Areamap"));
    // Entries 1 and 13 belong to world 1, while entry 15 lies past its range and drops out: 3 on
    // the world panel becomes 2 here.
    EXPECT_EQ(Text("Areamap", "islandsTxt"), "2/5") << "areas 0 to 13";
    EXPECT_EQ(TimePause::GetCount(), 1) << "the switch gave one level back and took one";
    ASSERT_TRUE(TapBack());
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(MapPanelsTest, ClosingTakesTheMapsOwnPanelsNotOnesPushedAbove) {
    ASSERT_TRUE(Enter());
    MapMainUI::ShowWorldPanel();
    h->Step(1);
    eng::GameObject* above = UIManager::PushUI("Common/ReminderUI");
    ASSERT_TRUE(above);
    // Closing has to remove the map's entries by name. Popping from the top of the stack would
    // take the reminder that lies above them.
    MapMainUI::DestoryPanel();
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("Worldmap"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("BackBtn"));
    EXPECT_EQ(UIManager::StackNames().back(), "ReminderUI");
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(MapPanelsTest, BadSectionsAndWorldsOpenNothingAndTakeNoLevel) {
    ASSERT_TRUE(Enter());
    const size_t stack = UIManager::StackNames().size();
    // The capture has to exist before the calls, or their error lines would be missed.
    eng::LogCapture log;
    MapMainUI::ShowThumbMap("9999");
    MapMainUI::ShowAreaMap(7);
    h->Step(1);
    EXPECT_TRUE(log.Contains("MapData/9999"));
    EXPECT_TRUE(log.Contains("world \"7\""));
    EXPECT_EQ(UIManager::StackNames().size(), stack);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(MapPanelsTest, TheEarthButtonWaitsForTheFishingPanel) {
    ASSERT_TRUE(Enter());
    FishingUI::GetInstance()->Init(2, {"fish_2"});
    h->Step(2);
    // Asked while the fishing panel is up, the button must open no map; the tap after fishing has
    // ended shows that it works again.
    EarthUI::Show();
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("Minutemap"));
    FishingUI::Exit();
    h->Step(1);
    // Drops levels that fishing may have left, so the tap starts from an unpaused game.
    TimePause::Clear();
    ASSERT_TRUE(TapPart("Earth", "earth"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("Minutemap"));
    EXPECT_TRUE(Layer()->FindDeep("selfItem(Clone)")) << "the ship's own section";
    // The fishing singleton outlives the scene and would carry its state into the next test.
    FishingUI::DestroyInstance();
}

// In the port the thumb map stands the ship at its stored place, takes no level, and its ports
// do not ask for navigation.
TEST_F(SeaTest, InThePortTheThumbMapIsInertAndDoesNotPause) {
    Grid::GameStartInit();
    ASSERT_EQ(h->sceneName(), "Port");
    ExploreSceneInitData::mapNum = "1001";
    // Tiles count from 1, so tile 10 has its centre at 0.7 * 9 + 0.35 = 6.65 and tile 20 at 13.65.
    ExploreSceneInitData::player_x = 0.7f * 9 + 0.35f;  // tile (10, 20)
    ExploreSceneInitData::player_y = 0.7f * 19 + 0.35f;
    Grid::userData->GetMapSaveData("1001");
    MapMainUI::ShowThumbMap();
    h->Step(2);
    EXPECT_EQ(TimePause::GetCount(), 0);
    eng::GameObject* layer = UIManager::GetSpecifiedUI("villageEmpty");
    ASSERT_TRUE(layer);
    eng::GameObject* self = layer->FindDeep("selfItem(Clone)");
    ASSERT_TRUE(self);
    // The stored position is turned back into tile (10, 20) before it is scaled, which gives -159
    // and 112 as for a port marker.
    EXPECT_FLOAT_EQ(self->transform()->localPosition().x, 4.1f * 10 - 200);
    EXPECT_FLOAT_EQ(self->transform()->localPosition().y, 4.1f * 20 + 30);
    eng::GameObject* port = layer->FindDeep("villageItem_32221");
    ASSERT_TRUE(port && h->Tap(port->path()));
    h->Step(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("JudgeUI"));
    ASSERT_TRUE(h->Tap("UI/BackBtn(Clone)/BackBtn_body/backBtn"));
    h->Step(2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("Minutemap"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}
