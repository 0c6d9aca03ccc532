// Widgets: toggle groups, input fields, layout groups, text sizes, the draw list, bad prefabs.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/res/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using eng::testing::Harness;

namespace {

// Paths start below the root and leave out its own name, unlike the harness paths, which begin
// with "TabsCanvas(Clone)" and the like. A missing node records a failure and gives null; a node
// that lacks the component gives null without any message. The callers use the result directly, so
// a path here has to match the prefab.
template <class T> T* Get(GameObject* root, const std::string& path) {
    GameObject* go = root->FindChild(path);
    EXPECT_TRUE(go) << path;
    return go ? go->GetComponent<T>() : nullptr;
}

class UIWidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform::SetRootSize({640, 1136});  // other suites may leave another screen behind
        harness = std::make_unique<Harness>();
    }
    // The reverse of SetUp: the harness goes first, while whatever the base fixture set up is
    // still there.
    void TearDown() override {
        harness.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<Harness> harness;
};

// ---- toggles ----------------------------------------------------------------

TEST_F(UIWidgetTest, ToggleGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    struct Case {
        bool allowSwitchOff;
        std::vector<std::string> taps;
        std::string on;  // names of the toggles on afterwards
    };
    // Each case lists the taps in order. {"B", "B"} shows the rule: with switching off forbidden
    // the second tap leaves B on, with it allowed the same tap leaves nothing on.
    const Case cases[] = {
        {false, {}, "A"},  // the group switches its first toggle on when it starts with none
        {false, {"B"}, "B"},
        {false, {"B", "C"}, "C"},
        {false, {"B", "B"}, "B"},  // tapping the one that is on leaves it on
        {true, {"B", "B"}, ""},
        {true, {"C", "A"}, "A"},
    };
    for (const Case& c : cases) {
        GameObject* ui = Resources::Instantiate("ui/Tabs");
        auto* group = Get<ToggleGroup>(ui, "Tabs");
        // Set before the first frame, so the group makes its start-up choice under the rule of
        // this case.
        group->allowSwitchOff = c.allowSwitchOff;
        harness->Step(1);
        for (auto& t : c.taps) ASSERT_TRUE(harness->Tap("TabsCanvas(Clone)/Tabs/" + t));
        std::string on;
        // Joining the names shows too many as well as too few: two toggles on at once would read
        // "AB" and fail against any single name.
        for (const char* n : {"A", "B", "C"})
            if (Get<Toggle>(ui, std::string("Tabs/") + n)->isOn()) on += n;
        std::string what = std::string(c.allowSwitchOff ? "switch-off" : "no switch-off") + " after " +
                           std::to_string(c.taps.size()) + " taps";
        EXPECT_EQ(on, c.on) << what;
        EXPECT_EQ(group->AnyTogglesOn(), !c.on.empty()) << what;
        // Every case builds the same prefab under the same harness path, so the old copy has to be
        // gone before the next one is tapped.
        Object::DestroyImmediate(ui);
    }
}

