// The teleport gate: its pages and destinations, the fee, paying before the treasure's use is
// spent, the move's hand-over, and the treasure's way in.
#include "data/player/SecretTreasure.h"
#include "engine/core/Log.h"
#include "port/gate/PortalAlertUI.h"
#include "port/gate/TransmitDoor.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "tests/port/WharfFixture.h"
#include "world/Map.h"
#include "world/PortInfo.h"

namespace {

// Opens the teleport gate either from the main screen or with a treasure, and checks which worlds
// and ports it offers, what a move costs and what the next scene is given. Setup discovers port
// 32225, the one destination besides the home port 32221. Choosing a slot opens an alert, whose
// confirmation takes the fee and the treasure's use and then starts the move. The last tests
// change table rows in copied assets first, so that the gate has to leave out ports it cannot
// place.
class GateTest : public WharfTest {
protected:
    void SetUp() override {
        WharfTest::SetUp();
        // Without this the port would be covered and could not be chosen, as the test that clears
        // isFind shows.
        UserData::FindPort("1003", "32225", "32225");
        ASSERT_TRUE(TransmitDoor::IsDiscovered(*PortConf::ById("32225")));
    }
    // Keeps the list's order, so comparisons check the order of the slots as well.
    static std::vector<std::string> Ids(const std::vector<PortConf>& ports) {
        std::vector<std::string> out;
        for (const PortConf& p : ports) out.push_back(p.id);
        return out;
    }
    static std::string GateText(const std::string& part) {
        eng::GameObject* g = UIHelper::Get(TransmitDoor::GetInstance()->TransmitUIBag, part);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Reads the part's own switch, not its parents'; a part that does not exist counts as not
    // shown.
    static bool GateShows(const std::string& part) {
        eng::GameObject* g = UIHelper::Get(TransmitDoor::GetInstance()->TransmitUIBag, part);
        return g && g->activeSelf();
    }
};

TEST_F(GateTest, FromTheMainScreenTheOriginIsLeftOutAndItsWorldGetsNoPage) {
    TransmitDoor::InitTransmitDoorPanel(nullptr, true);
    TransmitDoor& gate = *TransmitDoor::GetInstance();
    // World 1 holds only the origin and a fort.
    EXPECT_EQ(gate.worldIdList, std::vector<int>{2});
    EXPECT_EQ(Ids(gate.PortInfoPageList), std::vector<std::string>{"32225"});
    EXPECT_EQ(GateText("pageTxt"), Tx("Tid_304"));
    // One world means one page, so there is nothing to turn to on either side.
    EXPECT_FALSE(GateShows("leftBtn"));
    EXPECT_FALSE(GateShows("rightBtn"));
    EXPECT_TRUE(GateShows("item0"));
    EXPECT_FALSE(GateShows("item1"));
    EXPECT_EQ(GateText("0_nameTxt"), Tx("Tid_port_32225"));
    // The fee is 12384 a step, so two steps make 24768; the home port further down is charged one
    // step even though the player is already there.
    EXPECT_EQ(GateText("0_goldTxt"), "24768") << "two grid cells away";
    EXPECT_FALSE(GateShows("0_bg")) << "discovered";

    // Opened by the treasure nothing is left out, even in a port.
    UIManager::Clear();
    // The gate keeps a pointer to the treasure, so the treasure has to live as long as the gate is
    // open.
    SecretTreasure treasure("treasure_4");
    TransmitDoor::InitTransmitDoorPanel(&treasure, false);
    TransmitDoor& again = *TransmitDoor::GetInstance();
    EXPECT_EQ(again.worldIdList, (std::vector<int>{2, 1}));
    EXPECT_TRUE(GateShows("rightBtn"));
    again.PageNext();
    EXPECT_EQ(Ids(again.PortInfoPageList), std::vector<std::string>{"32221"});
    EXPECT_TRUE(GateShows("leftBtn"));
    EXPECT_FALSE(GateShows("rightBtn"));
    EXPECT_EQ(GateText("0_goldTxt"), "12384") << "the current section costs one step";
}

TEST_F(GateTest, AnUndiscoveredPortIsCoveredAndCannotBeChosen) {
    // Undoes what the setup discovered. The port is still listed, only covered.
    Grid::userData->GetPortInfoByMapId("1003", "32225")->isFind = false;
    TransmitDoor::InitTransmitDoorPanel(nullptr, true);
    EXPECT_TRUE(GateShows("0_bg"));
    // The argument is a slot on the page: slot 0 is the covered port, and slot 3 lies past the
    // single entry.
    TransmitDoor::GetInstance()->Chick(0);
    EXPECT_FALSE(PortalAlertUI::HasInstance() && PortalAlertUI::GetInstance()->PortalAlertGameObj);
    TransmitDoor::GetInstance()->Chick(3);  // an empty slot
    EXPECT_FALSE(PortalAlertUI::HasInstance() && PortalAlertUI::GetInstance()->PortalAlertGameObj);
}

// Pins the order of the two costs: the money is checked before the treasure's use is taken, so a
// refusal costs neither.
TEST_F(GateTest, OneShortIsRefusedWithNothingSpentExactMoneyGoesThrough) {
    SecretTreasure treasure("treasure_4");
    treasure.useNumber = 1;
    TransmitDoor::InitTransmitDoorPanel(&treasure, false);
    TransmitDoor::GetInstance()->Chick(0);
    ASSERT_TRUE(PortalAlertUI::HasInstance());
    PortalAlertUI& alert = *PortalAlertUI::GetInstance();
    ASSERT_EQ(alert.portconf.id, "32225");
    // One less than the fee of 24768.
    User().money = 24767;
    alert.TransmitEffect();
    EXPECT_EQ(Reminder(), Tx("Tid_648"));
    EXPECT_EQ(User().money, 24767);
    EXPECT_EQ(treasure.useNumber, 1) << "the use is kept";
    CloseReminder();

    User().money = 24768;
    // The same alert is used again: a refusal leaves it able to confirm once the money is there.
    alert.TransmitEffect();
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(treasure.useNumber, 0);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("Ship_Transfer(Clone)") || UIManager::GetSpecifiedUI("Ship_Transfer"));
    // The move runs over many frames; waiting for the scene manager and the port id as well as the
    // scene name makes sure the arrival is complete before the map is read.
    ASSERT_TRUE(h->StepUntil([this] { return h->sceneName() == "Port" && Grid::portSceneManager &&
                                             PortSceneInitData::portTypeId == std::optional<std::string>("32225"); },
                             1200));
    // The section that port 32225 was registered under in the setup.
    EXPECT_EQ(ExploreSceneInitData::mapNum, std::optional<std::string>("1003"));
    EXPECT_EQ(ExploreSceneInitData::forward, std::optional<std::string>("8"));
    EXPECT_EQ(Grid::map->mapNum, "1003");
}

TEST_F(GateTest, TheMoveStoresTheOpenSeaBesideThePort) {
    // Set to -1 so that positive values afterwards can only have been written by the move.
    ExploreSceneInitData::player_x = ExploreSceneInitData::player_y = -1;
    PortalAlertUI::Transmit(*PortConf::ById("32225"));
    EXPECT_TRUE(PortSceneInitData::isTransmit);
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    EXPECT_EQ(PortSceneInitData::portTypeId, std::optional<std::string>("32225"));
    EXPECT_GT(ExploreSceneInitData::player_x, 0);
    EXPECT_GT(ExploreSceneInitData::player_y, 0);
}

TEST_F(GateTest, TheTreasureOpensTheGateThroughItsEntry) {
    OpenWharf();  // any HUD installs the entry
    SecretTreasure treasure("treasure_4");
    treasure.Use();
    ASSERT_TRUE(TransmitDoor::HasInstance());
    // The gate holds the very object that was used, not a copy, so the use is taken from the
    // player's own treasure.
    EXPECT_EQ(TransmitDoor::GetInstance()->item, &treasure);
    EXPECT_FALSE(TransmitDoor::GetInstance()->isPortComing);
    // Back closes the back button and the gate, leaving the wharf.
    TransmitDoor::GetInstance()->Back();
    EXPECT_FALSE(TransmitDoor::HasInstance());
    EXPECT_TRUE(PortwharfUI::GetInstance()->portwharfUI);
}

class BrokenGateTest : public GateTest {
protected:
    // A member, so the copied assets outlast the test body and TearDown. The setup still reads the
    // shipped assets; the copy takes over at the first Edit.
    BrokenAssets assets_;
    template <class F> void Edit(const std::string& table, F change) { assets_.Edit(table, change); }
};

TEST_F(BrokenGateTest, NoWorldWithADestinationLeavesAnEmptyPageThatBackCloses) {
    // The section does not exist, so the port belongs to no world. The home port is left out as
    // the origin, which leaves no destination at all.
    Edit("port", [](BrokenAssets::OJson& t) { t["32225"]["area"] = "9999"; });
    eng::LogCapture log;
    OpenWharf();
    UIManager::Clear();
    TransmitDoor::InitTransmitDoorPanel(nullptr, true);
    EXPECT_TRUE(log.Contains("port 32225 lies in section \"9999\", which is no \"map\" row")) << log.text();
    TransmitDoor& gate = *TransmitDoor::GetInstance();
    EXPECT_TRUE(gate.worldIdList.empty());
    EXPECT_TRUE(gate.PortInfoPageList.empty());
    EXPECT_EQ(GateText("pageTxt"), "");
    for (const char* part : {"leftBtn", "rightBtn", "item0", "item1", "item4"}) EXPECT_FALSE(GateShows(part)) << part;
    gate.Back();
    EXPECT_FALSE(TransmitDoor::HasInstance());
}

TEST_F(BrokenGateTest, AnAreaWithoutItsWorldGivesNoDestination) {
    // Port 32225 loses its world through its area, while its own row stays intact. World 1 still
    // has the home port, which a gate opened by treasure does not leave out.
    Edit("areaconfig", [](BrokenAssets::OJson& t) { t["2"].erase("world"); });
    eng::LogCapture log;
    SecretTreasure treasure("treasure_4");
    TransmitDoor::InitTransmitDoorPanel(&treasure, false);
    EXPECT_TRUE(log.Contains("\"areaconfig\" row 2 has no world")) << log.text();
    TransmitDoor& gate = *TransmitDoor::GetInstance();
    EXPECT_EQ(gate.worldIdList, std::vector<int>{1}) << "the western world has no port left";
    EXPECT_EQ(Ids(gate.PortInfoPageList), std::vector<std::string>{"32221"});
}

}  // namespace
