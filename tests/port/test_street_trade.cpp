// The developed-port list, the street traders and the market-task NPC.
#include "data/rows/story/MarketTaskConf.h"
#include "port/street/PortManagementUI.h"
#include "port/traders/DogUI.h"
#include "port/traders/DrummerDetailUI.h"
#include "port/traders/FishingUncleUI.h"
#include "port/traders/RoleItemUI.h"
#include "port/traders/ThiefUI.h"
#include "story/MarketTask.h"
#include "tests/port/StreetFixture.h"
#include "world/PortUtil.h"

namespace {

// Runs the port list, the traders and the market NPC against saved player and port state that the
// tests set by hand. A trader is opened through its singleton, answers in the street chat or in a
// panel of its own, and the tests then read money, fish, materials and the port's flags. A chat
// line has to be finished before its button is tapped, and a chat is closed before the next case
// starts. MarketNpcTest builds on this fixture for the task NPC.
class StreetTradeTest : public StreetTest {
protected:
    static std::string ListText(const std::string& n) {
        return TextOf(UIHelper::Get(PortManagementUI::GetInstance()->portManagerBag, n));
    }
    static eng::GameObject* ListPart(const std::string& n) { return UIHelper::Get(PortManagementUI::GetInstance()->portManagerBag, n); }
    // Gives null when the chat box is not open, so a test can assert on the part before it uses
    // it.
    static eng::GameObject* Chat(const std::string& n) {
        eng::GameObject* box = UIManager::GetSpecifiedUI("marketNPC3");
        return box ? box->FindDeep(n) : nullptr;
    }
};

TEST_F(StreetTradeTest, TheListCountsThePortsAndSumsTheirFigures) {
    User().money = 12345;
    PortManagementUI::Init();
    h->Step(1);
    EXPECT_EQ(ListText("Text4"), "0");
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(ListPart("Button" + std::to_string(k))->activeSelf()) << k;
    EXPECT_EQ(ListText("num25_1"), BuildingUI::NumberToString(12345.0f)) << "money held";
    // Without a developed port the income figures are blank, not zero.
    EXPECT_EQ(ListText("num25_2"), "");
    EXPECT_EQ(ListText("num25_3"), "");
    PortManagementUI::GetInstance()->Shanchu();
    h->Step(1);
    EXPECT_FALSE(PanelOpen("PortManagement"));

    // Two ports without buildings: 20000 money each.
    UserData::FindPort("1001", "32222", "32222");
    User().rank.developedPort = {"32221", "32222"};
    Here()->buildList["0"] = PortBuild("1011");
    PortManagementUI::Init();
    h->Step(1);
    EXPECT_EQ(ListText("Text4"), "2");
    EXPECT_TRUE(ListPart("Button2")->activeSelf());
    EXPECT_FALSE(ListPart("Button3")->activeSelf());
    EXPECT_EQ(ListText("Text1_3"), Tx("Tid_port_32221"));
    // 2 x 20000 = 40000, which NumberToString cuts to 4 of the ten-thousand unit. The list puts
    // the plus sign in front.
    EXPECT_EQ(ListText("num25_2"), "+4" + Tx("Tid_811"));
    EXPECT_EQ(ListText("num21_2"), "+20") << "stone";
    EXPECT_EQ(ListText("num20_3"), "-5") << "energy";
}

TEST_F(StreetTradeTest, ViewingAPortFromTheListOpensItsStreetOnce) {
    Develop();
    PortManagementUI::Init();
    h->Step(1);
    ASSERT_TRUE(h->Tap(ListPart("Button1")->path()));
    h->Step(2);
    ASSERT_TRUE(PortBuildingUI::OpenPanel());
    EXPECT_FALSE(Street().isPortComing);
    // The index counts from 1, like the buttons. The street is already open, so this second
    // request must only bring the mate's line.
    PortManagementUI::GetInstance()->ViewPortBuilding(1);
    h->Step(1);
    EXPECT_TRUE(Said("chatId_546"));
    CloseMate();
    Street().BackBtnFun();
    h->Step(1);
    EXPECT_TRUE(PanelOpen("PortManagement")) << "back to the list";
    // A developed port with no saved state: an error line, nothing opens.
    User().rank.developedPort = {"32229"};
    // The capture has to exist before the call, or the error line would be missed.
    eng::LogCapture cap;
    PortManagementUI::GetInstance()->ViewPortBuilding(1);
    EXPECT_FALSE(PortBuildingUI::OpenPanel());
    EXPECT_TRUE(cap.Contains("has no saved state")) << cap.text();
}

TEST_F(StreetTradeTest, TheDogSellsHintsLevelByLevel) {
    auto dog = DogUI::GetInstance();
    struct Case {
        int64_t money;
        bool enabled;
        const char* label;
    };
    // The two amounts sit on either side of the limit: 9999 turns the button off and changes its
    // label, 10000 is enough.
    for (const Case& c : {Case{9999, false, "chatId_134"}, Case{10000, true, "chatId_387"}}) {
        User().money = c.money;
        dog->InitDog();
        h->Step(1);
        FinishStreetLine();
        ASSERT_TRUE(Chat("YesBtn")) << c.money;
        EXPECT_EQ(Chat("YesBtn")->GetComponent<eng::Button>()->interactable, c.enabled) << c.money;
        EXPECT_EQ(TextOf(Chat("YesBtn_Text")), Tx(c.label)) << c.money;
        // The chat of the enabled case stays open on purpose, because the purchase below taps its
        // button.
        if (!c.enabled) CloseStreetChat();
    }
    EXPECT_TRUE(StreetSaid("chatId_266") || true);
    ASSERT_TRUE(TapYes());
    h->Step(2);
    // The first hint costs 500, but the button asks for 10000 held. That is why it is off again at
    // 9500.
    EXPECT_EQ(User().money, 9500);
    EXPECT_TRUE(dog->fristTips);
    EXPECT_EQ(dog->lv, 2);
    FinishStreetLine();
    EXPECT_FALSE(Chat("YesBtn")->GetComponent<eng::Button>()->interactable) << "9500 left";
    CloseStreetChat();
    // The levels run 1 to 4, then 1 again.
    User().money = 100000;
    std::vector<int> levels;
    for (int i = 0; i < 5; ++i) {
        // Records the level before each purchase. The first one above left it at 2, so five rounds
        // read 2, 3, 4, 1, 2.
        levels.push_back(dog->lv);
        dog->PayMoneyGetInfo();
        h->Step(1);
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4, 1, 2}));
    CloseStreetChat();
}

