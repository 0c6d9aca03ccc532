// The street NPC's rules without a screen: the area gate, the boss rule, what a done port points
// to, and the entry's introduction in the card chat.
#include "cardrun/MysticalPersonOnclick.h"
#include "cardrun/MysticalPersonUI.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "tests/cardrun/CardRunLogicFixture.h"

namespace {

class NpcRulesTest : public CardRunLogicTest {
protected:
    void SetUp() override {
        CardRunLogicTest::SetUp();
        // Sections of the run's areas 4, 14, 15 and 16, and six ports spread over them.
        Edit("map", [](SampleCopy::OJson& t) {
            for (const char* a : {"4", "14", "15", "16"}) {
                SampleCopy::OJson row = t["1003"];
                row["id"] = std::string("s") + a;
                row["area"] = a;
                row["randomtypename"] = std::string("Tid_map_s") + a;
                t[std::string("s") + a] = row;
            }
        });
        Edit("port", [](SampleCopy::OJson& t) {
            const std::pair<const char*, const char*> where[] = {{"40001", "s16"}, {"40002", "s4"}, {"40003", "s4"},
                                                                 {"40004", "s4"},  {"40005", "s14"}, {"40006", "s15"}};
            for (auto [port, section] : where) t[port]["area"] = section;
        });
        bag = NewStreetRun();
        bag->eventDic.clear();
        bag->RemoveEventPortList.clear();
    }
    void Here(const std::string& port, const std::string& area) {
        PortSceneInitData::portTypeId = port;
        Grid::map->mapConf.area = area;
    }
    std::shared_ptr<RogueLikeCardBag> bag;
};

TEST_F(NpcRulesTest, TheAreaGateRefusesOnlyWhileTheAreaBeforeIsOpen) {
    bag->eventDic["40001"] = "event_1";  // area 16
    bag->eventDic["40002"] = "event_9";  // area 4
    bag->eventDic["40006"] = "event_1";  // area 15
    struct Case {
        const char* port;
        const char* area;
        bool refused;
    };
    // 15 is first and "99" is not listed: neither is ever gated; 4 comes after the open 16.
    for (const Case& c : {Case{"40006", "15", false}, Case{"40002", "99", false}, Case{"40002", "4", true}}) {
        SCOPED_TRACE(c.area);
        street.clear();
        card.clear();
        Here(c.port, c.area);
        MysticalPersonOnclick::CheckTaskAccept();
        ASSERT_EQ(street.size() + card.size(), 1u);
        EXPECT_EQ(street.size(), c.refused ? 1u : 0u);
    }
    EXPECT_EQ(StreetSaid()[0], "你还没有走完" + LanguageUtil::get("Tid_area_16") + "，先回去把那里的事情办完吧。");
    EXPECT_EQ(Global::PortBuildPeople[0], "6053");
    EXPECT_EQ(Global::PortBuildPeople[1], "Tid_1166");

    // Once area 16's port is done, the NPC of area 4 plays its own entry.
    bag->PortRemoveEvent("40001");
    street.clear();
    MysticalPersonOnclick::CheckTaskAccept();
    EXPECT_TRUE(street.empty());
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0].title, "event_9");
}

TEST_F(NpcRulesTest, AnAreaWithoutANameFallsBackToItsId) {
    Edit("areaconfig", [](SampleCopy::OJson& t) { t.erase("16"); });
    bag->eventDic["40001"] = "event_1";
    bag->eventDic["40002"] = "event_9";
    Here("40002", "4");
    MysticalPersonOnclick::CheckTaskAccept();
    EXPECT_EQ(StreetSaid(), std::vector<std::string>{"你还没有走完16，先回去把那里的事情办完吧。"});
    EXPECT_TRUE(Logged("area \"16\" is missing from table areaconfig"));
}

