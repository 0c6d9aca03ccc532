// The wharf: the departure check and its talk, the story hold, the dock's way back without
// reminders, the restock and the repair with their re-check on yes, and the storage split.
#include <functional>

#include "data/player/Timer.h"
#include "data/rows/story/StoryConf.h"
#include "port/wharf/AllocateStorageUI.h"
#include "port/wharf/SupplyUI.h"
#include "port/wharf/WharfManager.h"
#include "story/RankTask.h"
#include "story/TaskBag.h"
#include "tests/port/WharfFixture.h"

namespace {

using DepartureTest = WharfTest;

// Each case starts from a ready fleet and sets one state. The first two carry two troubles at
// once, which shows the order: no crew is reported before the hull, and no water before no food.
TEST_F(DepartureTest, TheKeysAreTestedInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* key;
    };
    // Empties the first room of the given type found on any ship. It returns false when no ship
    // has one, so the case fails instead of testing an untouched fleet.
    auto room = [](RoomTypeId type) {
        for (const ShipPtr& s : T().ships)
            for (const RoomPtr& r : s->rooms)
                if (r->roomTypeId == type) return r->sailorId.clear(), true;
        return false;
    };
    // The last two rows mark the edge between the two offers. Food 10 with water 12 gives "soso",
    // so the scarcer supply decides and the larger one doesn't lift it; 11 of both gives "can".
    const Case cases[] = {
        {"no crew and a damaged hull", [] { T().totalSailorNum = 0; T().totalHP = 1; }, "noSailor"},
        {"no water and no food", [] { T().totalWater = 0; T().totalFood = 0; }, "noWater"},
        {"no food", [] { T().totalFood = 0; }, "noFood"},
        {"a ship short of crew", [] { T().ships[0]->sailorNum = T().ships[0]->sailorNeed - 1; }, "noNeedSailor"},
        {"an empty engine room", [&] { ASSERT_TRUE(room(RoomTypeId::engineroom)); }, "engineNoSailor"},
        {"an empty captain's room", [&] { ASSERT_TRUE(room(RoomTypeId::captain)); }, "captainNoSailor"},
        {"a damaged hull", [] { T().totalHP = 499; }, "hpNotGood"},
        {"10 days", [] { T().totalFood = 10; T().totalWater = 12; }, "soso"},
        {"11 days", [] { T().totalFood = 11; T().totalWater = 11; }, "can"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases write to the shared T(), so the fleet is made ready again each time. Otherwise
        // an earlier trouble that ranks higher, such as the missing crew, would decide the later
        // cases.
        ReadyFleet();
        c.set();
        EXPECT_EQ(WharfManager::CheckSeawayDay(), c.key);
    }
}

TEST_F(DepartureTest, RefusalsPlayWholeAndOffersAskWithTheDays) {
    OpenWharf();
    while (NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->npcChatData) NpcChatUI::GetInstance()->DestroyNpcChat();
    // The queue is separate from the box on screen, so both are emptied. What is read below then
    // comes from ExitPortBtn and not from talk brought up by opening the wharf.
    if (Grid::role) Grid::role->npcChatDataList.clear();
    T().totalWater = 0;
    WharfManager::ExitPortBtn();
    h->Step(1);
    EXPECT_TRUE(Said("outPortTalk_noWater_1"));
    ASSERT_TRUE(NpcChatUI::GetInstance()->npcChatData);
    EXPECT_EQ(NpcChatUI::GetInstance()->npcChatData->y, 420);
    EXPECT_FALSE(NpcChatUI::GetInstance()->npcChatData->stopDestory);
    NpcChatUI::GetInstance()->DestroyNpcChat();
    if (Grid::role) Grid::role->npcChatDataList.clear();

    ReadyFleet();
    // 10 of each is the highest count that still gives "soso", and it is also the number the talk
    // must show.
    T().totalFood = T().totalWater = 10;
    WharfManager::ExitPortBtn();
    h->Step(1);
    std::string line = Tx("outPortTalk_soso_1");
    // The 4 is the length of "{%d}". A row without that mark makes replace throw, which fails the
    // test.
    line.replace(line.find("{%d}"), 4, "10");
    EXPECT_TRUE(Said(line));
    EXPECT_EQ(NpcChatUI::GetInstance()->npcChatData->y, 400);
    EXPECT_TRUE(NpcChatUI::GetInstance()->npcChatData->stopDestory) << "the box stays for the yes/no";
}

TEST_F(DepartureTest, AMissingTalkRowKeepsTheFleetInPortWithAnErrorLine) {
    BrokenAssets assets;
    assets.Edit("outPortTalk", [](BrokenAssets::OJson& t) { t.erase("noWater"); });
    OpenWharf();
    while (NpcChatUI::HasInstance() && NpcChatUI::GetInstance()->npcChatData) NpcChatUI::GetInstance()->DestroyNpcChat();
    if (Grid::role) Grid::role->npcChatDataList.clear();
    T().totalWater = 0;
    // Capture begins after the wharf has opened, so the log holds what the departure button
    // writes.
    eng::LogCapture log;
    WharfManager::ExitPortBtn();
    h->Step(2);
    EXPECT_TRUE(log.Contains("\"outPortTalk\" has no line for \"noWater\"; the fleet stays in port")) << log.text();
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_EQ(h->sceneName(), "Port");
}

TEST_F(DepartureTest, AMainStoryStepHoldsTheFleetOnlyInItsPort) {
    struct Case {
        std::vector<std::string> type;
        int parm;
        bool conditions;
        bool holds;
    };
    // The fleet is held when the type starts with "1", parm is 1 and the conditions are met. A
    // second type entry names the port: 32221 holds here and 32225 doesn't, while a type without
    // one holds in whatever port is asked about. The last row has an empty type, so there is no
    // first entry to read.
    const Case cases[] = {
        {{"1"}, 1, true, true},
        {{"1", "32221"}, 1, true, true},
        {{"1", "32225"}, 1, true, false},
        {{"1"}, 0, true, false},
        {{"1"}, 1, false, false},
        {{}, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.type) + " parm " + std::to_string(c.parm));
        StoryConf step;
        step.type = c.type;
        step.parm = c.parm;
        EXPECT_EQ(WharfManager::StoryHolds(step, "32221", [&c] { return c.conditions; }), c.holds);
    }
    // Held: the story's talk plays and no departure talk follows.
    TaskBag::ifTriggerStory = [](const auto&, const SideStory*, const Story*) { return true; };
    std::optional<StoryConf> first = StoryConf::ById(User().task.curStoryId.value_or(""));
    // This half runs only when the player's current step has a type and parm 1; with another step
    // the table above is the whole test.
    if (first && !first->type.empty() && first->parm == 1) {
        WharfManager::ExitPortBtn();
        h->Step(1);
        EXPECT_TRUE(Said("elsetalk_20001_1"));
    }
}