TEST_F(UIWidgetTest, ToggleCallbacksAndCheckMarks) {
    GameObject* ui = Resources::Instantiate("ui/Tabs");
    // The group switches A on during this frame. The listeners are added afterwards, so that
    // start-up change is not among the recorded calls.
    harness->Step(1);
    std::vector<std::string> calls;
    for (const char* n : {"A", "B", "C"})
        Get<Toggle>(ui, std::string("Tabs/") + n)->onValueChanged.Add([&calls, n](bool on) {
            calls.push_back(std::string(n) + (on ? "+" : "-"));
        });
    // Only C is set from code; the group switches A off in answer. The expected order is the one
    // going off first, then the one coming on, and B, which did not change, stays silent.
    Get<Toggle>(ui, "Tabs/C")->SetIsOn(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A-", "C+"}));
    // The check marks are read through their renderer colour, so the canvases are brought up to
    // date first.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Get<Image>(ui, "Tabs/A/Check")->rendererColor().a, 0);
    EXPECT_EQ(Get<Image>(ui, "Tabs/C/Check")->rendererColor().a, 1);
}

// ---- input fields -----------------------------------------------------------

TEST_F(UIWidgetTest, InputFieldKeepsItsRulesInCodePoints) {
    using CT = InputField::ContentType;
    // `text` is the stored value and `shown` is what is drawn; they differ only for the password.
    // A limit of 0 means no limit.
    struct Case {
        CT type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    // Limits count code points, not bytes: "ab航海cd" at 5 keeps a, b, 航, 海 and c, which is 9 bytes.
    // Refused characters use up none of the limit: "-1a2-3" at 4 drops the "a" and the second
    // minus and still has room for the 3. A name gets capitals at word starts, small letters after
    // them and single spaces between.
    const Case cases[] = {
        {CT::Standard, 5, "航海贸易大亨之路", "航海贸易大", "航海贸易大"},
        {CT::Standard, 5, "ab航海cd", "ab航海c", "ab航海c"},
        {CT::Standard, 0, "长长的船名也可以", "长长的船名也可以", "长长的船名也可以"},
        {CT::IntegerNumber, 4, "-1a2-3", "-123", "-123"},
        {CT::DecimalNumber, 0, "3.1.4", "3.14", "3.14"},
        {CT::Alphanumeric, 0, "ab中1_", "ab1", "ab1"},
        {CT::Name, 0, "zhang  SAN", "Zhang San", "Zhang San"},
        {CT::Name, 2, "张三丰", "张三", "张三"},
        {CT::Password, 4, "秘密abc", "秘密ab", "****"},
    };
    for (const Case& c : cases) {
        GameObject* ui = Resources::Instantiate("ui/Form");
        auto* field = Get<InputField>(ui, "Name");
        // The type and limit go in before typing, as the rules apply to the characters as they
        // arrive.
        field->contentType = c.type;
        field->characterLimit = c.limit;
        std::string error;
        ASSERT_TRUE(harness->Type("FormCanvas(Clone)/Name", c.typed, &error)) << error;
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(*field->VisibleText(), c.shown) << c.typed;
        EXPECT_EQ(Get<Text>(ui, "Name/Text")->text(), c.shown) << c.typed;
        // Setting the text from code keeps the same rules.
        field->SetText("");
        // The field was emptied just above, so the check cannot pass on text left over from the
        // typing.
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        Object::DestroyImmediate(ui);
    }
}

TEST_F(UIWidgetTest, InputFieldEndsItsEditOnNewlineOrWhenSomethingElseIsPressed) {
    GameObject* ui = Resources::Instantiate("ui/Form");
    auto* field = Get<InputField>(ui, "Name");
    auto* placeholder = Get<Text>(ui, "Name/Placeholder");
    std::vector<std::string> changes, ends;
    // Both listeners write into locals of this test by reference, so the counts below cover all
    // that happens to the field from here on.
    field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });
    EXPECT_TRUE(placeholder->enabled());

    ASSERT_TRUE(harness->Type("FormCanvas(Clone)/Name", "福船"));
    // One change is reported per character typed, with the whole text so far, not one per byte or
    // one per call.
    EXPECT_EQ(changes, (std::vector<std::string>{"福", "福船"}));
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(placeholder->enabled());
    // Typing again goes on from the existing text. The newline ends the edit and is not stored, so
    // the end event carries three characters.
    ASSERT_TRUE(harness->Type("FormCanvas(Clone)/Name", "号\n"));
    EXPECT_EQ(ends, std::vector<std::string>{"福船号"});
    EXPECT_FALSE(field->isFocused());

    ASSERT_TRUE(harness->Tap("FormCanvas(Clone)/Name"));
    EXPECT_TRUE(field->isFocused()) << "a tap selects the field";
    // Pressing another object takes the focus away and ends the edit. The end event comes although
    // nothing was typed since the tap, which makes it the second one.
    ASSERT_TRUE(harness->Tap("FormCanvas(Clone)/Elsewhere"));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);

    field->interactable = false;
    EXPECT_FALSE(harness->Type("FormCanvas(Clone)/Name", "x")) << "a locked field takes no typing";
    EXPECT_EQ(field->text(), "福船号");
}

