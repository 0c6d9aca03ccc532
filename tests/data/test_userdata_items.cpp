// Grants and payments by item id: the dispatcher's table with its toasts, money, honours, fish,
// the material checks and payment lists, and the sums that must not wrap.
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/data/UserDataFixture.h"

namespace {
// Tests how UserData changes what the player holds, mostly through ChangeMaterialNum, which picks
// the money, honour, fleet, treasure or material store from the item id. Each test sets balances
// directly, makes a change, then checks both the stored value and the toasts recorded so far.
// Toasts pile up within a test, so the checks compare either the whole list or the part after a
// remembered index. Payment lists are checked for taking everything or nothing, and large amounts
// for stopping at a bound instead of wrapping.
constexpr int32_t kCap = 990000;
constexpr int32_t kHonorCap = 450000;
// Added to a balance that is already at a cap, this passes the 32-bit range, so a plain int32_t
// sum would wrap to a negative number.
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
}  // namespace

class UserDataItemsTest : public UserDataTest {
protected:
    // The base SetUp comes first because the next line already works on User().
    void SetUp() override {
        UserDataTest::SetUp();
        User().team.GameStartInit();  // food, water and crew need a ship
    }
};

// Each row runs one ChangeMaterialNum call on a new UserData and compares the state and the exact
// toasts it caused. For gems the amount only chooses between adding and removing one: 5 and 0 both
// add one, -3 removes one, while the toast still shows the number passed in.
TEST_F(UserDataItemsTest, DispatcherSendsEachIdToItsPlaceWithItsToast) {
    using T = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* what;
        std::function<void(UserData&)> before;
        std::string id;
        int32_t num;
        // Passed straight to ChangeMaterialNum. It does not silence every id: the rows for the
        // sailor, exploration honour, debris and contribution expect a toast although it is true.
        bool noShow;
        std::function<void(UserData&)> check;
        T toasts;
    };
    auto none = [](UserData&) {};
    // Taking a gem removes the first match only, so gem_1, gem_2, gem_1 becomes gem_2, gem_1. For
    // id "1" the number is not an amount but the row of the sailor to add.
    const Case cases[] = {
        {"a gem grant of 5 adds one gem", none, "gem_1", 5, false,
         [](UserData& u) { EXPECT_EQ(u.backpack.treasureBag, std::vector<std::string>{"gem_1"}); },
         {{"   获得宝石   祖传怀表", "+5"}}},
        {"a gem take of 3 removes one gem",
         [](UserData& u) { u.backpack.treasureBag = {"gem_1", "gem_2", "gem_1"}; }, "gem_1", -3, false,
         [](UserData& u) { EXPECT_EQ(u.backpack.treasureBag, (std::vector<std::string>{"gem_2", "gem_1"})); },
         {{"   失去宝石   祖传怀表", "-3"}}},
        {"a gem grant of 0 still adds one", none, "gem_1", 0, true,
         [](UserData& u) { EXPECT_EQ(u.backpack.treasureBag.size(), 1u); }, {}},
        {"one sailor of the row given as the count, toast despite noShow", none, "1", 6037, true,
         [](UserData& u) {
             // A failed ASSERT returns from this lambda only, which is enough to keep the next
             // line from indexing an empty bag.
             ASSERT_EQ(u.sailorBag.size(), 1u);
             EXPECT_EQ(u.sailorBag[0]->sailorConf.id, "6037");
         },
         {{"白帆", "加入船队"}}},
        {"exploration honour shows its toast despite noShow", none, "6701", 30, true,
         [](UserData& u) { EXPECT_EQ(u.exploreHonor, 30); }, {{"探索声望", "+30"}}},
        {"battle honour with noShow shows none", none, "6702", 30, true,
         [](UserData& u) { EXPECT_EQ(u.battleHonor, 30); }, {}},
        {"battle honour", none, "6702", -4, false, [](UserData& u) { EXPECT_EQ(u.battleHonor, -4); },
         {{"战斗声望", "-4"}}},
        {"debris toast despite noShow", none, "6901", 2, true,
         [](UserData& u) {
             // Walks all secret treasures, so debris landing on any other than treasure_1 fails
             // too, and the id printed tells which.
             for (const auto& t : u.backpack.GetAllSecretTreasures())
                 EXPECT_EQ(t.debrisNumber, t.id == "treasure_1" ? 2 : 0) << t.id;
         },
         {{"   获得   秘宝碎片", "+2"}}},
        {"a new material taken is stored as 0, no toast", none, "6001", -5, false,
         [](UserData& u) { EXPECT_EQ(u.materialBag.at("6001"), 0); }, {}},
        {"a material near the cap stops there, the toast shows the whole grant",
         [](UserData& u) { u.materialBag["6001"] = kCap - 10; }, "6001", 50, false,
         [](UserData& u) { EXPECT_EQ(u.materialBag.at("6001"), kCap); }, {{"木材", "+50"}}},
        {"a material take shows no toast", [](UserData& u) { u.materialBag["6001"] = 8; }, "6001", -3, false,
         [](UserData& u) { EXPECT_EQ(u.materialBag.at("6001"), 5); }, {}},
        {"money", none, "6093", 250, false, [](UserData& u) { EXPECT_EQ(u.money, 250); }, {{"金币", "+250"}}},
        {"money with noShow is a market trade: no toast", none, "6093", 250, true,
         [](UserData& u) { EXPECT_EQ(u.money, 250); }, {}},
        {"money short is refused silently", [](UserData& u) { u.money = 10; }, "6093", -11, false,
         [](UserData& u) { EXPECT_EQ(u.money, 10); }, {}},
        {"own nation's contribution", none, "6780", 120, true,
         [](UserData& u) { EXPECT_EQ(u.rank.GetContribution(CountryType::Country_PengLai), 120); },
         {{"蓬莱    贡献度提升   ", "+120"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new save for each row keeps balances from leaking into the next one. It also drops the
        // ship made in SetUp, so rows that need a fleet do not belong in this table.
        Grid::userData = std::make_shared<UserData>();
        // The contribution row needs this: the player's own nation has to be set before id 6780
        // can be credited to it.
        User().rank.Init();
        c.before(User());
        // Toasts from earlier rows are still in the list, so the position is noted here and only
        // later entries are compared.
        size_t before = Toasts().size();
        User().ChangeMaterialNum(c.id, c.num, c.noShow);
        c.check(User());
        // Kept in a local so that begin and end below are taken from one and the same vector.
        auto all = Toasts();
        EXPECT_EQ(T(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.toasts);
    }
}

// These ids change the fleet and not the bags. Crew arrives without a toast, while food and water
// show one unless noShow is set.
TEST_F(UserDataItemsTest, CrewFoodAndWaterGoToTheFleet) {
    UserData& u = User();
    Team& team = u.team;
    auto crew = [&] { return team.ships.at(0)->sailorNum; };
    int64_t before = crew();
    u.ChangeMaterialNum("6601", 20, false);
    EXPECT_EQ(crew(), before + 20);
    EXPECT_TRUE(Toasts().empty());
    team.UpdateData(false);

    // Starting from empty stores makes the totals below equal to the grants themselves.
    team.totalFood = team.totalWater = 0;
    // Checks that the holds have room for the 40 food and 25 water granted below, so that a ship
    // too small is reported here and not as a wrong total.
    ASSERT_GE(team.getMaxFoodNum(-1), 40);
    ASSERT_GE(team.getMaxWaterNum(-1), 25);
    u.ChangeMaterialNum("6092", 40, false);
    u.ChangeMaterialNum("6091", 25, false);
    EXPECT_EQ(team.totalFood, 40);
    EXPECT_EQ(team.totalWater, 25);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{"食物", "+40"}, {"淡水", "+25"}}));
    u.ChangeMaterialNum("6092", -10, true);
    EXPECT_EQ(team.totalFood, 30);
    EXPECT_EQ(Toasts().size(), 2u);
    // None of the five changes above may leave an entry among the materials.
    EXPECT_TRUE(u.materialBag.empty());
}

