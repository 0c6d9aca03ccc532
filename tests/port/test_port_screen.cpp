// The port's main screen: which buttons a port shows, its title bar, the checks each build runs
// (the gate's greeting, a side-task duel's result, the side-story marker), the capture, the
// building greeters and the wharf's reminders.
#include "data/rows/cards/Npcdeck.h"
#include "port/BasePortWelcome.h"
#include "port/EnterPortwharf.h"
#include "story/RankTask.h"
#include "story/SideStory.h"
#include "story/TaskBag.h"
#include "tests/port/PortFixture.h"
#include "world/PortInfo.h"

namespace {

// Checks the port's main screen by starting a new game in a port, arranging the state and
// comparing the screen's parts, the spoken lines and the saved data. State reaches the screen two
// ways: through the port and the user's rank, or through the PortSceneInitData and
// CardSceneInitData statics that another scene would leave behind. The statics are read while the
// screen opens, so a test sets them first and then calls Rebuild. Most are used up by that
// opening, which is why loops set them again in each pass. Lines already spoken linger, so cases
// that expect silence clear the role and the chat beforehand.
class PortScreenTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPortRecordingStories();
    }
    // A part that does not exist counts as inactive. An EXPECT_FALSE on it therefore also passes
    // for a misspelt name, while an EXPECT_TRUE proves that the part is there.
    static bool Active(const std::string& part) {
        eng::GameObject* g = MainPart(part);
        return g && g->activeSelf();
    }
    // The panels are cleared first, so Init builds the screen from the current state, and the step
    // gives it one frame to settle. Look parts up again by name afterwards.
    void Rebuild() {
        UIManager::Clear();
        Port()->Init();
        h->Step(1);
    }
};

TEST_F(PortScreenTest, TheButtonsFollowThePortsAuthoritySchoolStreetAndGate) {
    struct Case {
        const char* palace;
        const char* main;
        bool govt, palaceShown, fort, gate;
    };
    // The palace value selects one of three buildings or, with "3", none. The gate follows main,
    // with one exception: palace "2" keeps it hidden even when main is "1".
    const Case cases[] = {
        {"0", "0", true, false, false, false}, {"0", "1", true, false, false, true},
        {"1", "0", false, true, false, false}, {"1", "1", false, true, false, true},
        {"2", "0", false, false, true, false}, {"2", "1", false, false, true, false},
        {"3", "0", false, false, false, false}, {"3", "1", false, false, false, true},
    };
    PortSenceUI& ui = *PortSenceUI::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("palace ") + c.palace + " main " + c.main);
        // Each pass edits a fresh copy, so the port's own conf stays as loaded and no case
        // inherits a field from the one before.
        PortConf conf = Port()->portConf;
        conf.palace = c.palace;
        conf.main = c.main;
        ui.ButtonState(conf);
        EXPECT_EQ(Active("govt_image"), c.govt);
        EXPECT_EQ(Active("palace_image"), c.palaceShown);
        EXPECT_EQ(Active("fort_image"), c.fort);
        EXPECT_EQ(Active("transferBtn"), c.gate);
    }
    PortConf conf = Port()->portConf;
    conf.tskill = "null";
    conf.builds.clear();  // what "null" reads as
    ui.ButtonState(conf);
    EXPECT_FALSE(Active("school_image"));
    EXPECT_FALSE(Active("buildBtn"));
    conf.tskill = "sci_1";
    // Five entries show the build button although each is "-1". The empty list above hid it.
    conf.builds.assign(5, "-1");  // what "404" reads as
    ui.ButtonState(conf);
    EXPECT_TRUE(Active("school_image"));
    EXPECT_TRUE(Active("buildBtn"));
}

