// Developed ports on the sample world: buildings and their charges, production totals,
// repayments, ancestor technologies and giving ports up.
#include <gtest/gtest.h>

#include "port/buildings/RemoveBuildConfirm.h"
#include "tests/world/EconomyFixture.h"
#include "world/PortUtil.h"

namespace {

// Each test meets ports of section 1001, puts buildings in their slots and reads back what the
// player's rank makes of them. Develop() fills the slots before it registers the port, and the
// rank's totals then go through its list of developed ports to each port's saved state. The tests
// share that one standing and change it directly to reach the next case, so the order of steps
// inside a test matters.
class DevelopedPortsTest : public EconomyTest {
protected:
    // Returned by reference, so tests can write countryType or developedPort straight into the
    // standing that the totals read.
    static Rank& R() { return User().rank; }
    // A port of section 1001 met and developed, with these buildings in slots 1, 2, ...
    static std::shared_ptr<PortInfo> Develop(const std::string& portId, std::initializer_list<const char*> builds) {
        auto port = Meet("1001", portId);
        int slot = 1;
        // The post-increment gives the first building slot 1: {"farm_1", "yard_2"} lands as "1"
        // and "2". Slots not listed keep whatever the port had.
        for (const char* b : builds) port->buildList[PortInfo::SlotKey(slot++)] = PortBuild(b);
        port->AddDevelopedPort();
        return port;
    }
};

TEST_F(DevelopedPortsTest, ProductionWithoutPortsIsZeroAndAffordable) {
    // The goods are listed even at 0, so a missing key would fail this as surely as a wrong
    // amount.
    EXPECT_EQ(R().GetAllProduction(), (Rank::ItemMap{{"6801", 0}, {"6802", 0}, {"6803", 0}, {"6804", 0}, {"6805", 0}, {"6093", 0}}));
    EXPECT_TRUE(R().CanProduct());
}

TEST_F(DevelopedPortsTest, EachPortAddsTwentyThousandBeforeItsBuildings) {
    Develop("32221", {});
    Develop("32222", {});
    EXPECT_EQ(R().GetAllProduction()["6093"], 40000);
    // Develops a port that is already in the list. The count must stay 2, or its 20000 would be
    // added twice.
    auto port = Develop("32221", {"shop_1", "yard_1"});  // developed once only
    EXPECT_EQ(R().GetDevelopedPortCount(), 2);
    // The port's own total holds its buildings only. The 20000 comes in at the rank: 2 x 20000 +
    // 100 = 40100 below.
    EXPECT_EQ(port->GetAllProduct(), (SaveMap<int32_t>{{"6093", 100}, {"6805", 2}}));
    auto all = R().GetAllProduction();
    EXPECT_EQ(all["6093"], 40100);
    EXPECT_EQ(all["6805"], 2);
    EXPECT_EQ(R().GetAllConsumption(), (Rank::ItemMap{{"6801", 3}, {"6802", 2}, {"6803", 0}, {"6804", 0}, {"6805", 0}}));
    // Production less consumption, which may go below zero: 0 made - 3 used = -3.
    EXPECT_EQ(R().GetAcutalProduction()["6801"], -3);
}

TEST_F(DevelopedPortsTest, MoneyProductionScalesByTheTradeSkillInFloats) {
    // Small amounts are written into the table because only they show the rounding: at 100 a unit
    // the result comes out whole either way.
    BootEdited({{"PortBuild", [](Json& t) {
                     t["shop_2"]["materialsnum"] = "10";
                     t["yard_2"]["materials"] = "6093";
                     t["yard_2"]["materialsnum"] = "5";
                 }}});
    NewStanding();
    User().characterSkill.characterSkillsLearned = {20};  // 1.15
    EXPECT_EQ(PortInfo::GetProduct("shop_1")["6093"], 115);
    // The product has to be a float before the half is added. 1.15f widened to double is slightly
    // under 1.15, so 10 of it plus 0.5 would be 11.9999998 and be cut to 11.
    EXPECT_EQ(PortInfo::GetProduct("shop_2")["6093"], 12) << "11.5 in floats, + 0.5";
    // 5 x 1.15 = 5.75, plus 0.5 is 6.25, cut to 6.
    EXPECT_EQ(PortInfo::GetProduct("yard_2")["6093"], 6);
    User().characterSkill.characterSkillsLearned = {24};  // 1.3
    EXPECT_EQ(PortInfo::GetProduct("shop_1")["6093"], 130);
}

TEST_F(DevelopedPortsTest, ShortMaterialsStopTheProduction) {
    BootEdited({{"PortBuild", [](Json& t) { t["yard_1"]["energynum"] = "12"; }}});
    NewStanding();
    Develop("32221", {"yard_1"});
    // 10 held against 12 needed is short; the 12 set further down is exactly enough, so the
    // comparison must let equal amounts pass.
    User().materialBag["6802"] = 10;
    EXPECT_EQ(R().GetInsufficientMaterial(), (std::vector<std::string>{"6802"}));
    EXPECT_FALSE(R().CanProduct());
    User().materialBag["6802"] = 12;
    EXPECT_TRUE(R().CanProduct());
}

TEST_F(DevelopedPortsTest, RequirementCarriesItsMoneyOnce) {
    PortBuild shop("shop_1");
    const SaveMap<int32_t> want{{"6001", 10}, {"6093", 1500}};
    EXPECT_EQ(shop.GetRequirement(), want);
    // Asked twice because adding the money to the shared table row instead of to a copy would show
    // up in the second answer or in the row's size.
    EXPECT_EQ(shop.GetRequirement(), want);
    EXPECT_EQ(shop.GetConf()->requirement.size(), 1u) << "the row is untouched";
    // The refund: 40 % of every level up to this one, money left out.
    EXPECT_EQ(RemoveBuildConfirm::GetAllRequirementData(PortBuild("shop_2")), (SaveMap<int32_t>{{"6001", 12}, {"6002", 4}}));
    // An id without a table row refunds nothing instead of failing.
    EXPECT_TRUE(RemoveBuildConfirm::GetAllRequirementData(PortBuild("nothing")).empty());
}

TEST_F(DevelopedPortsTest, BuildingIsAllOrNothing) {
    auto port = Meet("1001", "32221");
    port->buildList.clear();
    // One coin below the 1500 that shop_1 costs, with plenty of material, so money alone decides
    // the refusal.
    User().money = 1499;
    User().materialBag["6001"] = 30;
    // The price must be checked in full before anything is taken, so slots, money and material all
    // stay as they were.
    EXPECT_FALSE(port->AddBuild("shop_1", 1));
    EXPECT_TRUE(port->buildList.empty());
    EXPECT_EQ(User().money, 1499);
    EXPECT_EQ(User().materialBag["6001"], 30);

    User().money = 10000;
    User().materialBag["6002"] = 5;
    ASSERT_TRUE(port->AddBuild("shop_1", 1));
    ASSERT_TRUE(port->AddBuild("farm_1", 2));
    EXPECT_EQ(User().money, 10000 - 1500 - 1000);
    EXPECT_EQ(User().materialBag["6001"], 30 - 10 - 10);

    // Levelling keeps the slot's place; a short purchase leaves the old level.
    User().materialBag["6002"] = 9;
    // Both materials are short here: 10 of "6001" are left where 20 are needed, and 9 of "6002"
    // where 10 are.
    EXPECT_FALSE(port->LevelUpBuild(1));
    EXPECT_EQ(port->buildList["1"].id, "shop_1");
    User().materialBag["6001"] = 20;
    User().materialBag["6002"] = 10;
    ASSERT_TRUE(port->LevelUpBuild(1));
    EXPECT_EQ(port->buildList.begin()->first, "1");
    EXPECT_EQ(port->buildList["1"].id, "shop_2");
    EXPECT_FALSE(port->LevelUpBuild(1)) << "no level after the last";
    EXPECT_FALSE(port->LevelUpBuild(7)) << "an empty slot";
    port->RemoveBuilding(1);
    EXPECT_EQ(port->buildList.size(), 1u);
}

TEST_F(DevelopedPortsTest, GivingUpRefundsUnconditionedBuildingsOnly) {
    auto port = Develop("32221", {"shop_1", "yard_1"});
    // An entry with no port state behind it must neither stop the loop nor stay in the list.
    R().developedPort.push_back("32223");  // developed, but its state was lost
    R().GiveupAllPort();
    EXPECT_TRUE(R().developedPort.empty());
    EXPECT_EQ(port->buildList.size(), 1u);
    EXPECT_EQ(port->buildList["2"].id, "yard_1") << "kept in its slot";
    // 40 % of the 10 that shop_1 took.
    EXPECT_EQ(User().materialBag["6001"], 4);
    EXPECT_EQ(User().money, 0) << "money is not refunded";
}

TEST_F(DevelopedPortsTest, AncestorTechnologyNeedsBuildingAndPredecessor) {
    auto port = Develop("32221", {"farm_1", "yard_2"});
    ASSERT_TRUE(port->GetAncestorBuild());
    EXPECT_EQ(port->GetAncestorBuild()->id, "yard_2");
    EXPECT_TRUE(R().ConditionOfBuilding("anc_2"));
    // ConditionOfBuilding looks at the building alone, while IsCanStudy also wants the
    // predecessor, so the two differ until anc_1 is added.
    EXPECT_FALSE(R().IsCanStudy("anc_2")) << "anc_1 is not studied";
    EXPECT_TRUE(R().IsCanStudy("anc_1"));
    R().AddAncestorSkill("anc_1");
    EXPECT_TRUE(R().IsCanStudy("anc_2"));
    port->buildList["2"] = PortBuild("yard_1");
    EXPECT_FALSE(R().ConditionOfBuilding("anc_2")) << "a lower level";
}

TEST_F(DevelopedPortsTest, RepaymentsPickTheOwnNationsEntry) {
    User().portsInvested = {"32221", "32222"};
    // The sum over both invested ports, taking from each the one entry that belongs to the rank's
    // nation.
    EXPECT_EQ(R().getAllRepay(), (Rank::ItemMap{{"6093", 2700}}));
    EXPECT_EQ(R().GetNumberOfInvestPort(CountryType::Country_PengLai), 2);
    EXPECT_EQ(R().GetNumberOfInvestPort(CountryType::Country_Ice), 0);
    // getAllRepay reads the nation from the rank at each call, so the same two ports now pay in
    // goods instead of money.
    R().countryType = CountryType::Country_Ice;
    EXPECT_EQ(R().getAllRepay(), (Rank::ItemMap{{"6001", 22}}));
    R().countryType = CountryType::Country_None;
    EXPECT_TRUE(R().getAllRepay().empty()) << "no entry for no nation";
}

TEST_F(DevelopedPortsTest, PortsWithoutSavedStateAreLeftOut) {
    // Put in the list without Meet(), so no state exists to read and even the flat 20000 is not
    // counted.
    R().developedPort = {"32223"};
    EXPECT_EQ(R().GetAllProduction()["6093"], 0);
    EXPECT_TRUE(R().CanProduct());
    EXPECT_TRUE(R().GetAllAncestorBuild().empty());
    EXPECT_FALSE(PortUtil::GetPortInfoById("32223"));
    EXPECT_TRUE(PortUtil::GetPortInfoById("32221") == nullptr);
    // Meeting the port is what creates its state; until then the lookup gives null for a port of
    // the table too.
    Meet("1001", "32221");
    EXPECT_TRUE(PortUtil::GetPortInfoById("32221"));
}

}  // namespace
