#pragma once
// Skill and monster weapons on hand-made ships: a battle manager that only holds the two sides (it
// never starts, so the ships stand where a case puts them), the battle camera and a pool with the
// shots the weapons take.
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/battle/BattleFixture.h"

class SkillField : public BattleUnitTest {
protected:
    void SetUp() override {
        BattleUnitTest::SetUp();
        eng::GameObject* holder = eng::GameObject::Create("BattleSceneManager");
        holder->SetActive(false);
        manager = holder->AddComponent<BattleSceneManager>();
        Grid::battleSceneManager = manager;
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 14;
        auto* pool = eng::GameObject::Create("Pool")->AddComponent<ObjectPool>();
        for (const char* key : {"Shell", "Blast_1", "Blast_3", "IceGethit", "tornado", "ice", "FireBall", "Spray",
                                "WaterProjectile", "Balllightning1", "missile"})
            pool->objectPrefabs.push_back(eng::Resources::LoadPrefab(std::string("Prefabs/battle/pool/") + key));
        pool->defaultBufferAmount = 2;
        Frames(1);
    }
    void TearDown() override {
        Grid::battleSceneManager.reset();
        BattleUnitTest::TearDown();
    }
    // A ship of a side on the water, in its side's next slot, with the battle's hull collider; its
    // own AI never runs.
    BattleShipController* Add(const std::string& name, bool enemy, eng::Vec2 pos) {
        BattleShipController* c = Ship(name, enemy, pos);
        ShipArray& side = enemy ? manager->enemyShips : manager->ourShips;
        size_t i = 0;
        while (side[i]) ++i;
        side[i] = c->gameObject();
        c->index = static_cast<int32_t>(i);
        c->gameObject()->AddComponent<eng::CircleCollider2D>()->SetRadius(0.8f);
        c->m_state = ShipState::longDistAtk;
        return c;
    }
    // Every live component of a kind in the scene (inactive objects left out).
    template <class T> static std::vector<T*> All() {
        std::vector<T*> out;
        if (eng::Scene* scene = eng::SceneManager::GetActiveScene())
            for (eng::GameObject* root : scene->GetRootGameObjects()) root->GetComponentsInChildren<T>(out);
        return out;
    }
    template <class T> static T* One() {
        std::vector<T*> all = All<T>();
        return all.empty() ? nullptr : all.front();
    }
    // Hull lost since the ship was made.
    static int64_t Lost(const BattleShipController* c) { return c->m_maxHp - c->m_hp; }

    BattleSceneManager* manager = nullptr;
    eng::Camera* camera = nullptr;
};
