// The event system: what the ray hits, taps through the harness, drags against clicks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/res/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using eng::testing::Harness;

namespace {

// UI world point (origin at the screen centre) to a screen point.
Vec2 Screen(Vec2 ui) { return ui + RectTransform::rootSize() * 0.5f; }

// Gives a miss a name of its own, so that hits and misses can share one expected column in the
// case table.
std::string TopName(Vec2 ui) {
    RaycastResult r = EventSystem::Raycast(Screen(ui));
    return r.isValid() ? r.gameObject->name : std::string("(nothing)");
}

// The path runs from root with '/' between the names. A path that is not found records a failure
// and yields nullptr; most callers use the result at once, so paths have to match the instantiated
// UI.
template <class T> T* Get(GameObject* root, const char* path) {
    GameObject* go = root->FindChild(path);
    EXPECT_TRUE(go) << path;
    return go ? go->GetComponent<T>() : nullptr;
}

// The virtual screen every case here is written for; other suites may leave another one behind.
class UIEventsTest : public EngineTest {
protected:
    // The root size is static, and Screen() derives its offset from it: with 640 by 1136 the UI
    // point {0, 0} becomes the screen point {320, 568}.
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform::SetRootSize({640, 1136});
    }
};

TEST_F(UIEventsTest, TheRayHitsTheTopmostTargetBySortingOrderThenDrawOrder) {
    struct Case {
        const char* what;
        std::function<void(GameObject* ui)> setup;
        Vec2 at;  // UI world
        const char* top;
    };
    // Untouched, the stack at the centre reads from the top Sheet, Overlay, Label, Button, Floor,
    // with Sheet in the canvas Front and the rest under Back. Each setup changes one thing about
    // that order. The two mask cases aim at the same child: at x -250 it is hit, at -180 its mask
    // cuts it off and the ray goes on to Floor.
    const Case cases[] = {
        {"a later sibling covers an earlier one", [](GameObject* ui) { ui->FindChild("Front")->SetActive(false); },
         {0, 0}, "Overlay"},
        {"the canvas of the higher order is on top", [](GameObject*) {}, {0, 0}, "Sheet"},
        {"the sorting order beats the hierarchy order",
         [](GameObject* ui) { Get<Canvas>(ui, "Back")->sortingOrder = 2; }, {0, 0}, "Overlay"},
        {"equal orders: the later canvas is on top",
         [](GameObject* ui) { Get<Canvas>(ui, "Front")->sortingOrder = 0; }, {0, 0}, "Sheet"},
        {"an earlier canvas of equal order is below",
         [](GameObject* ui) {
             // With the orders tied at 0 the hierarchy decides, so moving Front to the first place
             // puts it below Back.
             Get<Canvas>(ui, "Front")->sortingOrder = 0;
             ui->FindChild("Front")->SetSiblingIndex(0);
         },
         {0, 0}, "Overlay"},
        {"a nested canvas with override sorting rises above both canvases",
         [](GameObject* ui) {
             // Order 5 lifts the button and its children above Sheet as well. The answer is Label
             // because a child draws after its parent and so lies over it.
             auto* c = ui->FindChild("Back/Button")->AddComponent<Canvas>();
             c->overrideSorting = true;
             c->sortingOrder = 5;
         },
         {0, 0}, "Label"},
        {"a nested canvas without override keeps its place",
         [](GameObject* ui) {
             // With Front out of the way the answer depends on the order inside Back alone. The 5
             // set below must then have no effect, as overrideSorting stays off.
             ui->FindChild("Front")->SetActive(false);
             ui->FindChild("Back/Button")->AddComponent<Canvas>()->sortingOrder = 5;
         },
         {0, 0}, "Overlay"},
        {"a group that blocks rays stops them",
         [](GameObject* ui) { ui->FindChild("Front")->SetActive(false); }, {60, 0}, "Overlay"},
        {"a group that does not block lets the ray through",
         [](GameObject* ui) {
             ui->FindChild("Front")->SetActive(false);
             Get<CanvasGroup>(ui, "Back/Overlay")->blocksRaycasts = false;
         },
         {60, 0}, "Label"},
        {"a non-interactable group still stops the ray",
         [](GameObject* ui) {
             // Not being interactable governs clicks, not rays: the group still shields what is
             // beneath it.
             ui->FindChild("Front")->SetActive(false);
             Get<CanvasGroup>(ui, "Back/Overlay")->interactable = false;
         },
         {60, 0}, "Overlay"},
        {"a graphic that is no raycast target lets it through",
         [](GameObject* ui) {
             ui->FindChild("Front")->SetActive(false);
             Get<Image>(ui, "Back/Overlay")->raycastTarget = false;
         },
         {60, 0}, "Label"},
        {"inside its mask a child is hit", [](GameObject*) {}, {-250, 0}, "Wide"},
        {"outside its mask a child is not hit", [](GameObject*) {}, {-180, 0}, "Floor"},
        {"a switched-off canvas shows and takes nothing",
         [](GameObject* ui) { Get<Canvas>(ui, "Front")->SetEnabled(false); }, {0, 0}, "Overlay"},
        {"nothing outside every target", [](GameObject*) {}, {0, 500}, "(nothing)"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, because the setups switch objects off and change orders.
        GameObject* ui = Resources::Instantiate("ui/Stack");
        ASSERT_TRUE(ui);
        c.setup(ui);
        EXPECT_EQ(TopName(c.at), c.top) << c.what;
        // Destroyed at once and not at the end of a frame; no frame runs in this loop, and a
        // leftover copy would catch the next case's ray.
        Object::DestroyImmediate(ui);
    }
}

TEST_F(UIEventsTest, RaycastAllListsEveryHitTopFirst) {
    Resources::Instantiate("ui/Stack");
    std::vector<std::string> names;
    // Names are collected in the order returned, so the comparison checks the sorting as well as
    // the set of hits, across both canvases.
    for (auto& r : EventSystem::RaycastAll(Screen({0, 0}))) names.push_back(r.gameObject->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Sheet", "Overlay", "Label", "Button", "Floor"}));
}

class UITapTest : public UIEventsTest {
protected:
    void SetUp() override {
        UIEventsTest::SetUp();
        harness = std::make_unique<Harness>();
        ui = Resources::Instantiate("ui/Stack");
        // Removes the upper canvas, which leaves Overlay as the one thing between a tap and the
        // button.
        ui->FindChild("Front")->SetActive(false);
        Get<Button>(ui, "Back/Button")->onClick.Add([this] { ++clicks; });
    }
    void TearDown() override {
        // Released by hand so that it goes before the base fixture tears down. Left to the
        // destructor, it would outlive that step.
        harness.reset();
        UIEventsTest::TearDown();
    }
    std::unique_ptr<Harness> harness;
    GameObject* ui = nullptr;
    int clicks = 0;
};

TEST_F(UITapTest, ACoveredButtonCannotBeTappedUntilTheCoverLetsGo) {
    std::string error;
    // Tap reports success although the button hears nothing: its result says that the tap was
    // carried out, not who received it. The click counter is what decides.
    EXPECT_TRUE(harness->Tap("UI(Clone)/Back/Button", &error)) << error;
    EXPECT_EQ(clicks, 0) << "the overlay takes the tap";

    Get<CanvasGroup>(ui, "Back/Overlay")->blocksRaycasts = false;
    EXPECT_TRUE(harness->Tap("UI(Clone)/Back/Button", &error)) << error;
    EXPECT_EQ(clicks, 1);

    // The label takes the ray; the click goes up to the button.
    EXPECT_TRUE(harness->TapText("确定", &error)) << error;
    EXPECT_EQ(clicks, 2);

    Get<Button>(ui, "Back/Button")->interactable = false;
    harness->Tap("UI(Clone)/Back/Button");
    EXPECT_EQ(clicks, 2) << "a non-interactable button does not click";
}

TEST_F(UITapTest, ATapOnANonInteractableGroupDoesNotClick) {
    // Opens the way through the overlay, so that the group added next is the one thing that can
    // hold back the click.
    Get<CanvasGroup>(ui, "Back/Overlay")->blocksRaycasts = false;
    ui->FindChild("Back/Button")->AddComponent<CanvasGroup>()->interactable = false;
    harness->Tap("UI(Clone)/Back/Button");
    EXPECT_EQ(clicks, 0);
    // The button's own interactable flag was not touched; the disabled state comes from the group
    // on the same object.
    EXPECT_EQ(Get<Button>(ui, "Back/Button")->currentSelectionState(), Selectable::SelectionState::Disabled);
}

class UIDragTest : public UIEventsTest {
protected:
    void SetUp() override {
        UIEventsTest::SetUp();
        harness = std::make_unique<Harness>();
        ui = Resources::Instantiate("ui/List");
        // The index is captured by value, so each row reports its own number. The temporary path
        // string lives until the end of the whole statement, which keeps c_str() valid for the
        // lookup.
        for (int i = 0; i < 6; ++i)
            Get<Button>(ui, ("List/Content/Row" + std::to_string(i)).c_str())->onClick.Add([this, i] { rowClicks.push_back(i); });
        Get<Button>(ui, "Lone")->onClick.Add([this] { ++loneClicks; });
        list = Get<ScrollRect>(ui, "List");
        content = ui->FindChild("List/Content")->rectTransform();
    }
    void TearDown() override {
        harness.reset();
        UIEventsTest::TearDown();
    }
    // Worked out at the time of the call, so after a scroll it gives the place where a row is now,
    // not where it started.
    Vec2 PointOf(const char* path) {
        Vec2 p;
        EXPECT_TRUE(Harness::ScreenPointOf(ui->FindChild(path), p)) << path;
        return p;
    }
    std::unique_ptr<Harness> harness;
    GameObject* ui = nullptr;
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> rowClicks;
    int loneClicks = 0;
};

TEST_F(UIDragTest, ADragStartedOnAButtonScrollsTheListAndDoesNotClick) {
    // No frame has run since the UI was created, so the layout has to be forced before the fitted
    // height can be read.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(content->rect().height, 360) << "six rows of 60 sized by the fitter";
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1) << "starts at the top";

    // A plain tap first proves that the row listens; without it, the missing click after the drag
    // would show nothing.
    harness->TapAt(PointOf("List/Content/Row0"));
    EXPECT_EQ(rowClicks, std::vector<int>{0});

    std::vector<Vec2> seen;
    list->onValueChanged.Add([&](Vec2 v) { seen.push_back(v); });
    // Six moves of 20: the first one passes the threshold and starts the drag.
    harness->DragAt(PointOf("List/Content/Row0"), {0, 120});
    EXPECT_EQ(rowClicks, std::vector<int>{0}) << "the drag did not click the row";
    // The 120 arrive as six moves of 20. The first is spent on passing the threshold, and the
    // other five scroll the content by 100.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
    // The position runs from 1 at the top to 0 at the bottom over the 160 that can scroll, so 100
    // gives 0.375.
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1 - 100.0f / 160);
    // One event for each move that scrolled, none for the move that started the drag.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_FALSE(list->dragging());

    // Only 60 of the 160 are left, so this drag runs far past the end.
    harness->DragAt(PointOf("List/Content/Row3"), {0, 400});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 160) << "clamped at the bottom";
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0);
    EXPECT_TRUE(rowClicks == std::vector<int>{0});

    list->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80) << "half of the 160 that can scroll";
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.5f);

    // The wheel turned towards the player shows what is below.
    content->anchoredPosition.y = 0;
    // A queued event waits for the next frame, hence the Step before the check. One notch down
    // scrolls by 30.
    Input::QueuePointer({PointerEvent::Kind::Scroll, PointOf("List"), 0, {0, -1}});
    harness->Step(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 30);
}