TEST_F(UserDataItemsTest, AnIdNoTableKnowsIsKeptAsAMaterialWithOneErrorLine) {
    eng::LogCapture log;
    User().ChangeMaterialNum("no_such_item", 3, false);
    EXPECT_EQ(User().materialBag.at("no_such_item"), 3);
    EXPECT_TRUE(log.Contains("\"no_such_item\" is in no table"));
    // Counts line ends in the captured log, so a second message of any kind fails the test as
    // well.
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(User().money, 0);
    EXPECT_TRUE(User().backpack.treasureBag.empty());
}

// ChangeMoney refuses a payment it cannot cover in full and leaves the balance alone;
// ForceChangeMoney takes what there is and stops at 0.
TEST_F(UserDataItemsTest, MoneyNeverGoesBelowZero) {
    UserData& u = User();
    u.money = 99;
    EXPECT_FALSE(u.ChangeMoney(-100, false));
    EXPECT_EQ(u.money, 99);
    EXPECT_TRUE(Toasts().empty());

    // Same amount as the refused payment: 99 - 100 would be -1, and the balance ends at 0.
    u.ForceChangeMoney(-100);
    EXPECT_EQ(u.money, 0);
    EXPECT_EQ(u.GetMoneyNum(), 0);
    EXPECT_TRUE(Toasts().empty());

    EXPECT_TRUE(u.ChangeMoney(0, false));
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(u.ChangeMoney(40, true));
    EXPECT_TRUE(Toasts().empty());
    // Spending exactly the 40 held is allowed, so the refusal starts only below zero.
    EXPECT_TRUE(u.ChangeMoney(-40, false));
    EXPECT_EQ(u.money, 0);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{"金币", "-40"}}));
}

