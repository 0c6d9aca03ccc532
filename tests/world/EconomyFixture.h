#pragma once
// Nation standing and market tests: the calendar fixture's headless game on the sample world (or
// on the price fixture's small tables), a new game's standing, and helpers for ports and toasts.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/player/UserData.h"
#include "engine/core/Files.h"
#include "port/BasePortWelcome.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "tests/data/CalendarFixture.h"
#include "tests/data/ShownToasts.h"
#include "world/Map.h"
#include "world/PortInfo.h"

class EconomyTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        NewStanding();
    }
    void TearDown() override {
        PopBox::DestroyInstance();
        ReminderUI::DestroyInstance();
        Grid::map.reset();
        CalendarTest::TearDown();
    }

    static void NewStanding() { User().rank.Init(); }

    // Starts over on the sample world with the price fixture's goods, sections and ports in place
    // of the sample's, the player in section 9001.
    void BootPrices() {
        const std::string assets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        TestAssets& copy = editedAssets.emplace_back("tidemark-prices-");
        for (const char* sub : {"Prefabs", "Sprites", "sound", "MapData"})
            if (!eng::Files::ListDir(assets + "/" + sub).empty()) copy.Link(sub, std::string("assets/") + sub);
        copy.LinkFiles("assets/JsonData", "JsonData").CopyFiles("tests/world/assets/prices", "JsonData");
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        eng::Engine::Shutdown();
        Boot(copy.path());
        NewStanding();
        ExploreSceneInitData::mapNum = "9001";
    }

    // The saved state of a port met now (its section's state made when missing).
    static std::shared_ptr<PortInfo> Meet(const std::string& section, const std::string& portId) {
        UserData::FindPort(section, portId, portId);
        return User().GetPortByMapId(section, portId);
    }

    static std::vector<std::pair<std::string, std::string>> Toasts() { return ShownToasts(); }
    static BasePortWelcome Official() { return BasePortWelcome(PortBuildId::govt); }
};

// On the price fixture, with port 9101 of section 9001 met.
class PricePortTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BootPrices();
        port = Meet("9001", "9101");
        ASSERT_TRUE(port);
    }
    std::shared_ptr<PortInfo> port;
};