TEST_F(PortScreenTest, TheTitleBarNamesThePortAndTheMostCarriedGoodsTheLaterOfATie) {
    EXPECT_EQ(h->ReadText(MainPart("prottitleText_1")->path()), Tx("Tid_port_32221"));
    EXPECT_EQ(h->ReadText(MainPart("StatusText")->path()), Tx("Tid_860"));
    EXPECT_EQ(h->ReadText(MainPart("prottitleText_12")->path()), Tx("Tid_goods_5001"));
    EXPECT_EQ(h->ReadText(MainPart("prottitleText_13")->path()), Tx("chatId_22")) << "an empty hold";
    auto stack = [](const char* id, int num) {
        GoodStuct g;
        g.id = id;
        g.num = num;
        return g;
    };
    // 5003 and 5002 tie at 30 and the later entry wins, so an equal amount must replace the best
    // found so far. 5001 comes last but has only 12. With 31 against 30 below, the earlier entry
    // stays.
    User().team.remainStorageNum = {stack("5003", 30), stack("5002", 30), stack("5001", 12)};
    EXPECT_EQ(Tx(PortSenceUI::GetMaxGoodss()), Tx("Tid_goods_5002"));
    User().team.remainStorageNum = {stack("5003", 31), stack("5002", 30)};
    EXPECT_EQ(Tx(PortSenceUI::GetMaxGoodss()), Tx("Tid_goods_5003"));
}

TEST_F(PortScreenTest, TheCaptureClampsOwnContributionOnlyAndHandsThePortOver) {
    Rank& rank = User().rank;
    PortInfo& port = *Port()->portInfo;
    const int32_t n = Port()->portConf.capturehonor;
    ASSERT_GT(n, 0);
    // Brings the player's contribution to 199999, one below the cap. A gain of 1 or more then ends
    // at exactly 200000, which is why n must be above zero.
    rank.ChangeContribution(200000 - rank.GetContribution(rank.countryType) - 1);
    port.countryType = CountryType::Country_Ice;
    const int32_t before = rank.GetContribution(CountryType::Country_Ice);
    PortSenceUI::GetInstance()->Win();
    EXPECT_EQ(rank.GetContribution(rank.countryType), 200000);
    EXPECT_EQ(rank.GetContribution(CountryType::Country_Ice), before - n) << "the former owner's is not clamped";
    // The number rises with each win, not with each distinct port: the second win below is over
    // the same port and makes it 2.
    EXPECT_EQ(rank.GetOccupyPortNumber(), 1);
    EXPECT_EQ(port.portState, PortState::Confusion);
    EXPECT_EQ(port.countryType, rank.countryType);

    // A port with no owner takes nobody's contribution.
    port.countryType = CountryType::Country_None;
    // The first win gave the port to the player's nation, so the owner had to be reset before this
    // one. The value is read just before the win to show that it does not move.
    const int32_t none = rank.GetContribution(CountryType::Country_None);
    PortSenceUI::GetInstance()->Win();
    EXPECT_EQ(rank.GetContribution(CountryType::Country_None), none);
    EXPECT_EQ(rank.GetOccupyPortNumber(), 2);

    // Through the arrival after the battle: the title bar redrawn, the capture talk played.
    port.countryType = CountryType::Country_Ice;
    // Init does the capture when it finds this flag and clears it, so opening the screen again
    // does not capture the port a second time.
    PortSceneInitData::defeatedPort = true;
    Rebuild();
    EXPECT_FALSE(PortSceneInitData::defeatedPort);
    EXPECT_EQ(h->ReadText(MainPart("StatusText")->path()), Tx("Tid_859"));
    const std::string nation = Tx(Rank::GetCountryName(rank.countryType));
    std::string line = Tx("elsetalk_else_4_1");
    // The 6 is the length of "{name}". If the text lost its placeholder, find would return npos
    // and replace would throw, so the test fails instead of comparing a wrong line.
    line.replace(line.find("{name}"), 6, nation);
    EXPECT_TRUE(Said(line));
}

