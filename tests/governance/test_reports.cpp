// Reporting discoveries: the list's pages and its two lists, one report against report-all (the one
// clamps the contribution, the other does not), the reward slots, and the refusal abroad.
#include <gtest/gtest.h>

#include "governance/reports/ReportDiscoverUI.h"
#include "shell/util/StringUtil.h"
#include "tests/governance/GovernanceFixture.h"

namespace {

// Reports discoveries through the list, the detail panel of one find and the summary that reports
// all of them, and compares contribution, reported flags and shown rows. Finds go straight into
// the player's bag through Add, and OpenList then builds the list from it. Selecting a cell opens
// the detail panel, and AutoReport opens the summary, so either call has to come before its panel
// is used. The panels are singletons working on the one bag, so a report made in one changes what
// the list shows next.
class ReportsTest : public GovernanceTest {
protected:
    static ReportDiscoverUI& List() { return *ReportDiscoverUI::GetInstance(); }
    static const DecendantsBag& ListBag() { return List().ReportPanelBag; }
    static const DecendantsBag& DetailBag() { return MonsterReportUI::GetInstance()->monsterReportBag; }
    // Appends the same find the given number of times. The flag marks the copies as already
    // reported, which keeps them out of the list of open finds.
    void Add(const std::string& id, int times = 1, bool reported = false) {
        for (int i = 0; i < times; ++i) {
            Discovry d(id);
            d.isCommit = reported;
            User().discovryBag.push_back(d);
        }
    }
    void OpenList() {
        ReportDiscoverUI::Init(PortBuildId::Palace);
        h->Step(1);
    }
    int32_t Own() { return Standing().GetContribution(Standing().countryType); }
};

TEST_F(ReportsTest, OneReportClampsReportAllDoesNot) {
    Add("disc_5");  // grade SS: 2200
    // 1000 below the limit of 200000, while the find is worth 2200. The single report stops at
    // 200000; report-all, from the same start, goes on to 199000 + 2200 = 201200.
    Standing().allContribution[Rank::Key(Standing().countryType)] = 199000;
    OpenList();
    List().onCellSelected(0);
    MonsterReportUI::GetInstance()->Report();
    EXPECT_EQ(Own(), 200000);
    EXPECT_TRUE(User().discovryBag[0].isCommit);
    EXPECT_EQ(stories.back(), "13:disc_5:");

    // A fresh unreported copy replaces the reported one, so the second path starts from the same
    // state as the first.
    User().discovryBag = {Discovry("disc_5")};
    Standing().allContribution[Rank::Key(Standing().countryType)] = 199000;
    OpenList();
    List().AutoReport();
    ASSERT_TRUE(AutomaticReportUI::HasInstance());
    AutomaticReportUI::GetInstance()->Report();
    EXPECT_EQ(Own(), 201200);
    EXPECT_TRUE(User().discovryBag[0].isCommit);
    // Report-all leaves the list on all finds, from the first page.
    EXPECT_TRUE(List().isAllReport);
    EXPECT_EQ(TextOf(ListBag(), "stateTxt0"), Tx("Tid_48"));
}

TEST_F(ReportsTest, ThreeDropsFillTheSlotsAndAnOddGradeShowsNone) {
    // The sample's grades all drop three kinds or more, so their contribution has no slot left; the
    // odd grade "D" has neither a drop row nor a contribution.
    for (const char* id : {"disc_2", "disc_8"}) {
        SCOPED_TRACE(id);
        User().discovryBag = {Discovry(id)};
        OpenList();
        List().onCellSelected(0);
        const auto drops = DiscoveryDrops(Discovry(id));
        const bool odd = std::string(id) == "disc_8";
        EXPECT_EQ(drops.size(), odd ? 0u : 3u);
        for (size_t k = 0; k < 3; ++k) {
            const std::string slot = "num" + std::to_string(k);
            EXPECT_EQ(Shown(DetailBag(), slot), !odd) << slot;
            // For the odd grade the drop list is empty, and reading drops[k] would run past its
            // end, so the amounts are compared only for the other one.
            if (!odd) { EXPECT_EQ(TextOf(DetailBag(), slot), std::to_string(drops[k].second)) << slot; }
        }
        // A find without rewards can still be reported.
        EXPECT_EQ(Enabled(DetailBag(), "reportBtn"), true);
        MonsterReportUI::GetInstance()->Close();
    }
}

TEST_F(ReportsTest, PagesOfTenAndTheirButtons) {
    // 25 finds at ten a page give pages of 10, 10 and 5, so the first, a middle and a last, partly
    // filled page are all seen.
    Add("disc_1", 25);
    OpenList();
    // Checks the page label, the two page buttons and that just the first rows of the ten are
    // shown. The trace names the page when a check fails.
    const auto page = [&](const char* text, bool top, bool next, int rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextOf(ListBag(), "pageTxt"), text);
        EXPECT_EQ(Shown(ListBag(), "topBtn"), top);
        EXPECT_EQ(Shown(ListBag(), "nextBtn"), next);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Shown(ListBag(), "item" + std::to_string(i)), i < rows) << i;
    };
    page("1/3", false, true, 10);
    ASSERT_TRUE(h->Tap(Part(ListBag(), "nextBtn")->path()));
    page("2/3", true, true, 10);
    ASSERT_TRUE(h->Tap(Part(ListBag(), "nextBtn")->path()));
    page("3/3", true, false, 5);
    ASSERT_TRUE(h->Tap(Part(ListBag(), "topBtn")->path()));
    page("2/3", true, true, 10);

    // With no finds the label is empty, not a count of zero pages, and both buttons and all ten
    // rows are hidden.
    User().discovryBag.clear();
    List().AllReport();
    page("", false, false, 0);
}