TEST_F(UserDataItemsTest, MoneySaturatesAndItsToastAndCountStopAtThirtyTwoBits) {
    UserData& u = User();
    u.money = std::numeric_limits<int64_t>::max() - 5;
    EXPECT_TRUE(u.ChangeMoney(100, true));
    EXPECT_EQ(u.money, std::numeric_limits<int64_t>::max());
    // The lowest int64_t has no positive counterpart, so code that negates the amount before
    // comparing would overflow here.
    u.ForceChangeMoney(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(u.money, 0);

    // Above the 32-bit limit of 2147483647 but well inside the 64-bit balance, so only the
    // narrower readers have to clamp.
    u.money = 3000000000;
    EXPECT_EQ(u.GetMaterialNum("6093"), kInt32Max);
    EXPECT_TRUE(u.checkMericalEnough({{{"itemId", "6093"}, {"num", "2147483647"}}}));
    // The balance takes the full amount, while the number in the toast is clamped to the 32-bit
    // maximum.
    EXPECT_TRUE(u.ChangeMoney(5000000000, false));
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{"金币", "+2147483647"}}));
}

// Once honour stands exactly at the cap, neither gains nor losses change it and no toast appears.
// One point below, at 449999, a loss of 100 still counts and gives 449899.
TEST_F(UserDataItemsTest, HonourFreezesAtExactlyTheCap) {
    UserData& u = User();
    u.exploreHonor = kHonorCap;
    u.ChangeExploreHonor(-100, false);
    EXPECT_EQ(u.exploreHonor, kHonorCap);
    EXPECT_TRUE(Toasts().empty());

    u.exploreHonor = kHonorCap - 1;
    u.ChangeExploreHonor(-100, false);
    EXPECT_EQ(u.exploreHonor, kHonorCap - 101);

    u.exploreHonor = kHonorCap - 100;
    // Called directly, noShow does silence exploration honour; it is the route through
    // ChangeMaterialNum that shows the toast regardless.
    u.ChangeExploreHonor(100, true);
    EXPECT_EQ(u.exploreHonor, kHonorCap);
    u.ChangeExploreHonor(5, false);
    u.ChangeExploreHonor(-5, false);
    EXPECT_EQ(u.exploreHonor, kHonorCap);
    // The single toast comes from the loss at one below the cap; the two changes made at the cap
    // added none.
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{"探索声望", "-100"}}));

    // No lower bound, and a huge grant stops at the cap instead of wrapping.
    u.battleHonor = 0;
    u.ChangeBattleHonor(-50, true);
    EXPECT_EQ(u.battleHonor, -50);
    u.ChangeBattleHonor(kInt32Max, true);
    EXPECT_EQ(u.battleHonor, kHonorCap);
    // The total is the sum of both honours, each at its own cap, so 900000 is not cut to 450000.
    EXPECT_EQ(u.totalHoor(), kHonorCap + kHonorCap);
    EXPECT_EQ(u.GetTotalHonor(), u.totalHoor());
}

