// Market tasks (set-up by kind, counting from the hook and the hold, handing in) and the yearly
// task (drawn by rank, counted, reported at an own authority building, failed in January or when
// its days run out, and the announcement that hands it out).
#include "data/rows/npc/MonsterConf.h"
#include "shell/cache/LanguageUtil.h"
#include "story/AnnualTaskUI.h"
#include "shell/util/StringUtil.h"
#include "tests/story/TaskFixture.h"
#include "world/nation/Titles.h"
#include "world/GoodStuct.h"
#include "world/PortUtil.h"

namespace {

using MarketTest = TaskTest;

// Builds a market row in memory, so a test can choose the kind and its parameters without a
// shipped row. The state list is positional: a type 2 row of 0, 50, 5003 asks for 50 pieces of
// goods 5003, and a type 4 row carries the monster's icon id in third place. Id, award and port
// are the same for each row built here.
MarketTaskConf Row(const std::string& type, std::vector<std::string> state, const std::string& area = "1") {
    MarketTaskConf c;
    c.id = "t_market";
    c.type = type;
    c.state = std::move(state);
    c.award = "6093,100";
    c.area = area;
    c.port = "32221";
    return c;
}

// A cargo entry with just id and count set, which is what AddGoods and SeilGoods are given in
// these tests.
GoodStuct Goods(const std::string& id, int32_t n) {
    GoodStuct g;
    g.id = id;
    g.num = n;
    return g;
}

TEST_F(MarketTest, EachKindReadsItsOwnParameters) {
    MarketTask goods(*MarketTaskConf::ById("markettask_2"));
    EXPECT_EQ(goods.goods, "5003");
    EXPECT_EQ(goods.num, 20);
    MarketTask pirates(*MarketTaskConf::ById("markettask_1"));
    EXPECT_EQ(pirates.num, 3);
    EXPECT_EQ(pirates.npcTypeName_TypeId, NpcTypeName_TypeId::pirateFleet);
    MarketTask monster(*MarketTaskConf::ById("markettask_4"));
    EXPECT_EQ(monster.monsterIconId, "2150");
    EXPECT_EQ(monster.num, 2);
    EXPECT_EQ(monster.npcTypeName_TypeId, NpcTypeName_TypeId::monster);
    MarketTask find(*MarketTaskConf::ById("markettask_3"));
    EXPECT_EQ(find.discovryID, "disc_2");
    EXPECT_EQ(find.progress, 0);
    // The discovery task takes its progress from the player's bag while it is constructed. The
    // object built above keeps its 0, so a second one is needed to see the reported discovery as
    // 1.
    User().discovryBag.emplace_back("disc_2");
    User().discovryBag.back().isCommit = true;
    EXPECT_EQ(MarketTask(*MarketTaskConf::ById("markettask_3")).progress, 1) << "already reported";
    // A goods row needs a third entry naming the goods. Without it the 5 in second place is not
    // taken either, and num stays 0.
    EXPECT_EQ(MarketTask(Row("2", {"0", "5"})).num, 0) << "too short: no target";
    EXPECT_EQ(goods.receiverLocality, "32222");
}

TEST_F(MarketTest, GoodsCountAboardBoughtAndSold) {
    User().team.AddGoods(Goods("5003", 30));
    // GetTask stores the task in the task bag, and the temporary built here is gone after this
    // line. The running count must therefore be read through Task().marketTask.
    MarketTask(Row("2", {"0", "50", "5003"})).GetTask();
    ASSERT_TRUE(Task().marketTask);
    EXPECT_EQ(Task().marketTask->progress, 30) << "the goods aboard count";
    User().team.AddGoods(Goods("5003", 20));
    EXPECT_TRUE(Task().marketTask->Completed());
    // The cargo is now 70 while progress stays at the target of 50, so the two numbers part from
    // here on.
    User().team.AddGoods(Goods("5003", 20));
    EXPECT_EQ(Task().marketTask->progress, 50) << "completed: no more counted";
    // A completed task can become incomplete again: the sale takes 10 off the capped 50, giving
    // 40, although 60 pieces are still aboard. Progress is adjusted by each change and not read
    // anew from the cargo.
    User().team.SeilGoods(Goods("5003", 10));
    EXPECT_EQ(Task().marketTask->progress, 40);
    // Exactly the 60 pieces aboard are sold. Plain subtraction would give 40 - 60 = -20, so the
    // result is clamped.
    User().team.SeilGoods(Goods("5003", 60));
    EXPECT_EQ(Task().marketTask->progress, 0) << "never below 0";
}

TEST_F(MarketTest, BattlesCountInTheirAreaAndKindOnly) {
    MarketTask(*MarketTaskConf::ById("markettask_1")).GetTask();
    struct Case {
        const char* map;
        const char* kind;
        int64_t progress;
    };
    // The order matters because one task collects all four reports. The first two miss, by map and
    // then by kind, and must leave 0; the last two match on different maps of the same area and
    // add up to 2, still below the target of 3.
    for (const Case& c : {Case{"1003", "1", 0}, Case{"1001", "2", 0}, Case{"1001", "1", 1}, Case{"1002", "1", 2}}) {
        TaskBag::CheckMarketTask("3", c.map, c.kind);
        EXPECT_EQ(Task().marketTask->progress, c.progress) << c.map << " " << c.kind;
    }
    // Taking this task replaces the pirate task, so the count starts from 0 again.
    MarketTask(Row("4", {"0", "0", "2150", "2"})).GetTask();
    // The monster is not an argument of the report but is looked up in this static pointer, so it
    // has to be set before the call. Null means there is nothing to compare, and the battle is
    // ignored.
    BattleSceneInitData::npcFleet.reset();
    TaskBag::CheckMarketTask("3", "1001", "5");
    EXPECT_EQ(Task().marketTask->progress, 0) << "no monster: not counted";
    auto monster = std::make_shared<MonsterConf>();
    monster->maplogoid = "2150";
    BattleSceneInitData::npcFleet = monster;
    TaskBag::CheckMarketTask("3", "1001", "5");
    EXPECT_EQ(Task().marketTask->progress, 1);
    // npcFleet shares this object, so changing the icon here changes what the next report sees.
    // The icon id decides the match, with map and kind left as before.
    monster->maplogoid = "2152";
    TaskBag::CheckMarketTask("3", "1001", "5");
    EXPECT_EQ(Task().marketTask->progress, 1) << "another monster";
}

TEST_F(MarketTest, HandingInTakesTheGoodsAndPays) {
    User().team.AddGoods(Goods("5003", 25));
    MarketTask(*MarketTaskConf::ById("markettask_2")).GetTask();
    ASSERT_TRUE(Task().marketTask->Completed());
    const int64_t money = User().money;
    // The task wants 20 pieces, so 25 - 20 = 5 stay aboard. Finishing also empties the bag's task
    // pointer, which is why the results are read from the player afterwards.
    Task().marketTask->FinishTask();
    EXPECT_FALSE(Task().marketTask);
    EXPECT_EQ(User().money, money + 2000);
    // CheckGoods asks for at least the given count. Passing at 5 and failing at 6 together prove
    // that exactly 5 are left.
    EXPECT_TRUE(User().team.CheckGoods("5003", 5));
    EXPECT_FALSE(User().team.CheckGoods("5003", 6));
}

// ---- the yearly task ----

class YearlyTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        // Contributions are keyed by the country's enum number written as text. The 5000 gives
        // settlements and failures a known nation to add to or deduct from.
        User().rank.allContribution[std::to_string(static_cast<int32_t>(CountryType::Country_PengLai))] = 5000;
    }
    // Sets the calendar only. No day is counted until a test calls CheckProgress itself.
    void Date(int64_t month, int64_t day) {
        User().timer.month = month;
        User().timer.day = day;
    }
    // Puts a chosen yearly task in the bag without CreateNew, so neither rank nor the draw affects
    // it. The id leads to the row's rank, stored as text, and GetData finds the task by that
    // number; an unknown id throws. Marking it accepted skips the announcement. The returned
    // pointer shares ownership, so a test can still read the task after the bag has dropped it.
    std::shared_ptr<AnnualTask> Held(const char* id, int64_t num, int64_t progress = 0) {
        auto row = AnnualTask::GetData(std::stoi(
            JsonDataManager::getData("assesstask")->at(id).at("rank").get<std::string>()));
        auto t = std::make_shared<AnnualTask>(*row);
        t->num = num;
        t->progress = progress;
        t->accepted = true;
        Task().annualTask = t;
        return t;
    }
};

