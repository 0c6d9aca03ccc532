// The arrival report: the sailors who levelled up at sea, eight to a page, then the port.
#include "data/fleet/Sailor.h"
#include "engine/ui/Graphic.h"
#include "fleet/SeaReportUI.h"
#include "tests/port/PortFixture.h"

// Puts flagged sailors in the save's bag, opens the arrival report over a port scene and reads its
// rows back by object name. Crew has to run before Open, because opening builds the list from the
// level-up flags and clears them. Later taps turn the page or leave for the port's main location.
// The last test needs no scene and checks the page list alone with a size of 0.
class SeaReportTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        NewGameInPortRecordingStories();
    }
    // A bag of `n` flagged sailors, levels and stars as given for the first two.
    void Crew(int n) {
        User().sailorBag.clear();
        for (int i = 0; i < n; ++i) {
            User().AddSailor("6039");
            User().sailorBag.back()->isLevelUp = true;
        }
    }
    // Gives null when no report is on view after one frame, so callers assert on the result before
    // using it.
    SeaReportUI* Open() {
        SeaReportUI::Open();
        h->Step(1);
        eng::GameObject* panel = UIManager::GetSpecifiedUI("seaReport");
        return panel ? panel->GetComponent<SeaReportUI>() : nullptr;
    }
    static eng::GameObject* Row(SeaReportUI* r, const std::string& part) { return r->image_bg->FindDeep(part); }
    static std::string RowText(SeaReportUI* r, const std::string& part) {
        eng::GameObject* g = Row(r, part);
        return g ? g->GetComponent<eng::Text>()->text() : "<none>";
    }
    static bool Shown(SeaReportUI* r, const std::string& part) {
        eng::GameObject* g = Row(r, part);
        return g && g->activeSelf();
    }
};

TEST_F(SeaReportTest, NineSailorsTakeTwoPagesAndTheFlagsAreCleared) {
    Crew(9);
    SeaReportUI* r = Open();
    ASSERT_TRUE(r);
    for (const SailorPtr& s : User().sailorBag) EXPECT_FALSE(s->isLevelUp);
    // Each row takes four texts, so the name in row n is Text_(4n-3): the eighth sailor, index 7,
    // has Text_29.
    EXPECT_EQ(RowText(r, "Text_29"), Tx(User().sailorBag[7]->sailorConf.name));
    EXPECT_EQ(RowText(r, "Text_30"), Tx("Tid_218"));
    EXPECT_TRUE(r->btnNext->activeSelf());
    EXPECT_EQ(r->btn->FindDeep("oneTxt")->GetComponent<eng::Text>()->text(), Tx("Tid_615"));
    ASSERT_TRUE(h->Tap(r->btnNext->path()));
    // Only the ninth sailor is left for page two, so row one is filled and the rows below it must
    // be hidden again.
    EXPECT_TRUE(Shown(r, "Text_1"));
    for (const char* part : {"Text_5", "Text_8", "Image_2", "Text_29", "Image_8"}) EXPECT_FALSE(Shown(r, part)) << part;
    EXPECT_FALSE(r->btnNext->activeSelf());

    // The flags are gone: the next arrival reports nobody and goes straight on.
    UIManager::PopSpecifiedUI(r->gameObject());
    h->Step(1);
    SeaReportUI::Open();
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("seaReport"));
}

TEST_F(SeaReportTest, EightFitOnePageAndTheCapMarkFollowsTheStar) {
    Crew(8);
    // Level 20 at two stars gets the cap mark in row one; level 60 at six stars gets none in row
    // two, as no level lies above it.
    User().sailorBag[0]->lv = 20;
    User().sailorBag[0]->star = 2;
    User().sailorBag[1]->lv = 60;
    User().sailorBag[1]->star = 6;
    SeaReportUI* r = Open();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->btnNext->activeSelf());
    EXPECT_EQ(RowText(r, "Text_3"), "20");
    EXPECT_TRUE(Shown(r, "Text_4"));
    EXPECT_EQ(RowText(r, "Text_4"), Tx("Tid_212"));
    EXPECT_TRUE(Shown(r, "Image_1"));
    EXPECT_FALSE(Shown(r, "Text_8")) << "level 60 is the top";
    EXPECT_FALSE(Shown(r, "Image_2"));

    ASSERT_TRUE(h->Tap(r->btn->path()));
    EXPECT_EQ(PortSceneInitData::portLocationType, PortBuildId::main);
    // Leaving loads a scene over many frames, so the wait ends only when the port's manager exists
    // and the report is gone.
    ASSERT_TRUE(h->StepUntil([] { return static_cast<bool>(Grid::portSceneManager) && !UIManager::GetSpecifiedUI("seaReport"); }, 1200));
}

TEST(PageList2Bad, APageSizeBelowOneIsEmptyWithAnError) {
    eng::LogCapture log;
    PageList2<int> bad(std::vector<int>(3, 1), 0, 0);
    // Three items go in, yet the list counts none and At gives null.
    EXPECT_EQ(bad.TotalCount, 0);
    EXPECT_EQ(bad.At(0), nullptr);
    EXPECT_NE(log.text().find("PageList2"), std::string::npos);
}
