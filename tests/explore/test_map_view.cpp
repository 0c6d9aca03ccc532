// The map view: lazy tile views in the window around the fleet, the fog patterns, what clearing
// the fog finds, the path fleets' views on and off screen, and the wind.
#include <cmath>

#include "data/TimePause.h"
#include "engine/core/Log.h"
#include "explore/WindUtil.h"
#include "explore/fleets/Merchant.h"
#include "explore/fishing/Fish.h"
#include "explore/map/TileMapUtil.h"
#include "tests/explore/SeaFixture.h"
#include "world/PortInfo.h"

class MapViewTest : public SeaTest {
protected:
    std::shared_ptr<MapView> Built(const std::string& section = "1001") {
        if (!Load(section)) return nullptr;
        auto view = MapView::GetInstance();
        view->CreateParent();
        return view;
    }
    int Shown() const {
        int n = 0;
        for (auto& col : Grid::map->tiles)
            for (auto& t : col) n += t.show;
        return n;
    }
    int Explored() const {
        int n = 0;
        for (auto& col : Grid::map->tiles)
            for (auto& t : col) n += t.explore;
        return n;
    }
};

TEST_F(MapViewTest, FogPatternsInTheirOrder) {
    auto v = MapView::GetInstance();
    ASSERT_EQ(v->restMistClear.size(), 41u);
    EXPECT_EQ(v->restMistClear.front().x, 0);
    EXPECT_EQ(v->restMistClear.front().y, 4);
    EXPECT_EQ(v->restMistClear[1].x, -1);  // the row below, from its left end
    EXPECT_EQ(v->restMistClear[1].y, 3);
    EXPECT_EQ(v->restMistClear.back().y, -4);
    for (auto* p : {&v->upMistClear, &v->downMistClear, &v->leftMistClear, &v->rightMistClear}) EXPECT_EQ(p->size(), 9u);
}

TEST_F(MapViewTest, TheWindowIsCutToTheSectionAndMadeOnce) {
    auto v = Built();
    ASSERT_TRUE(v);
    v->CreateView(3, 50, PlayerForward::rest);
    // Columns 1 to 8 (3 - 5 cut to 1), rows 43 to 57.
    EXPECT_EQ(Shown(), 8 * 15);
    EXPECT_TRUE(Grid::map->tiles[0][42].show);
    EXPECT_TRUE(Grid::map->tiles[7][56].show);
    EXPECT_FALSE(Grid::map->tiles[8][50].show);
    EXPECT_FALSE(Grid::map->tiles[3][57].show);
    ASSERT_TRUE(eng::GameObject::Find("map/tileMap/mist1_43"));
    EXPECT_TRUE(v->MistView(1, 43)->FindChild("tile1_43"));

    // A step east makes only the new column.
    v->CreateView(4, 50, PlayerForward::right);
    EXPECT_EQ(Shown(), 9 * 15);
    v->CreateView(4, 50, PlayerForward::rest);
    EXPECT_EQ(Shown(), 9 * 15);
}

TEST_F(MapViewTest, FogClearsTheDiamondAndThenOnlyTheNewRim) {
    auto v = Built();
    ASSERT_TRUE(v);
    const int before = Explored();
    v->CreateView(30, 30, PlayerForward::rest);
    v->CreateView(31, 30, PlayerForward::rest);
    v->RemoveMist(30, 30, PlayerForward::rest);
    EXPECT_EQ(Explored() - before, 41);
    v->RemoveMist(31, 30, PlayerForward::right);
    EXPECT_EQ(Explored() - before, 50);
    // Views and save follow: the centre's fog view is gone, the terrain shows and is saved.
    EXPECT_FALSE(v->MistView(30, 30));
    eng::GameObject* tile = eng::GameObject::Find("map/tileMap/tile30_30");
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->activeSelf());
    EXPECT_TRUE(Saved("1001").explore[29][29]);

    // A cell cleared before its view exists is cleared in the loaded map only.
    v->RemoveMist(80, 80, PlayerForward::rest);
    EXPECT_TRUE(Grid::map->tiles[79][79].explore);
    EXPECT_FALSE(Saved("1001").explore[79][79]);
    // Made later, it gets no fog view, and its terrain shows at once.
    v->CreateView(80, 80, PlayerForward::rest);
    EXPECT_FALSE(v->MistView(80, 80));
    ASSERT_TRUE(eng::GameObject::Find("map/tileMap/tile80_80"));
    EXPECT_TRUE(eng::GameObject::Find("map/tileMap/tile80_80")->activeSelf());
    EXPECT_TRUE(v->MistView(85, 80));
}