// ---- layout -----------------------------------------------------------------

TEST_F(UIWidgetTest, LayoutGroupsPlaceTheirChildren) {
    GameObject* ui = Resources::Instantiate("ui/Layouts");
    Canvas::ForceUpdateCanvases();
    struct Case {
        const char* path;
        float left, top, width, height;  // from the parent's upper-left corner, y down
    };
    // Row lefts add up as 10, 10 + 50 + 4 = 64 and 64 + 30 + 4 = 98. Its tops centre each child in
    // the 90 left inside the padding: A is at 5 + (90 - 20) / 2 = 40. The body starts at 10 + 24 +
    // 5 = 39. Grid columns are 40 + 5 apart, so 35, 80 and 125, and the second row is 30 + 5 down;
    // G3 wraps to the first column.
    const Case cases[] = {
        // Row: 300x100, padding 10/10/5/5, spacing 4, middle-left, sizes kept.
        {"Row/A", 10, 40, 50, 20},
        {"Row/B", 64, 30, 30, 40},
        {"Row/C", 98, 45, 20, 10},
        // Column: 200 wide, widths stretched, heights preferred (the body wraps to two lines).
        {"Column/Title", 0, 10, 200, 24},
        {"Column/Body", 0, 39, 200, 48},
        // Grid: 40x30 cells, spacing 5, three columns, centred along the top.
        {"Grid/G0", 35, 0, 40, 30},
        {"Grid/G2", 125, 0, 40, 30},
        {"Grid/G3", 35, 35, 40, 30},
        {"Grid/G4", 80, 35, 40, 30},
    };
    for (const Case& c : cases) {
        RectTransform* rt = ui->FindChild(c.path)->rectTransform();
        // The cast is unchecked, so each path in the table must name a child whose parent is
        // itself a RectTransform.
        auto* parent = static_cast<RectTransform*>(rt->parent());
        Rect pr = parent->rect(), r = rt->rect();
        Vec3 lp = rt->localPosition();
        // A rect is measured from its own pivot, so the local position is added to reach the
        // parent's space, and the parent's edge is taken off. With centred pivots Row/A sits at x
        // = -115: -115 - 25 + 150 = 10. The top is subtracted the other way round because y runs
        // up there and down in the table.
        EXPECT_FLOAT_EQ(lp.x + r.xMin() - pr.xMin(), c.left) << c.path;
        EXPECT_FLOAT_EQ(pr.yMax() - (lp.y + r.yMax()), c.top) << c.path;
        EXPECT_FLOAT_EQ(r.width, c.width) << c.path;
        EXPECT_FLOAT_EQ(r.height, c.height) << c.path;
    }
    EXPECT_FLOAT_EQ(ui->FindChild("Column")->rectTransform()->rect().height, 87) << "10 + 24 + 5 + 48, by the fitter";

    // Layout is recomputed from the current state, so running it again changes nothing.
    Vec2 before = ui->FindChild("Grid/G4")->rectTransform()->anchoredPosition;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(ui->FindChild("Grid/G4")->rectTransform()->anchoredPosition, before);
}

// ---- text -------------------------------------------------------------------