TEST_F(DepartureTest, SailingZeroesTheDaysAtSea) {
    User().timer.seadays = 17;
    WharfManager::ExitPortYesBtn();
    // The counter is already zero before a single step has run, so the reset belongs to the yes
    // and not to the scene change.
    EXPECT_EQ(User().timer.seadays, 0);
    // The result of StepUntil isn't used; the check of the scene name after it is what fails when
    // the sea scene is never reached.
    h->StepUntil([this] { return h->sceneName() == "Main"; }, 1200);
    EXPECT_EQ(h->sceneName(), "Main");
}

TEST_F(DepartureTest, TheDocksWayBackPlaysNoWharfReminders) {
    RankTask::getRankTask = [] { return std::make_shared<RankTask>("ranktask_1"); };  // the wharf offers it
    // Counts the chat lines equal to the reminder's text; each comparison adds 0 or 1.
    auto reminders = [] {
        size_t n = 0;
        for (const std::string& l : ChatLines()) n += l == Tx("chatId_448");
        return n;
    };
    OpenWharf();
    // An ordinary opening does play the reminder. Without this baseline the zero at the end would
    // prove nothing.
    EXPECT_EQ(reminders(), 1u);
    PortwharfUI::OpenDock();  // empties the panel stack, the chat box with it
    if (Grid::role) Grid::role->ReSet();
    h->Step(1);
    ASSERT_TRUE(h->Tap(PortSenceUI::GetInstance()->BackBtn->FindDeep("backBtn")->path()));
    h->Step(1);
    // The wharf is really open again, so the missing reminder isn't due to a panel that never came
    // up.
    EXPECT_TRUE(PortwharfUI::HasInstance() && PortwharfUI::GetInstance()->portwharfUI);
    EXPECT_EQ(reminders(), 0u) << "no reminder on the way back from the dock";
    EXPECT_FALSE(PortSceneInitData::noTip) << "cleared by the way back";
}

using SupplyTest = WharfTest;

TEST_F(SupplyTest, MaximaSplitTheShareWithTheOddUnitToWater) {
    // With the fixture's share of 0.5, 99 units leave 49 whole ones for supplies: 24 for food and
    // 25 for water. 100 units leave 50, which split evenly.
    T().totalStorageNum = 99;
    EXPECT_EQ(T().getMaxFoodNum(-1), 24);
    EXPECT_EQ(T().getMaxWaterNum(-1), 25);
    T().totalStorageNum = 100;
    EXPECT_EQ(T().getMaxFoodNum(-1), 25);
    EXPECT_EQ(T().getMaxWaterNum(-1), 25);
}