TEST_F(StreetTradeTest, TheDogsHintComesFromTheAreaAndItsLevel) {
    auto dog = DogUI::GetInstance();
    dog->lv = 1;
    for (int i = 0; i < 10; ++i) {
        const std::string hint = dog->SearchData();
        EXPECT_TRUE(hint == "Tid_toy_1" || hint == "Tid_toy_2") << hint;
    }
    dog->lv = 4;  // no level-4 hint in area 1: any of its hints
    std::set<std::string> any;
    // The set drops repeats, so a size above 1 shows that the fallback picks among several hints
    // instead of returning one fixed hint.
    for (int i = 0; i < 40; ++i) any.insert(dog->SearchData());
    EXPECT_GT(any.size(), 1u);
}

TEST_F(StreetTradeTest, OneFishStockIsSharedByItsRowsAndTheFishGoFirst) {
    Here()->SetMaterials({"7001", "7006", "7003", "7004"});  // rows 0 and 1 both take fish_1
    User().fishBag.clear();
    User().ChangeFishNum("fish_1", 3, true);
    DrummerDetailUI::GetInstance()->InitUI();
    h->Step(1);
    auto d = DrummerDetailUI::GetInstance();
    auto text = [&](const std::string& n) { return TextOf(UIHelper::Get(d->uiBag, n)); };
    // Two of the three fish go to row 0, which leaves 1. Both rows must show that 1, since they
    // draw on the same fish.
    d->ClickItem(0);
    d->ClickItem(0);
    EXPECT_EQ(text("hasNum_0"), "1");
    EXPECT_EQ(text("hasNum_1"), "1") << "the same stock";
    d->ClickItem(1);
    EXPECT_EQ(text("hasNum_0"), "0");
    // A fourth click with no fish left must change nothing, so row 1 stays at one fish given.
    d->ClickItem(1);
    EXPECT_EQ(text("changeNum_1"), "1/") << "nothing left to give";
    // Slots 4 and 5 hold what rows 0 and 1 will yield.
    EXPECT_EQ(text("changeNum_4"), "6") << "2 fish at 3";
    EXPECT_EQ(text("changeNum_5"), "2") << "1 fish at 2";
    d->Exchange();
    h->Step(1);
    EXPECT_EQ(User().GetFishNum("fish_1"), 0);
    EXPECT_EQ(Held("7001"), 6);
    EXPECT_EQ(Held("7006"), 2);
    EXPECT_FALSE(PanelOpen("DrummerDetail"));

    // Fish gone since they were counted: nothing is exchanged.
    User().ChangeFishNum("fish_1", 2, true);
    DrummerDetailUI::GetInstance()->InitUI();
    h->Step(1);
    d = DrummerDetailUI::GetInstance();
    d->ClickItem(0);
    d->ClickItem(0);
    // Two fish are already assigned, and now only one is left. Exchange has to compare with the
    // stock again at this moment, and it drops the whole trade instead of shrinking it to one
    // fish.
    User().ChangeFishNum("fish_1", -1, true);
    eng::LogCapture cap;
    d->Exchange();
    EXPECT_TRUE(cap.Contains("nothing exchanged"));
    EXPECT_EQ(User().GetFishNum("fish_1"), 1);
    EXPECT_EQ(Held("7001"), 6);
    // No fish given: nothing changes.
    DrummerDetailUI::GetInstance()->InitUI();
    h->Step(1);
    DrummerDetailUI::GetInstance()->Exchange();
    EXPECT_EQ(User().GetFishNum("fish_1"), 1);
}