TEST_F(UIWidgetTest, TextPreferredSizeFromHeadlessMetrics) {
    // The width is that of the longest line before wrapping, which is why "航海贸易" stays 80 wide in
    // a 50 box while its height doubles. Line spacing stretches only the step between lines: 24 +
    // 24 * 1.5 = 60. With rich text off the tags are measured too: 15 + 8 + 2 narrow characters
    // and 2 wide ones make 290. The unclosed tag adds 11 narrow ones to 40, giving 150. Empty text
    // has no height at all.
    struct Case {
        const char* text;
        bool rich;
        float wrapWidth;  // 0: no wrapping
        float lineSpacing;
        float width, height;
    };
    // Font size 20: wide characters 20, others 10, one line 24.
    const Case cases[] = {
        {"航海", true, 0, 1, 40, 24},
        {"ab", true, 0, 1, 20, 24},
        {"，Ａ", true, 0, 1, 40, 24},
        {"<color=#FF0000>航海</color>ab", true, 0, 1, 60, 24},
        {"<color=#FF0000>航海</color>ab", false, 0, 1, 290, 24},
        {"<color=red>航海", true, 0, 1, 150, 24},  // a tag never closed shows as written
        {"航海\n贸易之路", true, 0, 1, 80, 48},
        {"航海\n贸易之路", true, 0, 1.5f, 80, 60},
        {"航海贸易", true, 50, 1, 80, 48},
        {"sea trade", true, 50, 1, 90, 48},  // breaks at the space
        {"", true, 0, 1, 0, 0},
    };
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateUI("Label", canvas);
    auto* t = go->AddComponent<Text>();
    t->fontSize = 20;
    // One label serves all cases, so each pass sets every property the table varies and nothing
    // carries over from the case before.
    for (const Case& c : cases) {
        t->SetSupportRichText(c.rich);
        t->SetText(c.text);
        t->lineSpacing = c.lineSpacing;
        t->horizontalOverflow = c.wrapWidth > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        // Unwrapped cases get a box wider than any of the texts, so its width cannot shape the
        // result.
        go->rectTransform()->sizeDelta = {c.wrapWidth > 0 ? c.wrapWidth : 1000, 100};
        EXPECT_FLOAT_EQ(t->preferredWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(t->preferredHeight(), c.height) << c.text;
    }
}

TEST_F(UIWidgetTest, RichTextRunsAndTheTextPlayersRead) {
    // The inner colour holds only up to its own closing tag. The text splits into four runs:
    // plain, green, red and plain again.
    auto runs = RichText::Parse("获得<color=#3D9F24FF>金币<color=red>x10</color></color>！");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "获得");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "金币");
    EXPECT_FLOAT_EQ(runs[1].color.g, 0x9F / 255.0f);
    EXPECT_EQ(runs[2].text, "x10");
    EXPECT_EQ(runs[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[3].text, "！");
    // Only well-formed colour tags are taken out. A stray closing tag, a tag of another kind and
    // an unknown colour name all stay as written.
    EXPECT_EQ(RichText::Strip("</color>a<b>b</b><color=nocolour>c</color>"), "</color>a<b>b</b><color=nocolour>c</color>");

    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto* t = GameObject::CreateUI("Gold", canvas)->AddComponent<Text>();
    t->SetText("<color=#C9381FFF>失败</color>");
    // The visible text, the harness search and the dump all leave the tags out, so tests can look
    // for the words a player reads.
    EXPECT_EQ(*t->VisibleText(), "失败");
    EXPECT_TRUE(harness->HasVisibleText("失败"));
    EXPECT_EQ(t->DumpInfo(), "\"失败\"");
}

TEST_F(UIWidgetTest, InstalledMetricsReplaceTheHeadlessOnes) {
    struct Mono : FontMetrics {
        float Advance(char32_t, int) const override { return 7; }
        float LineHeight(int) const override { return 9; }
    };
    // The metrics are shared by all texts, so the null further down matters to later tests as
    // well: it brings the headless ones back.
    FontMetrics::Set(std::make_shared<Mono>());
    // A text needs no game object or canvas to be measured. Four characters at a fixed advance of
    // 7 give 28.
    Text t;
    t.SetText("航海ab");
    EXPECT_FLOAT_EQ(t.preferredWidth(), 28);
    FontMetrics::Set(nullptr);
    // The same text measures anew without being set again, so it follows the metrics in force. At
    // the default font size of 14 a wide character takes 14 and a narrow one 7, 42 in all.
    EXPECT_FLOAT_EQ(t.preferredWidth(), 14 * 2 + 7 * 2);
}

// ---- draw list --------------------------------------------------------------

std::vector<std::string> Paths(const DrawList& list) {
    std::vector<std::string> out;
    for (auto& c : list.commands) {
        // Keeps the last path segment. Without a slash rfind gives npos, and adding 1 wraps to 0,
        // so the whole path is kept.
        std::string p = c.path.substr(c.path.rfind('/') + 1);
        if (c.kind == DrawCommand::Kind::ClipPush) p = "push " + p;
        if (c.kind == DrawCommand::Kind::ClipPop) p = "pop " + p;
        out.push_back(p);
    }
    return out;
}