TEST_F(PortScreenTest, TheGreeterPicksItsRowByBuildingAreaAndNation) {
    Rank& rank = User().rank;
    PortInfo& port = *Port()->portInfo;
    // The id is taken before the tuple is built. Arguments may be evaluated in any order, and the
    // country fields have to be read after the pick.
    auto welcome = [](PortBuildId b) {
        BasePortWelcome w(b);
        const std::string id = w.getRandId();
        return std::make_tuple(id, w.country, w.country_same);
    };
    // With the player's own nation as owner country_same is "1", and with Ice below it is "0",
    // which moves govt from row 7 to 8 and fort from 9 to 10. This needs a player whose nation is
    // not Ice.
    port.countryType = rank.countryType;
    EXPECT_EQ(welcome(PortBuildId::govt), std::make_tuple(std::string("7"), std::string("2"), std::string("1")));
    EXPECT_EQ(welcome(PortBuildId::fort), std::make_tuple(std::string("9"), std::string("2"), std::string("1")));
    port.countryType = CountryType::Country_Ice;
    EXPECT_EQ(welcome(PortBuildId::govt), std::make_tuple(std::string("8"), std::string("2"), std::string("0")));
    EXPECT_EQ(welcome(PortBuildId::fort), std::make_tuple(std::string("10"), std::string("2"), std::string("0")));
    // The palace asks for the port's own nation (31005 for the home port).
    EXPECT_EQ(welcome(PortBuildId::Palace), std::make_tuple(std::string("15"), std::string("31005"), std::string("2")));
    EXPECT_EQ(std::get<0>(welcome(PortBuildId::market)), "3");
    // No row for the task office: row "1".
    EXPECT_EQ(std::get<0>(welcome(PortBuildId::taskoffice)), "1");

    // The market's line names the port's specialty; the greeter speaks the building's lines.
    BasePortWelcome market(PortBuildId::market);
    std::string line = Tx("npcchat_1_1");
    line.replace(line.find("{%g}"), 4, Tx("Tid_goods_5001"));
    EXPECT_EQ(market.str, line);
    EXPECT_EQ(market.name, Tx("Tid_pnpc_2"));
    // The speaker is shared through statics, slot 0 for the icon and slot 1 for the name. The
    // market's greeter has to be the last one built when they are compared.
    EXPECT_EQ(Global::PortBuildPeople[0], market.iconId);
    EXPECT_EQ(Global::PortBuildPeople[1], market.name);
}

TEST_F(PortScreenTest, TheWharfRemindsOnlyWithoutNoTipAndItsStoryHookLikewise) {
    // The lookup is a replaceable function. This one returns a task on every call, so the market
    // and noTip cases below run under the same conditions as the wharf's reminder.
    RankTask::getRankTask = [] { return std::make_shared<RankTask>("ranktask_1"); };
    UIManager::Clear();
    { BasePortWelcome wharf(PortBuildId::wharf); }
    EXPECT_TRUE(Said("chatId_448"));
    // The wharf's reminder would still count as said, so what was spoken is dropped before
    // checking that the market stays silent.
    Grid::role->ReSet();
    if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->DestroyNpcChat();
    { BasePortWelcome market(PortBuildId::market); }
    EXPECT_FALSE(Said("chatId_448")) << "only the wharf reminds";
    PortSceneInitData::noTip = true;
    { BasePortWelcome wharf(PortBuildId::wharf); }
    EXPECT_FALSE(Said("chatId_448"));

    // The wharf button: its story hook only without noTip, which it then clears.
    Rebuild();
    // Opening the port may record stories of its own. Emptying the list here leaves only what the
    // click adds.
    stories.clear();
    PortSceneInitData::noTip = true;
    MainPart("portwharf_image")->GetComponent<EnterPortwharf>()->OnClick();
    EXPECT_TRUE(stories.empty());
    EXPECT_FALSE(PortSceneInitData::noTip);
    Rebuild();
    stories.clear();
    MainPart("portwharf_image")->GetComponent<EnterPortwharf>()->OnClick();
    // The whole list is compared, so a hook that fires twice fails as well as one that does not
    // fire.
    EXPECT_EQ(stories, std::vector<std::string>{"2:32221:1"});
}

TEST_F(PortScreenTest, AfterTheGateTheMateGreetsOnce) {
    PortSceneInitData::isTransmit = true;
    Rebuild();
    EXPECT_FALSE(PortSceneInitData::isTransmit);
    const auto once = ChatLines();
    // This has to be an ASSERT because once[0] is read next. Either of the two greetings is
    // accepted, since one of them is picked at opening.
    ASSERT_EQ(once.size(), 1u);
    EXPECT_TRUE(once[0] == Tx("npcchat_61_1") || once[0] == Tx("npcchat_61_2")) << once[0];
    Rebuild();  // the stack emptied closes the first
    EXPECT_TRUE(ChatLines().empty()) << "no second greeting";
}

