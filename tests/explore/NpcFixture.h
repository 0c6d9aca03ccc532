#pragma once
// The start section loaded with every cell shown (so only the test's own boxes block), the sea
// camera over it, a dialogue owner for the talks, and helpers for movers, standings and chats.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "explore/fleets/IntelligentlyNpcMove.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/dialogue/Role.h"
#include "tests/explore/SeaFixture.h"
#include "world/Rank.h"

class NpcTest : public SeaTest {
protected:
    void SetUp() override {
        SeaTest::SetUp();
        Grid::role = std::make_shared<Role>();
        map_ = Load("1001");
        ASSERT_TRUE(map_);
        for (int x = 1; x <= Map::kSide; ++x)
            for (int y = 1; y <= Map::kSide; ++y) map_->TileShow(x, y);
        SeaCamera(20, 20);
    }
    void TearDown() override {
        Grid::player.reset();
        Grid::role.reset();
        SeaTest::TearDown();
    }

    // A mover on a fresh object at (x, y) after its first frame, its detour direction set.
    IntelligentlyNpcMove* Mover(float x, float y, double sp, int direction = 0) {
        eng::GameObject* g = eng::GameObject::Create("mover");
        g->transform()->SetPosition({x, y, 0});
        auto* m = g->AddComponent<IntelligentlyNpcMove>();
        h->Step(1);
        m->sp = sp;
        m->directionIndex = direction;
        return m;
    }
    // A box whose west side is 0.145 east of x: a fleet at x (radius 0.1314) is free there, one a
    // step east of it is not.
    static eng::GameObject* EastWall(float x, float y) { return Box("Default", x + 0.145f + 0.1f, y, 0.2f); }
    static eng::Vec3 At(eng::Component* c) { return c->transform()->position(); }

    // The standing with `nation` set to exactly `value`.
    static void Standing(CountryType nation, int32_t value) {
        Grid::userData->rank.SetZeroContribution(nation);
        Grid::userData->rank.ChangeContribution(value, nation);
    }
    // The lines of the open NPC chat box; empty when none is open.
    static std::vector<std::string> ChatLines() {
        if (!NpcChatUI::HasInstance() || !NpcChatUI::GetInstance()->npcChatData) return {};
        return NpcChatUI::GetInstance()->npcChatData->messageList;
    }
    // Taps the open box through to its end (and its callback).
    void TapThrough() {
        for (int i = 0; i < 40 && NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->npcChatData; ++i) {
            NpcChatUI::GetInstance()->Next();
        }
        h->Step(1);
    }

    std::shared_ptr<Map> map_;
};
