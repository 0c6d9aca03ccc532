#pragma once
// A fresh player state over the shipped sample world, with the toasts it raises readable as
// (caption, value) pairs in the order they were made.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/player/GameServiceLogin.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "engine/ui/Graphic.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/ui/UIManager.h"
#include "tests/data/FleetFixture.h"
#include "tests/data/ShownToasts.h"
#include "world/Map.h"

class UserDataTest : public FleetTest {
protected:
    using Toast = std::pair<std::string, std::string>;

    void SetUp() override {
        FleetTest::SetUp();
        UseSampleWorld();
        UIManager::Init();
        eng::Random::InitState(7);
        Global::uid.clear();
        Grid::userData = std::make_shared<UserData>();
    }
    void TearDown() override {
        PopBox::DestroyInstance();
        Grid::map.reset();
        Global::uid.clear();
        GameServiceLogin::SetLocalPlayerId(std::nullopt);
        FleetTest::TearDown();
    }

    // Every toast on screen, oldest first.
    static std::vector<Toast> Toasts() { return ShownToasts(); }
    static size_t ToastCount() { return static_cast<size_t>(PopBox::GetInstance()->count); }
};
