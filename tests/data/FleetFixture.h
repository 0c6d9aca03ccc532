/*
 * Gives each test a new UserData in Grid and replaces the fleet's panel hooks with counters and
 * lists that the test can read. SetUp selects the small tables first; the helpers then build
 * ships, rooms and crew from ids in the current tables, so a test that wants the sample world must
 * switch before it joins or hires. TearDown removes the state and the hooks.
 */
#pragma once
// Fleet tests build fleets from the small hand-checkable tables in tests/data/assets/fleet (or the
// shipped sample world) into a fresh player state, with every panel hook recorded instead of shown.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/player/UserData.h"
#include "data/fleet/FleetHooks.h"
#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/util/UniqueNumber.h"
#include "tests/engine/EngineFixture.h"

class FleetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseAssets(std::string(TIDEMARK_SOURCE_DIR) + "/tests/data/assets/fleet");
        // The fixed seed keeps UniqueNumber's results the same from run to run.
        UniqueNumber::Seed(11);
        // The hooks capture this test object, so TearDown must set them to null before it is
        // destroyed.
        FleetHooks::showGameOverPanel = [this] { ++gameOverPanels; };
        FleetHooks::hiddenLoseContent = [this] { ++hiddenLose; };
        FleetHooks::refreshTeamInfo = [this] { ++teamInfoRefreshes; };
        FleetHooks::goodsReduce = [this](const std::string& id, int n) { goodsReduced.emplace_back(id, n); };
        FleetHooks::checkStory = [this](const std::string& e, const std::string& id, const std::string& n) {
            stories.push_back(e + ":" + id + ":" + n);
        };
        Grid::userData = std::make_shared<UserData>();
    }
    void TearDown() override {
        Grid::userData.reset();
        FleetHooks::showGameOverPanel = nullptr;
        FleetHooks::hiddenLoseContent = nullptr;
        FleetHooks::refreshTeamInfo = nullptr;
        FleetHooks::goodsReduce = nullptr;
        FleetHooks::checkStory = nullptr;
        BattleSceneInitData::testFlag = false;
        JsonDataManager::Clear();
        LanguageUtil::ResetForTest();
        EngineTest::TearDown();
    }

    static void UseAssets(const std::string& dir) {
        // The path changes before the caches are dropped, so that the next read comes from the new
        // directory and not from tables kept from the old one.
        eng::Application::SetDataPath(dir);
        eng::Resources::ClearCache();
        JsonDataManager::Clear();
        LanguageUtil::ResetForTest();
    }
    static void UseSampleWorld() { UseAssets(std::string(TIDEMARK_SOURCE_DIR) + "/assets"); }

    static UserData& User() { return *Grid::userData; }
    static Team& Fleet() { return Grid::userData->team; }

    // Lets the fleet grow to `ships` (captain skills 1, 2, 4, 5, 7, 9, 11 give 3 to 9).
    static void AllowShips(int ships) {
        // Indexed by fleet size: AllowShips(5) learns skill 4. Sizes up to 2 learn nothing, and 9
        // is the largest index the table has.
        static const int skillFor[] = {0, 0, 0, 1, 2, 4, 5, 7, 9, 11};
        if (ships > 2) User().characterSkill.characterSkillsLearned.push_back(skillFor[ships]);
    }
    // A new ship through the bag into the fleet.
    static ShipPtr Join(const std::string& id, int location = -1) {
        // The ship must be in the bag first, because the fleet takes it from there by UUID.
        ShipPtr ship = User().AddShipToShipBag(id, false, true);
        EXPECT_TRUE(ship) << id;
        if (ship) {
            EXPECT_TRUE(Fleet().AddShipFromShipBag(ship->UUID, location)) << id;
        }
        return ship;
    }
    static SailorPtr Hire(const std::string& id, int lv = 1, int star = 1) {
        SailorPtr s = Sailor::Create(id);
        EXPECT_TRUE(s) << id;
        if (!s) return nullptr;
        s->lv = lv;
        s->star = star;
        User().sailorBag.push_back(s);
        return s;
    }
    // The nth room of a kind on a ship.
    static RoomPtr RoomOf(const ShipPtr& ship, RoomTypeId kind, int nth = 0) {
        // nth counts down only on rooms of the right kind, since && skips it otherwise: with nth 1
        // the first match lowers it to 0 and the second is returned.
        for (const RoomPtr& r : ship->rooms)
            if (r->roomTypeId == kind && nth-- == 0) return r;
        ADD_FAILURE() << "no such room";
        return nullptr;
    }
    // Casting to a reference throws std::bad_cast when the room is of another kind, instead of
    // giving null.
    template <class Kind> static Kind& As(const RoomPtr& room) { return dynamic_cast<Kind&>(*room); }
    // Hires a sailor of `id` and seats them, the way the crew screens do.
    static SailorPtr Seat(const std::string& id, const ShipPtr& ship, RoomTypeId kind, int nth = 0, int lv = 1) {
        SailorPtr s = Hire(id, lv);
        RoomPtr room = RoomOf(ship, kind, nth);
        // If the room is not found the sailor is still returned, but stays in the bag unseated.
        if (s && room) User().AddSailorToRoom(s->UUID, *ship, *room);
        return s;
    }
    static void Learn(std::initializer_list<const char*> research) {
        for (const char* r : research) User().schoolScience.scienceBag.push_back(r);
    }
    // Empty scenes stand in for the sea map and the battle.
    static void EnterScene(const std::string& name) {
        eng::SceneManager::RegisterScene(name, [](eng::Scene&) {});
        eng::SceneManager::LoadScene(name);
        Frames(1);
    }

    int gameOverPanels = 0;
    int hiddenLose = 0;
    int teamInfoRefreshes = 0;
    std::vector<std::pair<std::string, int>> goodsReduced;
    std::vector<std::string> stories;
};