TEST_F(PortScreenTest, ASideTaskDuelsResultPlaysItsTalkAndTheDuelDataIsCleared) {
    auto deck = std::make_shared<Npcdeck>();
    deck->win = "deck_win";
    deck->lose = "deck_lose";
    deck->icon = "role_6005";
    deck->name = "spk_clerk";
    struct Case {
        CardResult result;
        const char* line;  // none: no talk
    };
    // The deck's own keys select the talk: "deck_win" leads to "elsetalk_deck_win_1". A pin
    // ignores the deck and plays a general message, and none plays nothing.
    const Case cases[] = {{CardResult::win, "elsetalk_deck_win_1"},
                          {CardResult::lose, "elsetalk_deck_lose_1"},
                          {CardResult::pin, "newmessage_1"},
                          {CardResult::none, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        Grid::role->ReSet();
        if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->DestroyNpcChat();
        // All four inputs are set in every pass, because opening the port clears the duel's type
        // and the side story.
        CardSceneInitData::cardBattleType = CardBattleType::sideTask;
        CardSceneInitData::npcdeck = deck;
        PortSceneInitData::cardResult = c.result;
        PortSceneInitData::sideStory = std::make_shared<SideStory>();
        Rebuild();
        if (c.line) EXPECT_TRUE(Said(c.line)) << testing::PrintToString(ChatLines());
        else EXPECT_TRUE(ChatLines().empty());
        // This holds for the result none too, so a duel without a talk is still finished and does
        // not come back at the next opening.
        EXPECT_EQ(CardSceneInitData::cardBattleType, CardBattleType::NULL_);
        EXPECT_FALSE(PortSceneInitData::sideStory);
    }
}

TEST_F(PortScreenTest, ASideStoryMarksTheBuildingItsThirdTypeEntryNames) {
    // A side story row of our own, waiting in the fort (11).
    TaskBag::checkSideStory = [](const std::string&) {
        auto s = std::make_shared<SideStory>();
        s->id = "sidestory_test";
        return s;
    };
    // The const is cast away so that the row lands in the very table the port reads, not in a
    // copy. The third type entry is the building's number written as text.
    auto mark = [&](const char* third) {
        auto table = std::const_pointer_cast<JsonDataManager::Json>(JsonDataManager::getData("sidestory"));
        (*table)["sidestory_test"] = {{"id", "sidestory_test"}, {"type", {"2", "32221", third}}};
        Rebuild();
    };
    mark("11");
    EXPECT_TRUE(MainPart("fort_image")->FindDeep("icon")->activeSelf());
    EXPECT_FALSE(MainPart("portwharf_image")->FindDeep("icon")->activeSelf());
    // Capturing starts only after the valid case, so the message found below comes from "fort". An
    // entry that is not a number is logged and marks no building.
    eng::LogCapture log;
    mark("fort");
    EXPECT_FALSE(MainPart("fort_image")->FindDeep("icon")->activeSelf());
    EXPECT_TRUE(log.Contains("not a number"));
}

}  // namespace

namespace {

TEST_F(PortScreenTest, MissingGreeterRowsLeaveEmptyTextsAndTheCaptureStillApplies) {
    auto edit = [](const char* table) {
        return std::const_pointer_cast<JsonDataManager::Json>(JsonDataManager::getData(table));
    };
    // Row "3" is the market's, and row "1" is the one used when a building has none. Both go, so
    // that no greeter is left to fall back on.
    edit("bwelcome")->erase("1");
    edit("bwelcome")->erase("3");
    {
        eng::LogCapture log;
        BasePortWelcome market(PortBuildId::market);
        EXPECT_TRUE(log.Contains("bwelcome")) << log.text();
        EXPECT_EQ(market.str, "");
        EXPECT_EQ(market.name, "");
        EXPECT_EQ(market.iconId, "");
    }
    edit("elsetalk")->erase("else_4");
    eng::LogCapture log;
    Port()->portInfo->countryType = CountryType::Country_Ice;
    PortSceneInitData::defeatedPort = true;
    // Init is called without a step, unlike in Rebuild, so everything checked below is done by
    // Init itself. The missing talk is logged and must not keep the port from changing hands.
    UIManager::Clear();
    Port()->Init();
    EXPECT_TRUE(log.Contains("else_4")) << log.text();
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_EQ(Port()->portInfo->portState, PortState::Confusion);
    EXPECT_EQ(Port()->portInfo->countryType, User().rank.countryType);
}

}  // namespace