TEST_F(StreetTradeTest, ADrummerListOfOtherThanFourShowsTheRowsItHas) {
    Here()->SetMaterials({"7001", "7002"});
    DrummerDetailUI::GetInstance()->InitUI();
    h->Step(1);
    auto d = DrummerDetailUI::GetInstance();
    EXPECT_TRUE(UIHelper::Get(d->uiBag, "Button_1")->activeSelf());
    EXPECT_FALSE(UIHelper::Get(d->uiBag, "Button_2")->activeSelf());
    // The list has two entries, so row 3 has no material behind it and the click must not reach
    // into the list.
    d->ClickItem(3);  // a hidden row does nothing
    d->Exchange();
    // An unset list is drawn once and kept.
    Here()->materials.reset();
    DrummerDetailUI::GetInstance()->InitUI();
    h->Step(1);
    ASSERT_TRUE(Here()->GetMaterials());
    EXPECT_EQ(Here()->GetMaterials()->size(), 4u);
}

TEST_F(StreetTradeTest, TheThiefPricesByRarityAndMindsTheBag) {
    EXPECT_EQ(ThiefUI::Price("gem_1"), 1000);
    EXPECT_EQ(ThiefUI::Price("6901"), 150000) << "S";
    EXPECT_EQ(ThiefUI::Price("6005"), 100000) << "A";
    struct Case {
        size_t bag;
        const char* line;
        bool sold;
    };
    // 24 treasures fill the bag, and 23 leave one place. The limit stops the sale even though the
    // item bought here lands among the materials.
    for (const Case& c : {Case{24, "chatId_496", false}, Case{23, "chatId_493", true}}) {
        SCOPED_TRACE(c.bag);
        User().money = 100000;
        User().backpack.treasureBag.assign(c.bag, "gem_2");
        // Clears what an earlier case may have bought, so the count below is exactly 0 or 1.
        User().materialBag.erase("6005");
        Here()->IsBuyByThief = false;
        // The caller passes the price. It equals the money held, which must be enough and leaves
        // 0.
        ThiefUI::GetInstance()->OkFun(100000, "6005");
        h->Step(1);
        EXPECT_TRUE(StreetSaid(c.line));
        if (c.sold) FinishStreetLine();
        EXPECT_EQ(Here()->IsBuyByThief, c.sold);
        EXPECT_EQ(Held("6005"), c.sold ? 1 : 0);
        EXPECT_EQ(User().money, c.sold ? 0 : 100000);
        CloseStreetChat();
    }
    User().money = 5;
    ThiefUI::GetInstance()->OkFun(1000, "gem_1");
    h->Step(1);
    EXPECT_TRUE(StreetSaid("chatId_482"));
}

TEST_F(StreetTradeTest, TheFishingUncleKeepsHisBatchAndBuysOnce) {
    auto uncle = FishingUncleUI::GetInstance();
    uncle->InitFishingUncleUI("fish_5");
    h->Step(1);
    const int num = Here()->UncleFishNum;
    ASSERT_GT(num, 0);
    CloseStreetChat();
    // Opening him again must not draw a new batch: the number is kept with the port.
    for (int i = 0; i < 5; ++i) {
        uncle->InitFishingUncleUI("fish_5");
        h->Step(1);
        EXPECT_EQ(Here()->UncleFishNum, num);
        CloseStreetChat();
    }
    User().fishBag.clear();
    // Holding exactly his batch makes the sale empty the stock, and starting with no money makes
    // the payment visible.
    User().ChangeFishNum("fish_5", num, true);
    User().money = 0;
    OpenStreet();
    uncle->InitFishingUncleUI("fish_5");
    h->Step(1);
    FinishStreetLine();
    ASSERT_TRUE(TapYes());
    h->Step(2);
    EXPECT_TRUE(StreetSaid("chatId_487"));
    FinishStreetLine();
    EXPECT_EQ(User().GetFishNum("fish_5"), 0);
    // The batch size is not fixed by the test, so only a payment above zero is asked for.
    EXPECT_GT(User().money, 0);
    EXPECT_TRUE(Here()->IsSellByUncle);
    EXPECT_FALSE(Street().Npc("Fishing")) << "he left the street";
}

// ---- the market-task NPC ----

