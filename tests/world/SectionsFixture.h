#pragma once
// The game booted headless on the sample world's tables, with section layouts of the test's own in
// a fresh folder (the sample ones unless a test writes its own), and the world's process-wide
// state cleared before and after.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRegistry.h"
#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestAssets.h"
#include "tests/shell/UseAssets.h"
#include "world/Map.h"
#include "world/MapSaveData.h"
#include "world/sections/MapChangeUtil.h"
#include "shell/ui/UIManager.h"

class SectionsTest : public EngineTest {
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        EngineTest::SetUp();
        assets_ = std::make_unique<TestAssets>("tidemark-sections-");
        assets_->LinkGame({"Prefabs", "Sprites", "sound", "Settings", "Anim"})
            .LinkFiles("assets/JsonData", "JsonData")
            .CopyFiles("assets/MapData", "MapData");
        Reset();
        eng::testing::Harness::SetGame(tidemark::RegisterGame, "Port");
        eng::testing::BootOptions o;
        o.assetsDir = assets_->path();
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(2);
        // The port's own screen is no part of these tests' stage.
        UIManager::Clear();
        Grid::userData = std::make_shared<UserData>();
        TimePause::Clear();
    }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        Reset();
        assets_.reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        ForgetReadAssets();
        Map::ResetMoveObjects();
        MapChangeUtil::Forget();
        MapChangeUtil::mapMoveForward = MapMoveForward::left;
        Grid::userData.reset();
        Grid::map.reset();
        LoadingSceneInitData::preSceneName.clear();
        LoadingSceneInitData::nextSceneName.clear();
    }

    // Section layout `id` as the test writes it (the layout cache forgets the old one).
    void WriteLayout(const std::string& id, const Json& layout) {
        ASSERT_TRUE(eng::Files::WriteFileAtomic(assets_->path() + "/MapData/" + id + ".json", layout.dump()));
        ForgetReadAssets();
    }
    Json SampleLayout(const std::string& id) const {
        std::string text;
        EXPECT_TRUE(eng::Files::ReadFile(assets_->path() + "/MapData/" + id + ".json", text));
        return Json::parse(text);
    }
    // A small layout: ten rows of ten open-sea tiles, no port, no city, the required keys empty.
    static Json Small() {
        Json tiles = Json::array();
        for (int i = 0; i < 10; ++i) {
            Json row = Json::array();
            for (int j = 0; j < 10; ++j) row.push_back({{"typeId", "0"}});
            tiles.push_back(row);
        }
        return Json{{"terrain", "1"},           {"giftbattle", "0"},        {"ports", Json::array()},
                    {"tiles", tiles},           {"floatings", Json::object()}, {"pirates", Json::object()},
                    {"monsters", Json::object()}, {"cities", Json::array()},   {"merchants", Json::array()}};
    }
    static Json Merchant(const char* id, int points) {
        Json path = Json::array();
        for (int i = 0; i < points; ++i) path.push_back({{"row", std::to_string(2 + i % 5)}, {"col", "3"}});
        return Json{{"type", "1"}, {"id", id},  {"quality", "0"}, {"x", "105"},
                    {"y", "175"},  {"row", "2"}, {"col", "3"},     {"path", path}};
    }
    // A fresh Map of section `id`, kept as Grid.map when it loads.
    std::shared_ptr<Map> Load(const std::string& id) {
        auto map = std::make_shared<Map>();
        if (!map->InitMap(id)) return nullptr;
        Grid::map = map;
        return map;
    }
    MapSaveData& Saved(const std::string& id) { return *Grid::userData->GetMapSaveData(id); }

    std::unique_ptr<TestAssets> assets_;
    std::unique_ptr<eng::testing::Harness> h;
};
