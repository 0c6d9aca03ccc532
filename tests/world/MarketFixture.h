/*
 * Puts the player in a met port with money and hold space, so that a test can trade at once and
 * read the result from the panels. The scene data it sets is static and outlives a test, so it is
 * put back at both ends. Panels are read by panel and part name through one lookup, and a tap
 * turns the same names into a path for the harness. Cargo lines and held amounts have their own
 * helpers, and chat lines are compared in the form the mate speaks them.
 */
#pragma once
// Market tests: the sample world with the player in the start port 32221 of section 1001, a hold of
// 500 free units, and helpers to read the market's panels and the mate's lines.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "tests/world/EconomyFixture.h"
#include "data/rows/world/MapConf.h"
#include "world/Map.h"

class MarketTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Grid::map = std::make_shared<Map>();
        Grid::map->mapNum = "1001";
        auto section = MapConf::ById("1001");
        ASSERT_TRUE(section);
        Grid::map->mapConf = std::move(*section);
        PortSceneInitData::portTypeId = "32221";
        PortSceneInitData::portLocationType = PortBuildId::main;
        PortSceneInitData::cardResult = CardResult::none;
        PortSceneInitData::BuyGoods.reset();
        CardSceneInitData::npcdeck.reset();
        port = Meet("1001", "32221");
        ASSERT_TRUE(port);
        Fleet().totalStorageNum = 1000;  // 500 free beside the supply share
        User().money = 100000;
        // Drops panels left open by the steps before, so a panel found later was opened by the
        // test.
        UIManager::Clear();
    }
    // Panels go first and the base last, since the base releases the map that SetUp made here.
    void TearDown() override {
        UIManager::Clear();
        PortSceneInitData::portTypeId.reset();
        PortSceneInitData::portLocationType = PortBuildId::main;
        PortSceneInitData::cardResult = CardResult::none;
        PortSceneInitData::BuyGoods.reset();
        CardSceneInitData::npcdeck.reset();
        EconomyTest::TearDown();
    }

    static eng::GameObject* Panel(const std::string& name) { return UIManager::GetSpecifiedUI(name); }
    // Null both when the panel isn't open and when it has no such part; the readers below rely on
    // that.
    static eng::GameObject* Part(const std::string& panel, const std::string& part) {
        eng::GameObject* p = Panel(panel);
        return p ? p->FindDeep(part) : nullptr;
    }
    static std::string PartText(const std::string& panel, const std::string& part) {
        eng::GameObject* g = Part(panel, part);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        // The marker names the panel and part, so a failed comparison shows which one was missing.
        return t ? t->text() : "<missing " + panel + "/" + part + ">";
    }
    static eng::Color PartColor(const std::string& panel, const std::string& part) {
        eng::GameObject* g = Part(panel, part);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->color : eng::Color{};
    }
    // A tap on a panel's part, through the event system, then a frame.
    void TapPart(const std::string& panel, const std::string& part) {
        eng::GameObject* g = Part(panel, part);
        // A failed assertion leaves this method but not the test that called it, which goes on to
        // its next line.
        ASSERT_TRUE(g) << panel << "/" << part;
        std::string e;
        ASSERT_TRUE(h->Tap(g->path(), &e)) << e;
        h->Step(1);
    }
    // The mate's and the keeper's lines said since the last call, tapped through.
    std::vector<std::string> Said() { return ReadChats(); }
    static std::string Mate(const std::string& id) { return "npc: " + Text(id); }

    static GoodStuct Line(const std::string& id, int32_t num, int32_t price, bool regular = true) {
        GoodStuct g;
        g.id = id;
        g.name = "Tid_goods_" + id;
        g.num = num;
        // Both prices start equal, so the line looks like one whose price hasn't moved yet.
        g.price = g.initialPrice = price;
        g.isSpel = regular;
        return g;
    }
    // Sums over the hold because one good may lie in several lines: 3 in one and 4 in another give
    // 7, and a good not held gives 0.
    static int32_t Held(const std::string& id) {
        int32_t n = 0;
        for (const GoodStuct& g : Fleet().remainStorageNum)
            if (g.id == id) n += g.num;
        return n;
    }

    std::shared_ptr<PortInfo> port;
};