TEST_F(MapViewTest, ACellWithoutItsTerrainPieceStaysUnshownAndBlocked) {
    auto v = Built();
    ASSERT_TRUE(v);
    // Two cells name a piece no prefab holds; their neighbours are ordinary.
    Grid::map->tiles[29][29].id = "sea_a_gone";
    Grid::map->tiles[30][29].id = "sea_a_gone";
    eng::LogCapture log;
    v->CreateView(30, 30, PlayerForward::rest);
    v->CreateView(31, 30, PlayerForward::right);
    const std::string error = "no sea-map resource \"Prefabs/explore/terrain/sea_a_gone\"";
    const size_t first = log.text().find(error);
    ASSERT_NE(first, std::string::npos) << log.text();
    EXPECT_EQ(log.text().find(error, first + 1), std::string::npos) << "one error for the piece: " << log.text();
    EXPECT_EQ(Shown(), 12 * 15 - 2);
    for (const char* name : {"tile30_30", "mist30_30", "tile31_30", "mist31_30"})
        EXPECT_FALSE(eng::GameObject::Find(std::string("map/tileMap/") + name)) << name;
    EXPECT_TRUE(eng::GameObject::Find("map/tileMap/mist30_31"));
    // No fleet enters it; its shown neighbour is open water.
    EXPECT_TRUE(TileMapUtil::CheckCollide({0.7f * 29 + 0.35f, 0.7f * 29 + 0.35f, 0}));
    EXPECT_FALSE(TileMapUtil::CheckCollide({0.7f * 29 + 0.35f, 0.7f * 30 + 0.35f, 0}));
    // Clearing its fog marks the loaded map only: there is no view to clear, nothing is saved.
    v->RemoveMist(30, 30, PlayerForward::rest);
    EXPECT_TRUE(Grid::map->tiles[29][29].explore);
    EXPECT_FALSE(Saved("1001").explore[29][29]);
    EXPECT_TRUE(Saved("1001").explore[29][30]);
}

TEST_F(MapViewTest, PortsAndVillagesAreFoundOneCellPastTheirFlagUntilFound) {
    auto v = Built();
    ASSERT_TRUE(v);
    const MapPort port = Grid::map->ports.at(1);  // "32222" at (60, 70)
    ASSERT_EQ(port.portTypeId, "32222");
    EXPECT_EQ(v->JugePort(X_Y(port.row, port.col)).portTypeId, "32222");
    EXPECT_TRUE(v->JugePort(X_Y(port.row - 1, port.col - 1)).portTypeId.empty());
    auto& saved = Saved("1001").portList["32222"];
    if (!saved) saved = std::make_shared<PortInfo>();
    saved->isFind = true;
    EXPECT_TRUE(v->JugePort(X_Y(port.row, port.col)).portTypeId.empty());

    const MapCity city = Grid::map->cities.at(0);
    EXPECT_EQ(v->JugeCity(X_Y(city.row, city.col)).villageId, city.villageId);
    // Its view is made with its flagged cell [row - 1][col - 1], drawn at the centre of [row][col].
    v->CreateView(city.row, city.col, PlayerForward::rest);
    eng::GameObject* view = eng::GameObject::Find("map/cities/city" + city.villageId);
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->transform()->position().x, 0.7f * city.row + 0.35f);

    // The views there from the start: every port, the pirates not beaten.
    EXPECT_TRUE(eng::GameObject::Find("map/ports/port32221"));
    EXPECT_TRUE(eng::GameObject::Find("map/pirates/pirate40_75"));
}

// A port's picture stands on its own point, most often the corner of four cells, and only one of
// them finds it: found, it is never drawn under fog, neither when found nor when it comes in view.
class PortFogTest : public MapViewTest {
protected:
    // The port "32222", the first tile under its picture (a tile across on its point) and the tile
    // that finds it.
    void Place(const MapPort& p) {
        port = p;
        px = static_cast<int>(std::floor((p.portPosX / 100.0f - 0.35f) / 0.7f)) + 1;
        py = static_cast<int>(std::floor((p.portPosY / 100.0f - 0.35f) / 0.7f)) + 1;
        fx = p.row + 1;
        fy = p.col + 1;
    }
    MapPort port;
    int px = 0, py = 0, fx = 0, fy = 0;
};

TEST_F(PortFogTest, FoundItsWholePictureClearsAtOnce) {
    auto v = Built();
    ASSERT_TRUE(v);
    Place(Grid::map->ports.at(1));
    ASSERT_EQ(port.portTypeId, "32222");
    ASSERT_TRUE((fx == px || fx == px + 1) && (fy == py || fy == py + 1)) << "the finding tile is under the picture";
    v->CreateView(static_cast<int16_t>(fx + 4), static_cast<int16_t>(fy), PlayerForward::rest);
    for (int a = px; a <= px + 1; ++a)
        for (int b = py; b <= py + 1; ++b) ASSERT_TRUE(v->MistView(a, b)) << a << "_" << b;
    // The rest diamond from four tiles east reaches the finding tile, not every other one under it.
    v->RemoveMist(fx + 4, fy, PlayerForward::rest);
    for (int a = px; a <= px + 1; ++a)
        for (int b = py; b <= py + 1; ++b) {
            EXPECT_FALSE(v->MistView(a, b)) << a << "_" << b << " is under the port just found";
            EXPECT_TRUE(Saved("1001").explore[a - 1][b - 1]) << a << "_" << b;
        }
    EXPECT_TRUE(v->MistView(fx, fy + 5)) << "fog beyond the port stays";
}

