// The layout check: each planted fault is found with its kind and paths, a clean panel passes, and
// the allow list keeps out only what it names, with a reason.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/res/Resources.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using eng::testing::LayoutAllowEntry;
using eng::testing::LayoutCheck;
using eng::testing::LayoutFinding;

namespace {

class LayoutCheckTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform::SetRootSize({640, 1136});
        LayoutCheck::SetAllowList({});
    }
    void TearDown() override {
        LayoutCheck::SetAllowList({});
        EngineTest::TearDown();
    }
    // The fixture with only the group `shown` switched on.
    GameObject* Show(const std::string& shown) {
        GameObject* ui = Resources::Instantiate("layout/Faults");
        EXPECT_TRUE(ui);
        if (!ui) return nullptr;
        for (const char* g : {"Clean", "Overflow", "Overlap", "Covered", "Disabled"}) ui->FindChild(g)->SetActive(shown == g);
        return ui;
    }
    static std::vector<std::string> Lines(const std::vector<LayoutFinding>& found) {
        std::vector<std::string> out;
        for (const auto& f : found) out.push_back(f.kind + " " + f.path + (f.other.empty() ? "" : " " + f.other));
        return out;
    }
};

TEST_F(LayoutCheckTest, EachPlantedFaultIsFoundByKindAndPathAndTheCleanPanelPasses) {
    struct Case {
        const char* group;
        std::vector<std::string> want;
    } cases[] = {
        // A faint veil over a text, a disabled button with the usual tint, a label on its own button, a
        // disabled sprite swap with no disabled sprite (it takes the tint): all fine.
        {"Clean", {}},
        {"Overflow", {"overflow Faults(Clone)/Overflow/Long"}},
        {"Overlap", {"overlap Faults(Clone)/Overlap/PortA Faults(Clone)/Overlap/PortB"}},
        {"Covered", {"covered Faults(Clone)/Covered/Version Faults(Clone)/Covered/Ship"}},
        {"Disabled", {"disabled-look Faults(Clone)/Disabled/Sail"}},
    };
    for (const Case& c : cases) {
        GameObject* ui = Show(c.group);
        ASSERT_TRUE(ui);
        EXPECT_EQ(Lines(LayoutCheck::Run()), c.want) << c.group;
        Object::DestroyImmediate(ui);
    }
}

TEST_F(LayoutCheckTest, FindingsNameBothRectsAndAnImageOnAHigherCanvasCoversToo) {
    GameObject* ui = Show("Covered");
    ASSERT_TRUE(ui);
    ui->FindChild("Covered/Ship")->SetActive(false);
    EXPECT_TRUE(LayoutCheck::Run().empty());
    // The title's drifting items: a canvas sorted above the text's draws over it.
    ASSERT_TRUE(Resources::Instantiate("layout/Above"));
    auto found = LayoutCheck::Run();
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : LayoutCheck::Format(found[0]));
    EXPECT_EQ(found[0].other, "Above(Clone)/Drift");
    // The text's lines about the screen's middle (320, 568) and the 80x80 image there.
    EXPECT_EQ(LayoutCheck::Format(found[0]),
              "covered Faults(Clone)/Covered/Version [272,556 96x24] Above(Clone)/Drift [280,528 80x80]");

    // A text beside its box is named with the box and where its lines went.
    Object::DestroyImmediate(ui);
    ui = Show("Overflow");
    found = LayoutCheck::RunUnfiltered();
    ASSERT_EQ(found.size(), 2u);  // and the white square still covers it
    EXPECT_EQ(LayoutCheck::Format(found[0]), "overflow Faults(Clone)/Overflow/Long [270,548 100x40] drawn [270,447 90x138]");
}

// A modal over the screen: what lies behind its backdrop is not read, so it is not checked; the
// modal's own texts are.
TEST_F(LayoutCheckTest, TextsBehindAModalBackdropAreLeftOutAndTheModalIsChecked) {
    ASSERT_TRUE(Show("Overlap"));
    ASSERT_EQ(LayoutCheck::Run().size(), 1u);
    GameObject* modal = Resources::Instantiate("layout/Modal");
    ASSERT_TRUE(modal);
    EXPECT_TRUE(LayoutCheck::Run().empty());
    modal->FindChild("Frame/Title")->GetComponent<Text>()->SetText("确认出航，风向东北，适合远行");
    auto found = LayoutCheck::Run();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind + " " + found[0].path, "overflow Modal(Clone)/Frame/Title");
}

TEST_F(LayoutCheckTest, TheAllowListKeepsOutWhatItNamesAndRefusesEntriesWithoutAReason) {
    std::vector<LayoutAllowEntry> entries;
    std::string error;
    ASSERT_TRUE(LayoutCheck::ParseAllowList("# overlaps made on purpose\n"
                                            "overlap */PortB */PortA -- the two labels share a mark\n"
                                            "\n"
                                            "overflow */Long -- scrolls on its own\n",
                                            entries, error))
        << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].reason, "the two labels share a mark");

    GameObject* ui = Show("Overlap");
    ASSERT_TRUE(ui);
    ASSERT_EQ(LayoutCheck::Run().size(), 1u);
    LayoutCheck::SetAllowList(entries);
    EXPECT_TRUE(LayoutCheck::Run().empty()) << "an overlap is allowed in either order";
    EXPECT_EQ(LayoutCheck::RunUnfiltered().size(), 1u);
    Object::DestroyImmediate(ui);
    ui = Show("Covered");
    EXPECT_EQ(LayoutCheck::Run().size(), 1u) << "nothing else is let through";

    struct Bad {
        const char* text;
        const char* why;
    } bad[] = {
        {"overlap */A */B\n", "line 1: no reason"},
        {"overlap */A */B -- \n", "line 1: no reason"},
        {"# c\ncrowded */A -- why\n", "line 2: unknown kind \"crowded\""},
        {"overlap */A -- why\n", "line 1: overlap needs the second path"},
        {"overflow */A */B -- why\n", "line 1: overflow takes one path"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(LayoutCheck::ParseAllowList(b.text, entries, error)) << b.text;
        EXPECT_EQ(error.rfind(b.why, 0), 0u) << b.text << " -> " << error;
    }
    EXPECT_TRUE(LayoutCheck::WildcardMatch("UI/*(Clone)/Title", "UI/WharfUI(Clone)/Title"));
    EXPECT_FALSE(LayoutCheck::WildcardMatch("UI/*(Clone)/Title", "UI/WharfUI(Clone)/Title/Shadow"));
}

}  // namespace