TEST_F(UserDataItemsTest, FishBelowZeroIsRemovedAndEveryChangeToasts) {
    UserData& u = User();
    u.fishBag["fish_1"] = 1;
    u.ChangeFishNum("fish_1", -2, false);
    // 1 - 2 falls below zero, so the entry itself goes, unlike a material, which stays in its bag
    // as 0.
    EXPECT_FALSE(u.fishBag.count("fish_1"));
    EXPECT_EQ(u.GetFishNum("fish_1"), 0);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0].second, "-2");

    u.ChangeFishNum("fish_2", 0, false);  // zero stays, with its toast
    EXPECT_EQ(u.fishBag.at("fish_2"), 0);
    EXPECT_EQ(Toasts().size(), 2u);

    u.ChangeFishNum("fish_2", kCap + 5, true);
    EXPECT_EQ(u.GetFishNum("fish_2"), kCap);
    // 990000 + 2147483647 does not fit in 32 bits; the sum has to be made wider before it is cut
    // to the cap.
    u.ChangeFishNum("fish_2", kInt32Max, true);
    EXPECT_EQ(u.GetFishNum("fish_2"), kCap);
    EXPECT_EQ(Toasts().size(), 2u);
    EXPECT_EQ(u.GetMaterialNum("fish_2"), 0);  // fish are not materials
}

TEST_F(UserDataItemsTest, MaterialSumsDoNotWrap) {
    UserData& u = User();
    u.materialBag["6001"] = kCap;
    u.ChangeMaterialNum("6001", kInt32Max, true);
    EXPECT_EQ(u.GetMaterialNum("6001"), kCap);
    u.materialBag["6002"] = 10;
    // 10 plus the lowest int32_t is far below zero and is stored as 0.
    u.ChangeMaterialNum("6002", std::numeric_limits<int32_t>::min(), true);
    EXPECT_EQ(u.GetMaterialNum("6002"), 0);
    EXPECT_EQ(u.GetMaterialNum("6003"), 0);
}

// Two functions differ only in the case of their first letter. CheckMericalEnough looks at
// materials alone, while checkMericalEnough takes item tables and also counts money under id 6093.
TEST_F(UserDataItemsTest, MaterialMapChecksNeverCountMoneyButListChecksDo) {
    UserData& u = User();
    u.money = 1000000;
    u.materialBag["6001"] = 10;
    EXPECT_TRUE(u.CheckMericalEnough(SaveMap<int32_t>{}));
    EXPECT_TRUE(u.CheckMericalEnough("6001", 10));
    EXPECT_FALSE(u.CheckMericalEnough("6001", 11));
    EXPECT_FALSE(u.CheckMericalEnough("6002", 1));
    // Fails despite a balance of 1000000, because 6093 is looked up among the materials, where it
    // has no entry.
    EXPECT_FALSE(u.CheckMericalEnough("6093", 1));

    using L = std::vector<UserData::ItemTable>;
    EXPECT_TRUE(u.checkMericalEnough(L{}));
    EXPECT_TRUE(u.checkMericalEnough(L{{{"itemId", "6093"}, {"num", "1000000"}}, {{"itemId", "6001"}, {"num", "10"}}}));
    EXPECT_FALSE(u.checkMericalEnough(L{{{"itemId", "6093"}, {"num", "1000001"}}}));
    // An amount that cannot be read as a number makes the check fail; reading it as 0 would let
    // the payment through.
    EXPECT_FALSE(u.checkMericalEnough(L{{{"itemId", "6001"}, {"num", "ten"}}}));
}