TEST_F(SupplyTest, TheRestockCostsFoodOnlyAndFillsBoth) {
    OpenWharf();
    SupplyUI::InitSupplyUI();
    T().totalFood = 10;
    T().totalWater = 0;
    // Food lacks 15 of its 25 and costs 10 a unit, so 150 is exactly enough. The 25 units of water
    // add nothing to the price.
    User().money = 150;
    WharfManager::SupplyBtn();
    std::string text = Tx("chatId_232");
    for (auto [k, v] : {std::pair{"{supplyFoodNeedMoney}", "150"}, {"{supplyFoodNum}", "15"}, {"{supplyWaterNum}", "25"}})
        text.replace(text.find(k), std::string(k).size(), v);
    // An '@' in the text row becomes a line break in the box, so the expected text needs the same
    // change.
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) text[at] = '\n';
    EXPECT_EQ(JudgeText(), text);
    ASSERT_TRUE(JudgeYes());
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(T().totalFood, 25);
    EXPECT_EQ(T().totalWater, 25);
    EXPECT_EQ(JudgeText(), "");
    EXPECT_EQ(h->ReadText(UIHelper::Get(SupplyUI::GetInstance()->SupplyUIDecendantsBag, "supply_box_content_3")->path()), "25/25");

    // Full: nothing to buy. Water only: offered at cost 0.
    WharfManager::SupplyBtn();
    EXPECT_EQ(Reminder(), Tx("chatId_146"));
    CloseReminder();
    // Food is full and 22 units of water are missing. The price is 0 and so is the money, so the
    // money check must let an equal amount pass.
    T().totalWater = 3;
    WharfManager::SupplyBtn();
    ASSERT_NE(JudgeText(), "");
    ASSERT_TRUE(JudgeYes());
    EXPECT_EQ(T().totalWater, 25);
    EXPECT_EQ(User().money, 0);
}

TEST_F(SupplyTest, MoneyIsCheckedAtTheTapAndAgainOnYes) {
    T().totalFood = 24;
    // One unit of food is missing and costs 10, so 9 is one short and the question isn't even
    // asked.
    User().money = 9;
    WharfManager::SupplyBtn();
    EXPECT_EQ(Reminder(), Tx("chatId_134"));
    EXPECT_EQ(JudgeText(), "");
    CloseReminder();

    User().money = 10;
    WharfManager::SupplyBtn();
    ASSERT_NE(JudgeText(), "");
    User().money = 5;  // spent elsewhere before the yes
    // The yes compares the price with the money held now, not with what was there at the tap. On a
    // refusal neither money nor food changes, so the money can't fall to -5.
    ASSERT_TRUE(JudgeYes());
    EXPECT_EQ(Reminder(), Tx("chatId_134"));
    EXPECT_EQ(User().money, 5);
    EXPECT_EQ(T().totalFood, 24);
    CloseReminder();

    // A second confirmation while one is open offers nothing.
    User().money = 100;
    WharfManager::SupplyBtn();
    const std::string first = JudgeText();
    // The damage gives the repair button something to do, so the unchanged text shows that the
    // open question isn't replaced.
    T().totalHP = 400;
    WharfManager::RepairShipsBtn();
    EXPECT_EQ(JudgeText(), first);
}

TEST_F(SupplyTest, RepairAtTenAPointGreyWhenWhole) {
    OpenWharf();
    SupplyUI::InitSupplyUI();
    auto* repair = SupplyUI::GetInstance()->repairBtn->GetComponent<eng::Graphic>();
    // A copy taken while the fleet is whole; `repair` goes on pointing at the live button, whose
    // colour changes below.
    const eng::Color whole = repair->color;
    WharfManager::RepairShipsBtn();
    EXPECT_EQ(Reminder(), Tx("chatId_147"));
    CloseReminder();
    T().ships[0]->hp = T().ships[0]->maxHP - 30;
    // The damage is set on one ship, and the totals follow through UpdateData. The price is then
    // worked out from the totals.
    T().UpdateData(false);
    const int64_t missing = T().totalMaxHP - T().totalHP;
    ASSERT_GT(missing, 0);
    SupplyUI::Refresh();
    EXPECT_NE(repair->color.r, whole.r) << "a damaged fleet's repair button looks usable";
    User().money = missing * 10;
    WharfManager::RepairShipsBtn();
    ASSERT_NE(JudgeText(), "");
    ASSERT_TRUE(JudgeYes());
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(T().totalHP, T().totalMaxHP);
    // Nothing calls Refresh after the yes, so the repair itself has to repaint the button.
    EXPECT_EQ(repair->color.r, whole.r);
}

