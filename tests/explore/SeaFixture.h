#pragma once
// The sections fixture with the sea map's own state cleared too, and helpers to put objects on
// the physics layers the sea-map rules test.
#include <string>

#include "data/rows/npc/Npcfleet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/map/MapView.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "tests/world/SectionsFixture.h"

class SeaTest : public SectionsTest {
protected:
    void SetUp() override {
        SectionsTest::SetUp();
        MapView::DestroyInstance();
        BattleSceneInitData::Refresh();
    }
    void TearDown() override {
        MapView::DestroyInstance();
        BattleSceneInitData::Refresh();
        ExploreSceneInitData::mapNum.reset();
        SectionsTest::TearDown();
    }
    // A solid box of `side` on `layer` at (x, y).
    static eng::GameObject* Box(const char* layer, float x, float y, float side) {
        eng::GameObject* g = eng::GameObject::Create(std::string("box-") + layer);
        g->layer = eng::LayerMask::NameToLayer(layer);
        g->transform()->SetPosition({x, y, 0});
        g->AddComponent<eng::BoxCollider2D>()->SetSize({side, side});
        return g;
    }
    // A small circle on `layer` at (x, y) carrying component T.
    template <class T> static T* Touchable(const char* layer, float x, float y) {
        eng::GameObject* g = eng::GameObject::Create(std::string("touch-") + layer);
        g->layer = eng::LayerMask::NameToLayer(layer);
        g->transform()->SetPosition({x, y, 0});
        g->AddComponent<eng::CircleCollider2D>()->SetRadius(0.05f);
        return g->AddComponent<T>();
    }
    // The sea map's camera (eight world units high, as the scene makes it) looking at (x, y).
    static eng::Camera* SeaCamera(float x, float y) {
        eng::GameObject* g = eng::GameObject::Find("Main Camera");
        if (!g) {
            g = eng::GameObject::Create("Main Camera");
            g->tag = "MainCamera";
            g->AddComponent<eng::Camera>()->orthographicSize = 4;
        }
        g->transform()->SetPosition({x, y, -10});
        return g->GetComponent<eng::Camera>();
    }
    // The player's fleet at (x, y). Unless it `sails`, it only stands there for the contact tests:
    // its own frame (steering and the contact counters) does not run.
    static ExplorePlayer* Ship(float x, float y, bool sails = false) {
        eng::GameObject* g = eng::GameObject::Create("player");
        g->transform()->SetPosition({x, y, 0});
        Grid::player = g;
        auto* p = g->AddComponent<ExplorePlayer>();
        p->SetEnabled(sails);
        return p;
    }
};