// Amounts in a payment list are positive costs. The whole list has to be covered before anything
// is taken, whichever entry is the one that falls short.
TEST_F(UserDataItemsTest, APaymentListPaysAllOrNothing) {
    using L = std::vector<UserData::ItemTable>;
    auto entry = [](const char* id, const char* n) { return UserData::ItemTable{{"itemId", id}, {"num", n}}; };
    struct Case {
        const char* what;
        L list;
        bool paid;
    };
    // Entries for one id must be summed before checking: 6 and 6 each fit into the 10 held, but 12
    // does not. The last row spends 4 + 6 materials and 50 money, exactly what is there.
    const Case cases[] = {
        {"money short", {entry("6001", "5"), entry("6093", "60")}, false},
        {"a material short", {entry("6093", "10"), entry("6001", "11")}, false},
        {"the same material twice adds up", {entry("6001", "6"), entry("6001", "6")}, false},
        {"a material never held", {entry("6002", "1")}, false},
        {"an amount that is no number", {entry("6001", "1"), entry("6093", "x")}, false},
        {"everything held", {entry("6001", "4"), entry("6093", "50"), entry("6001", "6")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData& u = User();
        u.money = 50;
        // Emptied first so that an entry left by one row cannot hide a fault in the next.
        u.materialBag = {};
        u.materialBag["6001"] = 10;
        EXPECT_EQ(u.ChangeMaterialByList(c.list, true), c.paid);
        EXPECT_EQ(u.money, c.paid ? 0 : 50);
        EXPECT_EQ(u.materialBag.at("6001"), c.paid ? 0 : 10);
        // A refused payment must not create an empty entry for the material it asked about.
        EXPECT_EQ(u.materialBag.count("6002"), 0u);
    }

    // The map form, with its toasts: only the money shows (a material take shows none).
    UserData& u = User();
    u.money = 50;
    u.materialBag["6001"] = 10;
    SaveMap<int32_t> tooMuch;
    tooMuch["6001"] = 3;
    // One more than the 50 held, so the affordable 3 of 6001 must stay untouched too.
    tooMuch["6093"] = 51;
    EXPECT_FALSE(u.ChangeMaterialByList(tooMuch));
    EXPECT_EQ(u.money, 50);
    EXPECT_EQ(u.materialBag.at("6001"), 10);
    SaveMap<int32_t> cost;
    cost["6001"] = 3;
    cost["6093"] = 20;
    EXPECT_TRUE(u.ChangeMaterialByList(cost));
    EXPECT_EQ(u.money, 30);
    EXPECT_EQ(u.materialBag.at("6001"), 7);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{"金币", "-20"}}));
}

TEST_F(UserDataItemsTest, GrantsByMapGoThroughTheDispatcher) {
    UserData& u = User();
    SaveMap<int32_t> reward;
    reward["6093"] = 300;
    reward["6001"] = 4;
    reward["6701"] = 2;
    // The noShow flag is handed on to each grant, and each id keeps its own rule about it.
    u.AddMaterialByDic(reward, true);
    EXPECT_EQ(u.money, 300);
    EXPECT_EQ(u.GetMaterialNum("6001"), 4);
    EXPECT_EQ(u.exploreHonor, 2);
    EXPECT_EQ(Toasts(), (std::vector<Toast>{{"探索声望", "+2"}}));  // honour shows despite noShow
}

// The hint is worked out again after every change of either kind of points, so it can go off as
// well as on.
TEST_F(UserDataItemsTest, CultureAndSciencePointsRefreshTheNewSkillHint) {
    UserData& u = User();
    Global::HasNewSkill = false;
    u.ChangeMaterialNum("6803", 10, true);
    EXPECT_FALSE(Global::HasNewSkill);  // skill 1 needs 5 science points too
    u.ChangeMaterialNum("6804", 5, true);
    EXPECT_TRUE(Global::HasNewSkill);
    u.ChangeMaterialNum("6804", -5, true);
    EXPECT_FALSE(Global::HasNewSkill);
    // Set by hand although the points no longer allow a skill: if a plain material caused a
    // recount, the flag would turn false.
    Global::HasNewSkill = true;
    u.ChangeMaterialNum("6001", 5, true);  // other materials leave the hint alone
    EXPECT_TRUE(Global::HasNewSkill);
    // The flag is global and not part of the save, so it is put back for the tests that follow.
    Global::HasNewSkill = false;
}

// Grants by item id keep the own nation's contribution between 0 and 200000: 199990 + 50 stops at
// 200000.
TEST_F(UserDataItemsTest, ContributionToTheOwnNationStaysWithinItsBounds) {
    UserData& u = User();
    u.rank.Init();
    const CountryType own = u.rank.countryType;
    u.rank.allContribution[Rank::Key(own)] = 199990;
    u.ChangeMaterialNum("6780", 50, true);
    EXPECT_EQ(u.rank.GetContribution(own), 200000);

    u.rank.allContribution[Rank::Key(own)] = 0;
    u.rank.ChangeContribution(-300, own);  // the unbounded form can go hostile
    EXPECT_EQ(u.rank.GetContribution(own), -300);
    u.ChangeMaterialNum("6780", 100, true);
    // -300 + 100 is -200, which the lower bound lifts to 0, yet the toast still reports the 100
    // granted.
    EXPECT_EQ(u.rank.GetContribution(own), 0);
    EXPECT_EQ(u.rank.GetContribution(CountryType::Country_Ice), 0);
    EXPECT_EQ(Toasts().back(), (Toast{"蓬莱    贡献度提升   ", "+100"}));
}