TEST_F(UIDragTest, APressThatTravelsPastTheThresholdDoesNotClickEvenWithoutADragHandler) {
    harness->DragAt(PointOf("Lone"), {60, 0});
    EXPECT_EQ(loneClicks, 0);
    // The counter is still 0 from the long drag, so the 1 expected next comes from this press
    // alone. A travel of 5 stays within the threshold.
    harness->DragAt(PointOf("Lone"), {5, 0});
    EXPECT_EQ(loneClicks, 1) << "a small wobble is still a tap";
}

TEST_F(UIDragTest, TheSliderJumpsToAPressAndFollowsADrag) {
    auto* slider = Get<Slider>(ui, "Volume");
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    // Taken before anything moves, since the handle shifts with the value.
    Vec2 handle = PointOf("Volume/Handle Area/Handle");
    Vec2 centre = PointOf("Volume");
    EXPECT_FLOAT_EQ(handle.x, centre.x) << "the handle sits at 50 of 0..100";

    // The track is 400 wide: 100 to the right of the middle is 75.
    harness->DragAt(handle, {100, 0});
    // 400 units for 100 values make 4 units per value, so 100 to the right adds 25 to the 50. The
    // slider follows the pointer's place and not the sum of its moves, so unlike the list it loses
    // nothing to the threshold.
    EXPECT_FLOAT_EQ(slider->value(), 75);
    EXPECT_EQ(values.back(), 75);
    // The fill is stretched through its anchor, which holds the value as a share of the range: 75
    // of 100 is 0.75.
    EXPECT_FLOAT_EQ(ui->FindChild("Volume/Fill Area/Fill")->rectTransform()->anchorMax.x, 0.75f);

    // A press without any drag is enough: 100 left of the middle is 25, wherever the handle stood
    // before.
    harness->TapAt(centre + Vec2{-100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 25);
    harness->DragAt(centre, {-1000, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0) << "clamped at the end of the track";
    // Going through int cuts off a fraction, so 12.5 would come back as 12 and fail. The check
    // covers the values reported during the drags, not just the final ones.
    for (float v : values) EXPECT_EQ(v, static_cast<float>(static_cast<int>(v))) << "whole numbers only";
}

// Pointer events reach the nearest handler above the hit; enter and exit walk the hierarchy.
struct Recorder : Behaviour, IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler, IPointerUpHandler,
                  IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler {
    // Belongs to the test and has to be set before the first event, as Add writes through it
    // without a check.
    std::vector<std::string>* log = nullptr;
    void Add(const char* what) { log->push_back(gameObject()->name + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    // Any count above 1 is logged as "double", so a third quick click would read the same.
    void OnPointerClick(PointerEventData& e) override { Add(e.clickCount > 1 ? "double" : "click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    // Left out of the log, because the number of moves depends on how many steps a drag is cut
    // into. The handler is still needed for the object to count as draggable.
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    // pointerDrag is the object being dragged, while the name Add puts in front is that of the
    // object receiving the drop.
    void OnDrop(PointerEventData& e) override { Add(("drop " + e.pointerDrag->name).c_str()); }
};

TEST_F(UIEventsTest, EventsBubbleToTheNearestHandlerAndDropsReachTheTarget) {
    Harness h;
    GameObject* ui = Resources::Instantiate("ui/Stack");
    // With Front and Overlay hidden the label is the topmost hit at the centre. It has no
    // recorder, so events must climb to Button.
    ui->FindChild("Front")->SetActive(false);
    ui->FindChild("Back/Overlay")->SetActive(false);
    std::vector<std::string> log;
    ui->FindChild("Back/Button")->AddComponent<Recorder>()->log = &log;
    ui->FindChild("Back/Floor")->AddComponent<Recorder>()->log = &log;

    h.TapAt(Screen({0, 0}));
    // The label is hit; the floor is no ancestor of it, so it hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
    log.clear();
    // A second tap at the same point right after the first raises the click count. Entry 3 is the
    // click, after enter, down and up.
    h.TapAt(Screen({0, 0}));
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "Button:double");

    log.clear();
    // Four moves of 50 carry the pointer off the button and onto the floor.
    h.DragAt(Screen({0, 0}), {0, 200}, 4);
    // The release goes to the object that was pressed, even though the pointer is over Floor by
    // then. The drop reaches its target before the dragged object hears the end, and no click
    // follows a drag.
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:begin", "Button:exit", "Floor:enter",
                                             "Button:up", "Floor:drop Button", "Button:end", "Floor:exit"}));
}

}  // namespace
