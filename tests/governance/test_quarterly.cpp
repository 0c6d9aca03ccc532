// The quarterly report: its rows, the lost production when one material falls short, the returns
// list, and the close that gives back the quarter's pause and pays.
#include <gtest/gtest.h>

#include "governance/QuarterlyReportUI.h"
#include "governance/reports/QuarterlyReportPanel.h"
#include "port/buildings/BuildingUI.h"
#include "world/PortBuild.h"
#include "tests/governance/GovernanceFixture.h"

namespace {

// Opens the quarterly report on prepared player states, reads its rows, and closes it to see what
// was paid. Open imitates the hand-over from the quarter's chat, and Close presses the report's
// own button, which settles the quarter. The report is a singleton that is gone after the close,
// so Report and Bag fetch it afresh on each call. Standing, invested ports and buildings have to
// be set before Open, because the rows are read right after it.
class QuarterlyTest : public GovernanceTest {
protected:
    static QuarterlyReportPanel& Report() { return *QuarterlyReportPanel::GetInstance(); }
    static const DecendantsBag& Bag() { return Report().QuarterlyReportPanelBag; }
    // As the quarter's chat hands over: one pause level held.
    void Open() {
        CloseChats();
        // The close gives back exactly this level, which is why the tests expect a pause count of
        // 0 afterwards.
        TimePause::Add();
        QuarterlyReportUI::InitQuarterlyReportUI();
        h->Step(1);
    }
    // The money arrives here and not at Open: the open report still shows the old 1000, so
    // balances are compared after this call.
    void Close() {
        ASSERT_TRUE(h->Tap(Part(Bag(), "button_3")->path()));
        h->Step(1);
    }
};

TEST_F(QuarterlyTest, NoDevelopedPortPaysReturnsAndSalaryOnly) {
    Standing().identity = Identity::Adventurer;  // salary 500
    User().quarterlyReports.SetQualrterlyId();
    User().money = 1000;
    Open();
    EXPECT_EQ(TextOf(Bag(), "Text5_1"), "0/6");
    EXPECT_FALSE(Shown(Bag(), "Text6_1"));
    EXPECT_TRUE(Shown(Bag(), "Text5_3"));
    EXPECT_EQ(TextOf(Bag(), "num06_1"), "1000");
    EXPECT_EQ(TextOf(Bag(), "num06_2"), "");
    EXPECT_NE(TextOf(Bag(), "ReportTitle1"), "");
    ASSERT_TRUE(h->Tap(Part(Bag(), "button_2")->path()));
    h->Step(1);
    const DecendantsBag& returns = Report().invMatInfoPanelBag;
    EXPECT_TRUE(Shown(returns, "NoInvestment"));
    EXPECT_FALSE(Shown(returns, "Investment"));
    EXPECT_FALSE(Shown(returns, "image1"));
    ASSERT_TRUE(h->Tap(Part(returns, "closeBtn")->path()));
    h->Step(1);
    Close();
    EXPECT_EQ(TimePause::GetCount(), 0);
    // 1000 held and 500 salary; with no invested port there is no return to add.
    EXPECT_EQ(User().money, 1500);
    EXPECT_FALSE(QuarterlyReportPanel::HasInstance());

    // Invested in the home port: its return for the player's nation comes too.
    User().portsInvested = {"32221"};
    Open();
    ASSERT_TRUE(h->Tap(Part(Bag(), "button_2")->path()));
    h->Step(1);
    EXPECT_TRUE(Shown(Report().invMatInfoPanelBag, "image1"));
    EXPECT_EQ(TextOf(Report().invMatInfoPanelBag, "num1"), "x1500");  // "6093_1500" for PengLai
    ASSERT_TRUE(h->Tap(Part(Report().invMatInfoPanelBag, "closeBtn")->path()));
    h->Step(1);
    Close();
    // The 1500 left by the first close, the salary of 500 and the home port's return of 1500 make
    // 3500.
    EXPECT_EQ(User().money, 1500 + 500 + 1500);
}

TEST_F(QuarterlyTest, OneMaterialShortByOneLosesTheWholeProduction) {
    Standing().nobility = NobilityRank::Baron;
    User().portsInvested = {"32221"};
    Here()->AddDevelopedPort();
    Here()->buildList["0"] = PortBuild("1011");  // 5 energy (6801) a quarter for 20 of 6802
    // Net amounts by item id, negative where the quarter uses up more than it makes. Money can be
    // among them, so the search below skips it and looks for a real material.
    const Rank::ItemMap net = Standing().GetAcutalProduction();
    std::string shortItem;
    for (const auto& [id, n] : net)
        if (n < 0 && id != Global::MoneyItemID) shortItem = id;
    ASSERT_EQ(shortItem, "6801");
    User().materialBag.clear();
    // One unit less than the quarter uses: a net of -5, for example, puts 4 in the bag. That is
    // the smallest shortage that can stop production.
    User().materialBag[shortItem] = -net.at(shortItem) - 1;
    ASSERT_FALSE(Standing().CanProduct());
    const int64_t money = User().money;
    Open();
    EXPECT_EQ(TextOf(Bag(), "Text5_1"), "1/6");
    EXPECT_EQ(TextOf(Bag(), "Text6_1"), Tx("Tid_708"));
    EXPECT_EQ(ColorOf(Bag(), "Text6_1"), Global::InsufficentRed);
    // The loss is marked on all six rows, not just on the row of the material that ran short.
    // Either of two texts is accepted for each.
    for (int i = 1; i <= 6; ++i) {
        const std::string part = "num0" + std::to_string(i) + "_4";
        EXPECT_TRUE(Shown(Bag(), part)) << part;
        EXPECT_TRUE(TextOf(Bag(), part) == Tx("Tid_1079") || TextOf(Bag(), part) == Tx("Tid_1080")) << part;
    }
    Close();
    // Lost production also uses nothing up, so the stock that fell one short is still there in
    // full.
    EXPECT_EQ(User().GetMaterialNum(shortItem), -net.at(shortItem) - 1);
    // Only the home port's return and the salary: no 20000 for the developed port.
    EXPECT_EQ(User().money, money + 1500 + Standing().GetSalary());
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(QuarterlyTest, ProductionRunsWhenNothingFallsShort) {
    Standing().nobility = NobilityRank::Baron;
    User().portsInvested = {"32221"};
    Here()->AddDevelopedPort();
    Here()->buildList["0"] = PortBuild("1011");
    // Enough of each material that no net use falls short, and a round base for the check after
    // the close, where the net amount is simply added.
    for (const char* id : {"6801", "6802", "6803", "6804", "6805"}) User().materialBag[id] = 1000;
    ASSERT_TRUE(Standing().CanProduct());
    const Rank::ItemMap net = Standing().GetAcutalProduction();
    const int64_t money = User().money;
    Open();
    EXPECT_EQ(TextOf(Bag(), "Text6_1"), Tx("Tid_826"));
    // The developed port's 20000 is announced here, while the row stays empty for a player without
    // such a port.
    EXPECT_EQ(TextOf(Bag(), "num06_2"), "+" + BuildingUI::NumberToString(20000));
    EXPECT_FALSE(Shown(Bag(), "num01_4"));
    Close();
    EXPECT_EQ(User().GetMaterialNum("6802"), 1000 + net.at("6802"));
    // Money is carried in the same map as the materials, under item 6093. It may have no entry,
    // and at() would throw then, so a missing one counts as 0.
    const int64_t netMoney = net.count("6093") ? net.at("6093") : 0;
    EXPECT_EQ(User().money, money + 1500 + Standing().GetSalary() + netMoney);
}

}  // namespace