TEST_F(YearlyTest, TheRankChoosesTheTask) {
    struct Case {
        NobilityRank rank;
        const char* id;
    };
    // An empty id stands for a null result: those ranks get no task, and the checks after the
    // continue apply only to a real one.
    for (const Case& c : {Case{NobilityRank::Baron, "assesstask_3"}, Case{NobilityRank::Sergeant, "assesstask_1"},
                          Case{NobilityRank::Earl, ""}, Case{NobilityRank::Viscount, ""}, Case{NobilityRank::None, ""}}) {
        User().rank.nobility = c.rank;
        auto t = AnnualTask::CreateNew();
        EXPECT_EQ(t ? t->id : "", c.id) << Titles::EnumName(c.rank);
        if (!t) continue;
        EXPECT_EQ(t->timeLeft, 360);
        EXPECT_GT(t->num, 0);
    }
    User().rank.nobility = NobilityRank::Baron;
    auto money = AnnualTask::CreateNew();
    EXPECT_EQ(money->country, CountryType::Country_PengLai);
    EXPECT_EQ(money->result, 200);
    // The target is not fixed here, so the expected text is formed from the task's own number.
    EXPECT_NE(money->desc.find(StringUtil::ShortNumText(money->num)), std::string::npos) << money->desc;
    EXPECT_NE(money->desc.find("W"), std::string::npos) << "ten-thousands in short: " << money->desc;
    EXPECT_EQ(money->info.find('@'), std::string::npos);
    EXPECT_NE(money->info.find('\n'), std::string::npos);
    User().rank.nobility = NobilityRank::GrandDuke;
    auto war = AnnualTask::CreateNew();
    ASSERT_TRUE(war);
    EXPECT_TRUE(war->country == CountryType::Country_Peace || war->country == CountryType::Country_Free);
    EXPECT_TRUE(war->goods.empty());
    EXPECT_EQ(war->fleetType, "3");
}

