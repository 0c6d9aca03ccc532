#pragma once
// A new game in the home port, then the ship interior entered as the fleet button does it.
#include <string>
#include <vector>

#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/ShipMainUI.h"
#include "fleet/drawing/ShipBodyUI.h"
#include "fleet/scene/CoverBtnUI.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "shell/ui/UIManager.h"
#include "tests/port/PortFixture.h"
#include "world/PortUtil.h"

class ShipBodyTest : public PortTest {
protected:
    inline static const std::vector<std::string> kMainView = {
        "CloudAndSky", "ShipPos", "", "ShipbodyWave", "HeadUI", "TeamInfo", "CoverUI", "ShipMainUI", "BackBtn", "CoverBtnUI"};

    void SetUp() override {
        PortTest::SetUp();
        NewGameInPortRecordingStories();
    }
    // Ships of these models join the fleet behind the first, past the captain's skill limit.
    void AddShips(const std::vector<std::string>& ids) {
        Team& team = User().team;
        for (const std::string& id : ids) {
            ShipPtr ship = Ship::Create(id);
            ASSERT_TRUE(ship) << id;
            ship->location = ship->index = static_cast<int32_t>(team.ships.size());
            team.ships.push_back(ship);
        }
        team.UpdateData(false);
    }
    // Enters the interior as if from scene `from`.
    bool Enter(const std::string& from = "Port") {
        Grid::shipBodyManager.reset();
        LoadingSceneManager::LoadingScene("ShipBody");
        LoadingSceneInitData::preSceneName = from;
        if (!h->StepUntil([] { return Grid::shipBodyManager && UIManager::Count() == 10; }, 1200)) return false;
        h->Step(2);
        return true;
    }
    static ShipBodyManager& M() { return *Grid::shipBodyManager; }
    static eng::GameObject* Body(const std::string& part) {
        return UIHelper::Get(ShipBodyUI::GetInstance()->ShipBodyUIDecendantsBag, part);
    }
    static eng::GameObject* Header(const std::string& part) {
        return UIHelper::Get(ShipMainUI::GetInstance()->ShipMainUIDecendantsBag, part);
    }
    static std::string HeaderText(const std::string& part) {
        eng::GameObject* g = Header(part);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static void Tap(eng::GameObject* g) {
        ASSERT_TRUE(g);
        g->GetComponent<eng::Button>()->onClick.Invoke();
    }
    // The stack's panel names with the drawing's own left out (it differs per model).
    static std::vector<std::string> Stack() {
        std::vector<std::string> names = UIManager::StackNames();
        for (auto& n : names)
            if (n.rfind("Shipbody_", 0) == 0) n = "";
        return names;
    }
};
