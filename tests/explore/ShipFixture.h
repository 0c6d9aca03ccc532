#pragma once
// The player's fleet at sea: the real sea map entered from the port (taps reach the sea there),
// or a bare fleet on a loaded section for the rules that need no scene; tables the test edits in
// its own asset folder; presses at a world point.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "explore/ExploreSceneManager.h"
#include "explore/WindUtil.h"
#include "explore/ship/ExplorePlayer.h"
#include "shell/scene/LoadingSceneManager.h"
#include "tests/explore/SeaFixture.h"

class ShipTest : public SeaTest {
protected:
    void SetUp() override {
        SeaTest::SetUp();
        Grid::GameStartInit();
        // Deck hands (a fleet without crew at sea is lost at the day's end) and stores for the days
        // the tests sail through: no one starves in the middle of a check.
        Grid::userData->ChangeMaterialNum("6601", 30, true);
        Grid::userData->team.totalFood = Grid::userData->team.totalWater = 100000;
        // A quiet month: no history or war comes due while a test sails.
        Grid::userData->timer.month = 12;
        Grid::userData->timer.day = 10;
    }

    // The sea map from the home port; the fleet has started when this returns.
    ExplorePlayer* Enter() {
        Grid::exploreSceneManager.reset();
        LoadingSceneInitData::preSceneName = "Port";
        LoadingSceneManager::LoadingScene("Main");
        if (!h->StepUntil([] { return static_cast<bool>(Grid::exploreSceneManager); }, 400)) return nullptr;
        h->Step(2);
        ExplorePlayer* p = Fleet();
        // The first visit's talk of the section is another test's: close it unheard.
        CloseChats();
        h->Step(10);  // past the first tap's cooldown
        return p;
    }
    static ExplorePlayer* Fleet() {
        eng::GameObject* g = Grid::player.get();
        return g ? g->GetComponent<ExplorePlayer>() : nullptr;
    }
    void CloseChats() {
        for (int tap = 0; tap < 8 && h->Find("UI/NpcChat(Clone)"); ++tap) {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(90);
        }
    }

    // A bare fleet at (x, y) on section `id` with its view root, started by one frame.
    ExplorePlayer* Bare(const std::string& id, float x, float y) {
        if (!Load(id)) return nullptr;
        MapView::GetInstance()->CreateParent();
        ExplorePlayer* p = Ship(x, y, true);
        h->Step(1);
        return p;
    }
    // The centre of tile (x, y), 1-based.
    static eng::Vec3 Centre(int x, int y) { return {0.7f * (x - 1) + 0.35f, 0.7f * (y - 1) + 0.35f, 0}; }

    // Table `name` of the test's assets changed by `edit` (the shared file is only linked here).
    void EditTable(const std::string& name, const std::function<void(Json&)>& edit) {
        const std::string path = assets_->path() + "/JsonData/" + name + ".json";
        std::string text;
        ASSERT_TRUE(eng::Files::ReadFile(path, text));
        Json j = Json::parse(text);
        edit(j);
        std::filesystem::remove(path);
        ASSERT_TRUE(eng::Files::WriteFileAtomic(path, j.dump()));
        ForgetReadAssets();
    }
    // The wind over section 1001 made exactly `d`/`p` for the rest of the test.
    void Wind(const std::string& d, const std::string& p) {
        EditTable("map", [&](Json& j) {
            j["1001"]["windd"] = d;
            j["1001"]["windp"] = p;
        });
        WindUtil::computeWindd("1001");
        WindUtil::computeWindp("1001");
    }

    // A press at the screen point of world point `at`: down in the next frame, up in the one after.
    void Press(eng::Vec3 at) {
        eng::Camera* cam = eng::Camera::main();
        ASSERT_TRUE(cam);
        const eng::Vec3 s = cam->WorldToScreenPoint(at);
        PressScreen({s.x, s.y});
    }
    void PressScreen(eng::Vec2 s) {
        eng::Input::QueuePointer({eng::PointerEvent::Kind::Down, s});
        h->Step(1);
        eng::Input::QueuePointer({eng::PointerEvent::Kind::Up, s});
    }
    // A world point `distance` from the fleet at `bearing` degrees clockwise from north.
    static eng::Vec3 Toward(const ExplorePlayer* p, double bearing, float distance = 2.0f) {
        const eng::Vec3 at = p->gameObject()->transform()->position();
        const double a = bearing * 3.141592653589793 / 180.0;
        return {at.x + distance * static_cast<float>(std::sin(a)), at.y + distance * static_cast<float>(std::cos(a)), 0};
    }
};