TEST_F(UIWidgetTest, TheDrawListGoesCanvasByCanvasInSortingOrder) {
    GameObject* ui = Resources::Instantiate("ui/Stack");
    const DrawList& list = Renderer::BuildDrawList();
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"Floor", "Button", "Label", "Overlay", "push Clip", "Wide", "pop Clip",
                                                     "Sheet"}));
    // The front sheet: 100 square in the middle of the 640 x 1136 screen, half transparent.
    const DrawCommand& sheet = list.commands.back();
    EXPECT_EQ(sheet.kind, DrawCommand::Kind::Image);
    // (640 - 100) / 2 = 270 and (1136 - 100) / 2 = 518. Corner 2 is the opposite one, 100 further
    // on both axes.
    EXPECT_EQ(sheet.corners[0], Vec2(270, 518));
    EXPECT_EQ(sheet.corners[2], Vec2(370, 618));
    EXPECT_FLOAT_EQ(sheet.color.a, 128 / 255.0f);
    // The fixed indexes follow the order checked above: 2 is the label and 4 is the push of the
    // clip.
    const DrawCommand& clip = list.commands[4];
    EXPECT_EQ(clip.rect, Rect(20, 518, 100, 100));
    const DrawCommand& label = list.commands[2];
    EXPECT_EQ(label.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(label.text, "确定");
    EXPECT_EQ(label.alignment, 4);
    ASSERT_EQ(label.runs.size(), 1u);

    // Raising the back canvas puts everything of it over the sheet; its group fades it.
    Get<Canvas>(ui, "Back")->sortingOrder = 3;
    ui->FindChild("Back")->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const DrawList& again = Renderer::BuildDrawList();
    EXPECT_EQ(Paths(again).front(), "Sheet");
    EXPECT_EQ(Paths(again).back(), "pop Clip");
    // The sheet is now at index 0, so the floor has moved to 1.
    EXPECT_FLOAT_EQ(again.commands[1].color.a, 0.5f) << "the floor at half alpha";

    // A mask clips like a rect mask; with its graphic hidden it still draws nothing of its own.
    GameObject* clipNode = ui->FindChild("Back/Clip");
    clipNode->AddComponent<Image>();
    clipNode->AddComponent<Mask>()->showMaskGraphic = false;
    // Removed at once, so that the mask alone does the clipping when the next list is built.
    Object::DestroyImmediate(clipNode->GetComponent<RectMask2D>());
    auto masked = Paths(Renderer::BuildDrawList());
    EXPECT_EQ(std::vector<std::string>(masked.end() - 3, masked.end()),
              (std::vector<std::string>{"push Clip", "Wide", "pop Clip"}));
    // A graphic drawn by the node itself would be listed as plain "Clip", without the push or pop
    // in front.
    EXPECT_EQ(std::count(masked.begin(), masked.end(), "Clip"), 0);
    // The point below is the middle of the clip rect, 20 + 50 and 518 + 50. With the child
    // switched off, the ray is left to the mask's own graphic.
    clipNode->FindChild("Wide")->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast(Vec2(70, 568)).gameObject->name, "Clip") << "the hidden mask graphic takes the ray";

    // A wider screen: the root canvases follow it, the sheet stays in the middle.
    RectTransform::SetRootSize({960, 1136});
    const DrawList& wide = Renderer::BuildDrawList();
    // (960 - 100) / 2 = 430. The sheet is still first in the list, as the back canvas keeps its
    // raised order.
    EXPECT_EQ(wide.commands.front().corners[0], Vec2(430, 518));
    EXPECT_FLOAT_EQ(ui->FindChild("Front")->rectTransform()->rect().width, 960);
    // The root size outlives the test, so it is put back.
    RectTransform::SetRootSize({640, 1136});
}