TEST_F(ReportsTest, ARefreshGoesBackToPageOneOfTheListShown) {
    // The list opens on the unreported finds, so it holds twelve, and its second page has two
    // rows. Cell numbers count from the top of the page: cell 1 there is the twelfth find.
    Add("disc_1", 12);
    Add("disc_2", 1, true);
    OpenList();
    ASSERT_TRUE(h->Tap(Part(ListBag(), "nextBtn")->path()));
    List().onCellSelected(1);  // the twelfth, on page 2
    MonsterReportUI::GetInstance()->Report();
    EXPECT_FALSE(List().isAllReport);
    EXPECT_EQ(TextOf(ListBag(), "pageTxt"), "1/2");
    EXPECT_EQ(List().discoveryList.size(), 11u);

    // The all list shows the reported find, which cannot be reported again.
    List().AllReport();
    List().onCellSelected(0);
    EXPECT_TRUE(MonsterReportUI::GetInstance()->discovry.isCommit);
    EXPECT_FALSE(Enabled(DetailBag(), "reportBtn"));
    MonsterReportUI::GetInstance()->Close();
    // Opening the summary switches the next refresh to the all list, reported or not.
    List().PartlyReport();
    List().AutoReport();
    AutomaticReportUI::GetInstance()->Close();
    List().onCellSelected(0);
    MonsterReportUI::GetInstance()->Report();
    EXPECT_TRUE(List().isAllReport);
    // 13 is the whole bag, 12 and 1. The list of unreported finds was already down to 11 before
    // this report.
    EXPECT_EQ(List().discoveryList.size(), 13u);
}

TEST_F(ReportsTest, AbroadNothingIsReported) {
    ArriveAt("32222");
    Add("disc_1");
    // Taken before either panel is tried, so the one comparison at the end covers both refusals.
    const int32_t before = Standing().GetContribution(Standing().countryType);
    ReportDiscoverUI::Init(PortBuildId::govt);
    h->Step(1);
    List().onCellSelected(0);
    MonsterReportUI::GetInstance()->Report();
    EXPECT_TRUE(Said("elsetalk_else_3_1"));
    EXPECT_TRUE(MonsterReportUI::HasInstance());
    // The first refusal is cleared away, otherwise the second check would find its line and pass
    // without report-all having said anything.
    CloseChats();
    List().AutoReport();
    AutomaticReportUI::GetInstance()->Report();
    EXPECT_TRUE(Said("elsetalk_else_3_1"));
    EXPECT_FALSE(User().discovryBag[0].isCommit);
    EXPECT_EQ(Standing().GetContribution(Standing().countryType), before);
}

TEST_F(ReportsTest, TwoFindsOfOneGradeShareTheirSlots) {
    Add("disc_6", 2);  // two C finds without tec
    OpenList();
    List().AutoReport();
    AutomaticReportUI& all = *AutomaticReportUI::GetInstance();
    const auto drops = DiscoveryDrops(Discovry("disc_6"));
    ASSERT_FALSE(drops.empty());
    // Both finds drop the same items, so the summary has as many entries as one find, each with
    // twice the amount.
    ASSERT_EQ(all.dataArray.size(), drops.size());
    for (size_t k = 0; k < drops.size(); ++k) {
        EXPECT_EQ(all.dataArray[k].first, drops[k].first);
        EXPECT_EQ(all.dataArray[k].second, 2 * drops[k].second);
    }
    // The contribution is summed as well: 660 for two finds, 330 each.
    EXPECT_EQ(all.nationContribution, 660);
    std::string desc = Tx("chatId_227");
    StringUtil::ReplaceAll(desc, "{index}", "2");
    EXPECT_EQ(TextOf(all.automaticReportBag, "descTxt"), desc);
}

}  // namespace