using SplitTest = WharfTest;

TEST_F(SplitTest, ACutOffersTheDiscardAndYesThrowsItOverboard) {
    OpenWharf();
    T().maxSupplyPercent = 0.75f;
    T().totalFood = T().totalWater = 30;
    AllocateStorageUI::InitAllocateStorageUI();
    AllocateStorageUI& ui = *AllocateStorageUI::GetInstance();
    // Each press takes off 0.25: 0.75 becomes 0.5, then 0.25. Quarters are exact in a float, so
    // the plain comparison below holds.
    ui.ReduceSupplyPercentBtn();
    ui.ReduceSupplyPercentBtn();
    ui.ReduceSupplyPercentBtn();  // at 0.25 already: nothing
    EXPECT_EQ(ui.supplyPercentAmend, 0.25f);
    ui.SupplyPercentYesBtn();
    // S = 25: water keeps 13, food 12 (the odd unit is water's).
    std::string text = Tx("chatId_185");
    // 30 units of food less the 12 kept leave 18 to discard, and 30 of water less 13 leave 17. The
    // lengths 16 and 17 are those of the two marks.
    text.replace(text.find("{discardFoodNum}"), 16, "18");
    text.replace(text.find("{discardWaterNum}"), 17, "17");
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) text[at] = '\n';
    EXPECT_EQ(JudgeText(), text);
    ASSERT_TRUE(JudgeYes());
    EXPECT_EQ(T().totalFood, 12);
    EXPECT_EQ(T().totalWater, 13);
    EXPECT_EQ(T().maxSupplyPercent, 0.25f);
    EXPECT_TRUE(AllocateStorageUI::HasInstance() && AllocateStorageUI::GetInstance()->allocateStorageUI)
        << "the split stays open after a discard";
    EXPECT_EQ(h->ReadText(WharfPart("allocateStorage_num")->path()), "25%");
}

TEST_F(SplitTest, FoodOneAboveItsNewMaximumIsStillThrownAway) {
    // S = 25 again: food = 13 = water's maximum, one above its own.
    const AllocateStorageUI::Discard d = [] {
        T().totalFood = 13;
        T().totalWater = 13;
        return AllocateStorageUI::DiscardAt(T(), 0.25f);
    }();
    // Food is measured against its own maximum of 12, so 13 loses one. Measured against water's 13
    // it would lose nothing.
    EXPECT_EQ(d.food, 1);
    EXPECT_EQ(d.water, 0);
    T().totalFood = 12;
    EXPECT_EQ(AllocateStorageUI::DiscardAt(T(), 0.25f).food, 0);
}

TEST_F(SplitTest, AFullShareIsRefusedWithCargoAndStepsStayOnTheGrid) {
    GoodStuct g;
    g.id = "5001";
    g.num = 1;
    // One unit of cargo is enough for the refusal, since a full share leaves no storage for goods.
    T().remainStorageNum = {g};
    AllocateStorageUI::InitAllocateStorageUI();
    AllocateStorageUI& ui = *AllocateStorageUI::GetInstance();
    ui.AddSupplyPercentBtn();
    ui.AddSupplyPercentBtn();
    ui.AddSupplyPercentBtn();  // at 1 already: nothing
    EXPECT_EQ(ui.supplyPercentAmend, 1.0f);
    ui.SupplyPercentYesBtn();
    EXPECT_TRUE(Said("chatId_148"));
    // A refusal leaves the saved share alone. The panel stays open with 1.0 still chosen, so the
    // same button can be pressed again once the cargo is gone.
    EXPECT_EQ(T().maxSupplyPercent, 0.5f);

    // Without discard the split applies at once and the panel closes.
    T().remainStorageNum.clear();
    T().totalFood = T().totalWater = 10;
    ui.SupplyPercentYesBtn();
    EXPECT_EQ(T().maxSupplyPercent, 1.0f);
    EXPECT_FALSE(AllocateStorageUI::HasInstance());

    // A saved share off the grid opens on it.
    T().maxSupplyPercent = 0.6f;
    AllocateStorageUI::InitAllocateStorageUI();
    EXPECT_EQ(AllocateStorageUI::GetInstance()->supplyPercentAmend, 0.5f);
    T().maxSupplyPercent = 7.0f;
    // The panel opened at 0.6 is still up. It is cleared so that the next one is built from the
    // new share, which is brought down from 7 to 1.
    UIManager::Clear();
    AllocateStorageUI::InitAllocateStorageUI();
    EXPECT_EQ(AllocateStorageUI::GetInstance()->supplyPercentAmend, 1.0f);
}

}  // namespace