TEST_F(PortFogTest, FoundBeforeItsPictureClearsAsItComesInView) {
    // Found by an earlier voyage, a save or the gate, with the fog around it never cleared.
    ASSERT_TRUE(Grid::userData);
    auto& saved = Saved("1001").portList["32222"];
    if (!saved) saved = std::make_shared<PortInfo>();
    saved->isFind = true;
    auto v = Built();
    ASSERT_TRUE(v);
    Place(Grid::map->ports.at(1));
    v->CreateView(static_cast<int16_t>(fx + 4), static_cast<int16_t>(fy), PlayerForward::rest);
    EXPECT_TRUE(v->MistView(fx + 4, fy)) << "the view alone clears nothing else";
    for (int a = px; a <= px + 1; ++a)
        for (int b = py; b <= py + 1; ++b) {
            EXPECT_FALSE(v->MistView(a, b)) << a << "_" << b;
            EXPECT_TRUE(Saved("1001").explore[a - 1][b - 1]) << a << "_" << b;
        }
}

TEST_F(MapViewTest, APathFleetHasAViewOnlyWhileOnScreen) {
    auto v = Built();
    ASSERT_TRUE(v);
    ASSERT_FALSE(Map::merchants.empty());
    auto& state = *Map::merchants[0]->merchantSaveState;
    SeaCamera(0, 0);
    v->UpdateMerchants();  // leaves its first port
    v->UpdateMerchants();
    EXPECT_EQ(v->merchantViews.size(), Map::merchants.size());
    EXPECT_FALSE(state.inScreen);
    EXPECT_FALSE(v->merchantViews[0]);
    SeaCamera(state.x, state.y);
    v->UpdateMerchants();
    EXPECT_TRUE(state.inScreen);
    ASSERT_TRUE(v->merchantViews[0]);
    eng::GameObject* go = v->merchantViews[0]->gameObject();
    EXPECT_EQ(go->name, "merchant" + std::to_string(Map::merchants[0]->row) + "_" + std::to_string(Map::merchants[0]->col));
    EXPECT_EQ(go->parent()->name, "merchants");
    EXPECT_FLOAT_EQ(go->transform()->position().x, state.x);
    SeaCamera(0, 0);
    v->UpdateMerchants();
    h->Step(1);
    EXPECT_FALSE(v->merchantViews[0]);
    EXPECT_EQ(eng::GameObject::Find("map/merchants")->childCount(), 0);
    // A fought fleet keeps no view coming back.
    state.battle = true;
    state.inScreen = true;
    v->UpdateMerchants();
    EXPECT_FALSE(v->merchantViews[0]);
}

TEST_F(MapViewTest, WindStartsCalmDriftsWithItsForceAndStaysThroughTheShipInterior) {
    EXPECT_EQ(WindUtil::windd(), "0");
    EXPECT_EQ(WindUtil::windp(), "0");
    EXPECT_FLOAT_EQ(WindUtil::WindForce(1.0f).y, 0.0f);

    ASSERT_TRUE(Load("1002"));  // "windd" is the one entry "2" (east)
    Grid::userData->team.speed = 7;
    WindUtil::SetBuffspeed(12);
    EXPECT_EQ(WindUtil::computeWindd("1002"), "2");
    WindUtil::computeWindp("1002");
    EXPECT_EQ(WindUtil::buffspeed(), 7);
    const int p = std::stoi(WindUtil::windp());
    const float t = 1.0f / 60;
    const eng::Vec2 drift = WindUtil::WindForce(t);
    EXPECT_NEAR(drift.x, t * p * 16 / 70.0f, 1e-6);
    EXPECT_NEAR(drift.y, 0.0f, 1e-6);

    // The ship interior keeps the wind; the calm section 1003 then gives none.
    LoadingSceneInitData::preSceneName = "ShipBody";
    const std::string before = WindUtil::windd() + "/" + WindUtil::windp();
    ASSERT_TRUE(Load("1003"));
    MapView::GetInstance()->CreateParent();
    EXPECT_EQ(WindUtil::windd() + "/" + WindUtil::windp(), before);
    MapView::DestroyInstance();
    LoadingSceneInitData::preSceneName = "Port";
    MapView::GetInstance()->CreateParent();
    EXPECT_EQ(WindUtil::windp(), "0");
    EXPECT_FLOAT_EQ(WindUtil::WindForce(t).x, 0.0f);
}