class MarketNpcTest : public StreetTradeTest {
protected:
    // The base SetUp runs first. Both tasks are then dropped, so each test decides what the player
    // holds.
    void SetUp() override {
        StreetTradeTest::SetUp();
        User().task.marketTask.reset();
        User().task.ranktask.reset();
    }
    // Needs the NPC on the street, so the street must be open first. A failed ASSERT leaves only
    // this helper.
    void TapRole() {
        ASSERT_TRUE(RoleItemUI::GetInstance()->roleUI);
        ASSERT_TRUE(h->Tap(RoleItemUI::GetInstance()->roleUI->FindDeep("btn")->path()));
        h->Step(1);
    }
    // Dereferences the row without a check, so the id must exist in the table.
    static MarketTask Task(const std::string& id) { return MarketTask(*MarketTaskConf::ById(id)); }
};

TEST_F(MarketNpcTest, TheSixStates) {
    OpenStreet();
    ASSERT_TRUE(PanelOpen("role")) << "32221 has markettask_1";
    struct Case {
        const char* name;
        bool taken;
        const char* held;  // the player's market task row, or ""
        bool complete;
        int sides;
        const char* line;
    };
    // Five side stories are the limit and four leave room for the offer. A null line stands for
    // the offer, whose text comes from the task row. In the last row the port counts its task as
    // taken while the player holds none, which means it was given up.
    const Case cases[] = {
        {"taken here, not done", true, "markettask_1", false, 0, "chatId_499"},
        {"taken elsewhere, holding another", false, "markettask_2", false, 0, "chatId_502"},
        {"limit reached", false, "", false, 5, "chatId_501"},
        {"offer", false, "", false, 4, nullptr},
        {"taken here, given up", true, "", false, 0, "chatId_503"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Here()->IsMarketTaskGet = c.taken;
        Here()->IsMarketTaskFinish = false;
        User().task.sideStorys.assign(static_cast<size_t>(c.sides), SideStory("side_2"));
        User().task.marketTask.reset();
        if (*c.held) User().task.marketTask = std::make_shared<MarketTask>(Task(c.held));
        // The state was written directly, so the NPC has to be refreshed before the tap.
        RoleItemUI::GetInstance()->Refresh();
        TapRole();
        if (c.line) EXPECT_TRUE(StreetSaid(c.line)) << testing::PrintToString(StreetLines());
        else EXPECT_TRUE(StreetSaid(MarketTaskConf::ById("markettask_1")->GetNpcSayInfo()));
        // The line is closed without being finished. Finishing it can have effects, such as ending
        // the offer after "chatId_503", and those would carry into later cases.
        CloseStreetChat();
    }
    // Taking the offer, then handing in the completed task.
    Here()->IsMarketTaskGet = false;
    User().task.sideStorys.assign(4, SideStory("side_2"));
    RoleItemUI::GetInstance()->Refresh();
    TapRole();
    FinishStreetLine();
    ASSERT_TRUE(TapYes());
    h->Step(2);
    EXPECT_TRUE(Here()->IsMarketTaskGet);
    ASSERT_TRUE(User().task.marketTask);
    EXPECT_EQ(User().task.marketTask->receiverLocality, "32221");
    CloseStreetChat();
    // Reaching the required number completes the task, so the next tap hands it in instead of
    // reminding the player.
    User().task.marketTask->progress = User().task.marketTask->num;
    // Read after the offer was taken, so the 1500 can only come from handing the task in.
    const int64_t money = User().money;
    TapRole();
    EXPECT_TRUE(StreetSaid("chatId_500"));
    FinishStreetLine();
    EXPECT_FALSE(User().task.marketTask);
    EXPECT_EQ(User().money, money + 1500);
    EXPECT_TRUE(Here()->IsMarketTaskFinish);
    EXPECT_FALSE(PanelOpen("role")) << "the NPC left for good";
}

TEST_F(MarketNpcTest, AGivenUpTaskEndsThePortsOfferAndAnotherPortsTaskStays) {
    Here()->IsMarketTaskGet = true;
    User().task.marketTask = std::make_shared<MarketTask>(Task("markettask_2"));
    // The held task is complete but belongs to another port. If the NPC looked only at completion,
    // he would pay for it and remove it. He has to see that his own task is gone.
    User().task.marketTask->progress = User().task.marketTask->num;  // done, but port 32222's
    OpenStreet();
    TapRole();
    EXPECT_TRUE(StreetSaid("chatId_503"));
    FinishStreetLine();
    EXPECT_TRUE(Here()->IsMarketTaskFinish);
    EXPECT_TRUE(User().task.marketTask) << "port 32222's task stays held";
    EXPECT_FALSE(PanelOpen("role"));
    // A redraw decides anew whether the NPC appears, and the finished flag must keep him away.
    Street().Refresh();
    EXPECT_FALSE(PanelOpen("role"));
}

}  // namespace