TEST_F(YearlyTest, WarFleetsCountOnlyOfTheTasksNation) {
    auto t = Held("assesstask_6", 2);
    // Set by hand because the nation decides which fleets count. The next two reports each get one
    // thing wrong, first the nation and then the fleet type.
    t->country = CountryType::Country_Peace;
    TaskBag::CheckAnnualTask("3", "", "3", nullptr, CountryType::Country_Free);
    TaskBag::CheckAnnualTask("3", "", "2", nullptr, CountryType::Country_Peace);
    EXPECT_EQ(t->progress, 0);
    TaskBag::CheckAnnualTask("3", "", "3", nullptr, CountryType::Country_Peace);
    EXPECT_EQ(t->progress, 1);
    // Held replaces the war task, so later reports reach only the new one.
    auto pirates = Held("assesstask_2", 3);
    TaskBag::CheckAnnualTask("3", "", "1", nullptr, CountryType::Country_None);
    EXPECT_EQ(pirates->progress, 1) << "pirates of any nation";
    auto goods = Held("assesstask_1", 50);
    goods->goods = "5001";
    // Goods progress follows the cargo calls themselves, with no CheckAnnualTask: 30 loaded less
    // 10 sold is 20.
    User().team.AddGoods(Goods("5001", 30));
    User().team.SeilGoods(Goods("5001", 10));
    EXPECT_EQ(goods->progress, 20);
}