TEST_F(NpcRulesTest, ABossWaitsForEveryOtherEntryOfItsArea) {
    bag->eventDic["40002"] = "enemy_4";  // a boss (type "3")
    bag->eventDic["40003"] = "enemy_60";  // another boss
    bag->eventDic["40004"] = "event_1";
    Here("40002", "4");
    MysticalPersonOnclick::ShowMySticalPerson();
    EXPECT_EQ(StreetSaid(), std::vector<std::string>{LanguageUtil::get("newcard_3_1")});
    EXPECT_EQ(Global::PortBuildPeople[1], Roguelikecardbattleconf::ById("enemy_4", false)->name);
    EXPECT_TRUE(card.empty());

    // Asked again at the boss port once it is done, the boss still refuses while the event is open.
    bag->PortRemoveEvent("40002");
    street.clear();
    MysticalPersonOnclick::ShowMySticalPerson();
    EXPECT_EQ(StreetSaid(), std::vector<std::string>{LanguageUtil::get("newcard_3_1")});

    // The other boss does not block: with the event done the boss talks before its battle.
    bag->RemoveEventPortList.clear();
    bag->PortRemoveEvent("40004");
    street.clear();
    EXPECT_TRUE(MysticalPersonOnclick::CheckBossBattle());
    MysticalPersonOnclick::ShowMySticalPerson();
    EXPECT_TRUE(street.empty());
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0].title, "event_17");
    EXPECT_EQ(Global::PortBuildPeople[1], Roguelikecardbattleconf::ById("enemy_4", false)->name);

    Global::freeBattle = true;
    bag->RemoveEventPortList.clear();
    EXPECT_TRUE(MysticalPersonOnclick::CheckBossBattle());
}

TEST_F(NpcRulesTest, ADonePortPointsToAnOpenPortOrTheNextArea) {
    bag->eventDic["40002"] = "enemy_1";
    bag->eventDic["40003"] = "event_2";
    bag->eventDic["40005"] = "event_1";  // area 14, the last
    bag->PortRemoveEvent("40002");
    Here("40002", "4");
    MysticalPersonOnclick::ShowMySticalPerson();
    // A battle port's pointer is said by the battle's speaker, with the NPC's icon.
    ASSERT_EQ(street.size(), 1u);
    EXPECT_EQ(street[0].messageList.size(), 1u);
    EXPECT_EQ(street[0].messageList[0],
              "听说" + LanguageUtil::get("Tid_map_s4") + "的" + LanguageUtil::get("Tid_port_40003") + "还有人在等你。");
    EXPECT_EQ(street[0].nameList, std::vector<std::string>{Roguelikecardbattleconf::ById("enemy_1", false)->name});
    EXPECT_EQ(street[0].iconList, std::vector<std::string>{"6053"});

    // With the area done, the next area of the order (4 -> 5) is named.
    bag->PortRemoveEvent("40003");
    street.clear();
    MysticalPersonOnclick::ShowMySticalPerson();
    EXPECT_EQ(StreetSaid(), std::vector<std::string>{"这片海域已经没有我的同伴了，去" + LanguageUtil::get("Tid_area_5") + "看看吧。"});

    // In the last area nothing more is said.
    bag->PortRemoveEvent("40005");
    Here("40005", "14");
    street.clear();
    MysticalPersonOnclick::ShowMySticalPerson();
    EXPECT_TRUE(street.empty());
    EXPECT_TRUE(card.empty());
}

TEST_F(NpcRulesTest, APortWithoutAnEntryOffersNothingAndAddsNoKey) {
    Here("40002", "4");
    MysticalPersonOnclick::ShowMySticalPerson();
    EXPECT_TRUE(street.empty());
    EXPECT_TRUE(card.empty());
    EXPECT_FALSE(bag->eventDic.contains("40002"));
}

TEST_F(NpcRulesTest, AMissingTalkAbandonsTheStepWithTheLineNamingIt) {
    Edit("roguelikecardevent", [](SampleCopy::OJson& t) { t["event_9"]["eventbefore"] = "no_such_talk"; });
    bag->eventDic["40002"] = "event_9";
    Here("40002", "4");
    MysticalPersonOnclick::ShowMySticalPerson();
    EXPECT_TRUE(card.empty());
    EXPECT_TRUE(Logged("talk \"no_such_talk\" is missing"));
    EXPECT_FALSE(bag->IsDone("40002"));
}

TEST_F(NpcRulesTest, TheTestSteppingWalksEventsThenEnemies) {
    const std::pair<const char*, const char*> steps[] = {
        {"event_1", "event_2"}, {"event_12", "enemy_1"}, {"enemy_59", "enemy_60"}, {"enemy_60", "event_1"}};
    for (auto [from, to] : steps) {
        Global::eventName = from;
        MysticalPersonOnclick::StepTestEvent();
        EXPECT_EQ(Global::eventName, to) << from;
    }
    Global::eventName = "event_1";
}

}  // namespace
