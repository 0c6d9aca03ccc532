#pragma once
// Battle tests: ships made by hand on an empty engine (records, weapons and shots with the fields a
// case needs), and the real Battle scene booted on the shipped sample world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "battle/BattleSceneManager.h"
#include "battle/pool/ObjectPool.h"
#include "battle/projectiles/BulletBase.h"
#include "battle/ship/BattleShipController.h"
#include "battle/ship/MoveAI.h"
#include "battle/weapons/WeaponBase.h"
#include "data/TimePause.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

// Hand-made ships on an empty engine with the sample world's assets.
class BattleUnitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
        BattleSceneInitData::Refresh();
        LoadingSceneInitData::preSceneName.clear();
        LoadingSceneInitData::nextSceneName.clear();
        TimePause::Clear();
    }
    void TearDown() override {
        LoadingSceneInitData::preSceneName.clear();
        LoadingSceneInitData::nextSceneName.clear();
        ObjectPool::instance.reset();
        TimePause::Clear();
        BattleSceneInitData::Refresh();
        EngineTest::TearDown();
        ForgetReadAssets();
    }

    // A ship of a side at a world position, named with its side word as the battle names them.
    static BattleShipController* Ship(const std::string& name, bool enemy, eng::Vec2 pos) {
        eng::GameObject* go = eng::GameObject::Create(name + (enemy ? "_enemy_" : "_us_") + "0");
        go->transform()->SetPosition({pos.x, pos.y, 0});
        auto* c = go->AddComponent<BattleShipController>();
        c->m_troopTypeId = enemy ? TroopTypeName_TypeId::enemy : TroopTypeName_TypeId::player;
        c->m_hp = c->m_maxHp = 1000;
        c->m_sailorNum = c->m_maxSailorNum = 100;
        c->initDataDone = true;
        go->AddComponent<MoveAI>();
        return c;
    }
    // A weapon of the ship with the given kind and factors, started.
    static WeaponBase* Weapon(BattleShipController* ship, bool isLongAtk) {
        auto* w = ship->gameObject()->AddComponent<WeaponBase>();
        w->controller = ship;
        w->isLongAtk = isLongAtk;
        w->isPlayer = ship->m_troopTypeId == TroopTypeName_TypeId::player;
        return w;
    }
    // A shot of `from`'s weapon aimed at `to`, without flight.
    static BulletBase* Shot(BattleShipController* from, BattleShipController* to, WeaponBase* w) {
        eng::GameObject* go = eng::GameObject::Create("Shell");
        auto* b = go->AddComponent<BulletBase>();
        b->OnCreate();
        b->ourShip = from->gameObject();
        b->targetShip = to->gameObject();
        b->selfCtr = from;
        b->targetCtr = to;
        b->mWeapon = w;
        return b;
    }
};

// The whole game on the sample world, started in the Battle scene (opened directly: the test battle)
// or anywhere else.
class BattleSceneTest : public BattleUnitTest {
protected:
    void Boot(const std::string& firstScene) {
        eng::testing::Harness::SetGame(tidemark::RegisterGame, firstScene);
        eng::testing::BootOptions o;
        o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        o.startScene = firstScene;
        o.logLevel = "error";
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(3);
    }
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        Grid::userData.reset();
        Grid::map.reset();
        BattleUnitTest::TearDown();
    }
    BattleSceneManager* Manager() const { return Grid::battleSceneManager.get(); }
    // The records of one side's ships, in slot order.
    static std::vector<BattleShipController*> Side(const ShipArray& side) {
        std::vector<BattleShipController*> out;
        for (const auto& r : side)
            if (auto* c = BattleShipController::Of(r.get())) out.push_back(c);
        return out;
    }
    // Closes the opening talk the way its close action does, so the fight runs.
    void StartFight() {
        for (int i = 0; i < 8 && TimePause::GetCount() > 0; ++i) {
            h->Tap("UI/NpcChat(Clone)/background_btn");
            h->Step(40);
        }
    }
    // Closes a skill's captain line when one is up (it holds the game until tapped); true if it did.
    bool CloseChat() {
        eng::GameObject* btn = h->Find("UI/NpcChat(Clone)/background_btn");
        if (!btn || !btn->activeInHierarchy()) return false;
        h->Tap("UI/NpcChat(Clone)/background_btn");
        return true;
    }
    std::unique_ptr<eng::testing::Harness> h;
};