TEST_F(YearlyTest, ACompletedTaskSettlesAtAnOwnAuthorityBuildingOnly) {
    User().rank.nobility = NobilityRank::Baron;
    User().money = 300000;
    // Progress stays 0, yet the task counts as complete because the 300000 in the purse covers the
    // 100000 asked. Settling takes that sum, leaving 200000.
    auto t = Held("assesstask_3", 100000);
    const int32_t before = Contribution();
    // 32222 is a port of 31001.
    ASSERT_FALSE(PortUtil::IsPortOccupy("32222", CountryType::Country_PengLai));
    TaskBag::CheckAnnualTask("2", "32222", "7", nullptr, CountryType::Country_None);
    EXPECT_FALSE(BoxOpen());
    TaskBag::CheckAnnualTask("2", "32221", "2", nullptr, CountryType::Country_None);
    EXPECT_FALSE(BoxOpen()) << "the market is no authority building";
    TaskBag::CheckAnnualTask("2", "32221", "7", nullptr, CountryType::Country_None);
    // The second report arrives before the first box is read. It must not add the contribution or
    // take the money again.
    TaskBag::CheckAnnualTask("2", "32221", "8", nullptr, CountryType::Country_None);  // queued twice
    ASSERT_TRUE(BoxOpen());
    EXPECT_NE(Lines().at(0).find(User().rank.GetNobilityRankName()), std::string::npos) << Lines().at(0);
    ReadAll();
    EXPECT_FALSE(Task().annualTask);
    EXPECT_EQ(Contribution(), before + t->result) << "settled once";
    EXPECT_EQ(User().money, 200000);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(YearlyTest, JanuaryFailsTheTaskAndTheTwelfthHandsOutTheNext) {
    User().rank.nobility = NobilityRank::Baron;
    // A target far beyond the purse keeps the task from completing, so only the calendar can end
    // it.
    auto t = Held("assesstask_3", 999999999);
    Date(3, 4);
    AnnualTask::CheckProgress();
    EXPECT_EQ(t->timeLeft, 359);
    EXPECT_FALSE(BoxOpen());
    // In January the task fails even with 359 days left, and its result is deducted instead of
    // added.
    Date(1, 7);
    const int32_t before = Contribution();
    AnnualTask::CheckProgress();
    ASSERT_TRUE(BoxOpen());
    EXPECT_NE(Lines().at(0).find(std::to_string(t->result)), std::string::npos) << Lines().at(0);
    ReadAll();
    EXPECT_FALSE(Task().annualTask);
    EXPECT_EQ(Contribution(), before - t->result);
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Days run out on the twelfth: the failure first, then the new task.
    t = Held("assesstask_3", 999999999);
    t->timeLeft = 1;
    Date(1, 12);
    AnnualTask::CheckProgress();
    ASSERT_TRUE(BoxOpen());
    // False means the box had no yes/no row and closed. The step after it lets the queued
    // announcement open.
    ASSERT_TRUE(ReadBox() == false);
    h->Step(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{LanguageUtil::get("chatId_481")});
    ASSERT_TRUE(Task().annualTask);
    // Holding t keeps the failed task alive, so the new one cannot reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(Task().annualTask, t);
    EXPECT_FALSE(Task().annualTask->accepted);
    ReadBox();
    ASSERT_TRUE(AnnualTaskUI::panel);
    EXPECT_EQ(TimePause::GetCount(), 1) << "the announcement holds the game";
    std::string why;
    ASSERT_TRUE(h->Tap(AnnualTaskUI::panel->FindDeep("closeBtn")->path(), &why)) << why;
    h->Step(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{LanguageUtil::get("chatId_505")});
    ReadAll();
    // The new task lay in the bag unaccepted from the first box on. It becomes accepted only after
    // the panel is closed and the last talk read, and then the pause is given back too.
    EXPECT_TRUE(Task().annualTask->accepted);
    EXPECT_EQ(TimePause::GetCount(), 0);

    User().rank.nobility = NobilityRank::Earl;
    Task().annualTask.reset();
    Date(1, 12);
    AnnualTask::CheckProgress();
    EXPECT_FALSE(BoxOpen()) << "an earl has no yearly task";
    EXPECT_FALSE(Task().annualTask);
}

TEST_F(YearlyTest, ALoadedTaskRebuildsItsTextsOrGoes) {
    User().rank.nobility = NobilityRank::Baron;
    auto t = Held("assesstask_3", 120000);
    // Carries only id, rank, number and nation, so the texts and result checked below must come
    // from InitNewTask. For 120000 the short form is 12W.
    AnnualTask loaded;
    loaded.id = t->id;
    loaded.rank = t->rank;
    loaded.num = 120000;
    loaded.country = CountryType::Country_PengLai;
    Task().annualTask = std::make_shared<AnnualTask>(loaded);
    Task().InitNewTask();
    ASSERT_TRUE(Task().annualTask);
    EXPECT_NE(Task().annualTask->desc.find("12W"), std::string::npos) << Task().annualTask->desc;
    EXPECT_NE(Task().annualTask->desc.find(Rank::GetCountryName(CountryType::Country_PengLai)), std::string::npos);
    EXPECT_EQ(Task().annualTask->result, 200);
    // With no row for the id the texts cannot be rebuilt, so the task is dropped and not kept half
    // filled.
    loaded.id = "assesstask_gone";
    Task().annualTask = std::make_shared<AnnualTask>(loaded);
    Task().InitNewTask();
    EXPECT_FALSE(Task().annualTask);
}

}  // namespace