TEST_F(UIWidgetTest, ButtonTransitionsTintTheTargetWithoutTouchingItsColour) {
    GameObject* ui = Resources::Instantiate("ui/Stack");
    ui->FindChild("Back/Overlay")->SetActive(false);
    ui->FindChild("Front")->SetActive(false);
    auto* button = Get<Button>(ui, "Back/Button");
    auto* image = Get<Image>(ui, "Back/Button");
    button->interactable = false;
    Canvas::ForceUpdateCanvases();
    // The tint goes to the renderer colour only; the image's own colour keeps its value.
    EXPECT_EQ(image->rendererColor(), button->colors.disabledColor);
    EXPECT_EQ(image->color, Color::white());
    button->interactable = true;
    button->transition = Selectable::Transition::SpriteSwap;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->rendererColor(), Color::white()) << "leaving the tint puts the colour back";
    // A swap with no disabled sprite still looks off while off, and live again after.
    button->interactable = false;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->rendererColor(), button->colors.disabledColor);
    button->interactable = true;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->rendererColor(), Color::white());
    // With a disabled sprite to show, the swap goes through the override sprite and the tint stays
    // white. Without one, as just before, the disabled colour stands in.
    button->spriteState.disabledSprite = std::make_shared<Sprite>();
    button->interactable = false;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->rendererColor(), Color::white()) << "a disabled sprite is look enough";
    EXPECT_EQ(image->overrideSprite, button->spriteState.disabledSprite);
    button->interactable = true;
    // Cleared before the button is copied, so the copy is judged on its tint alone.
    button->spriteState.disabledSprite = nullptr;

    // A copy of the live button tints its own image.
    button->transition = Selectable::Transition::ColorTint;
    // The copy's target graphic has to be its own image. Were it still the original's, disabling
    // the copy would grey the live button, and the last check would fail.
    GameObject* copy = GameObject::Instantiate(ui->FindChild("Back/Button"), ui->FindChild("Back")->transform());
    copy->GetComponent<Button>()->interactable = false;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(copy->GetComponent<Image>()->rendererColor(), button->colors.disabledColor);
    EXPECT_EQ(image->rendererColor(), button->colors.normalColor);
}

// ---- bad input --------------------------------------------------------------

TEST_F(UIWidgetTest, BadWidgetPropertiesAndLinksAreReportedWithTheirPrefabNode) {
    // The capture has to exist before the prefab is built, as the problems are logged while it is
    // read.
    LogCapture log;
    GameObject* ui = Resources::Instantiate("ui/Broken");
    ASSERT_TRUE(ui);
    // A line gives the prefab, the node path, the component and the property. The node path uses
    // the prefab's root name, without the "(Clone)" of the live object.
    for (const char* line : {"ui/Broken: node BrokenCanvas/Title [Text]: property \"fontSize\": expected an integer",
                             "ui/Broken: node BrokenCanvas/Title [Text]: property \"colour\": unknown property",
                             "ui/Broken: node BrokenCanvas/List [ScrollRect]: property \"content\": no object at \"Nope\"",
                             "ui/Broken: node BrokenCanvas/Volume [Slider]: property \"handleRect\": no object at "
                             "\"Handle Area/Missing\""})
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.text();

    // Each widget keeps working without what it could not read.
    EXPECT_EQ(Get<Text>(ui, "Title")->text(), "标题");
    // The unreadable size leaves the default of 14 in place, while the good text on the same
    // component is still taken.
    EXPECT_EQ(Get<Text>(ui, "Title")->fontSize, 14);
    // The list has no content to move, so the drag must leave its position at zero.
    harness->Drag("BrokenCanvas(Clone)/List", {0, 100});
    EXPECT_EQ(Get<ScrollRect>(ui, "List")->normalizedPosition(), Vec2(0, 0));
    // This drag runs with the handle missing and its result is not checked; the value set from
    // code afterwards shows that the slider still works.
    harness->Drag("BrokenCanvas(Clone)/Volume", {50, 0});
    auto* slider = Get<Slider>(ui, "Volume");
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(PrefabReader::Validate("ui/Broken").size() >= 2u) << "the checker reports the property errors too";
}

}  // namespace
