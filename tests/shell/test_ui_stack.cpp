// The panel stack: drawing orders, pops from the middle, dead entries, destroy callbacks, the
// descendants bag and the close buttons.
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ButtonScale.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "tests/shell/ShellFixture.h"

namespace {
// Reads the canvas without a null check, so it takes only panels that have one; "NoCanvasPanel",
// used further down, would crash here.
int OrderOf(eng::GameObject* panel) { return panel->GetComponent<eng::Canvas>()->sortingOrder; }

// A singleton tied to a panel's life: the last test hands its DestroyInstance to PushUI as the
// callback, so closing the panel drops the instance.
class BagPanel : public SingletonBase<BagPanel> {
public:
    int opened = 0;
    // Set by the test after the push, so the close button can later be reached through the
    // instance alone.
    eng::Ref<eng::GameObject> panel;
};
}  // namespace

using UIStackTest = ShellTest;

TEST_F(UIStackTest, DrawingOrdersOfListedAndUnlistedPanels) {
    UIManager::Init();
    eng::GameObject* a = UIManager::PushUI("A");
    eng::GameObject* b = UIManager::PushUI("B");
    eng::GameObject* c = UIManager::PushUI("C");
    eng::GameObject* judge = UIManager::PushUI("JudgeUI");
    EXPECT_EQ(OrderOf(a), 1);
    EXPECT_EQ(OrderOf(b), 2);
    EXPECT_EQ(OrderOf(c), 3) << "the third unlisted panel draws at the stack depth";
    EXPECT_EQ(OrderOf(judge), 10045) << "over unlisted panels, by its place in the list";
    EXPECT_EQ(judge->name, "JudgeUI(Clone)");
    // The market remark box is listed only at sea.
    eng::GameObject* market = UIManager::PushUI("marketNPC3");
    // "JudgeUI" draws by its place in the list but still takes a stack slot, so the fifth push
    // gets order 5, not 4.
    EXPECT_EQ(OrderOf(market), 5) << "in \"Port\" it counts as unlisted";
    EXPECT_EQ(UIManager::StackNames(), (std::vector<std::string>{"A", "B", "C", "JudgeUI", "marketNPC3"}));
}

TEST_F(UIStackTest, MarketRemarkBoxIsListedAtSea) {
    // The scene is changed before anything is pushed; the same name pushed without this change got
    // the plain stack depth in the test above.
    Change("Main");
    UIManager::Init();
    EXPECT_EQ(OrderOf(UIManager::PushUI("marketNPC3")), 10032);
}

TEST_F(UIStackTest, PopFromTheMiddleKeepsOrderAndResortsAndRunsItsCallback) {
    UIManager::Init();
    std::vector<std::string> ran;
    UIManager::PushUI("A", [&] { ran.push_back("A"); });
    UIManager::PushUI("B", [&] { ran.push_back("B"); });
    eng::GameObject* c = UIManager::PushUI("C", [&] { ran.push_back("C"); });
    // "C" lies above "B", so it has to come off and go back on. Its own callback must not run on
    // the way, which the one-element `ran` list checks.
    UIManager::PopSpecifiedUI("B");
    EXPECT_EQ(ran, std::vector<std::string>{"B"});
    EXPECT_EQ(UIManager::StackNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(OrderOf(c), 2) << "put back with its order recomputed";
    // The same pointer comes back, so "C" was moved and not built anew.
    EXPECT_EQ(UIManager::GetSpecifiedUI("C"), c);
    EXPECT_EQ(UIManager::GetSpecifiedUI("Nope"), nullptr);
    EXPECT_EQ(UIManager::Count(), 2);
}

TEST_F(UIStackTest, DeadEntryPopsWithoutCallbackAndMatchesNoName) {
    UIManager::Init();
    int calls = 0;
    eng::GameObject* a = UIManager::PushUI("A", [&] { ++calls; });
    eng::Object::Destroy(a);
    // The frame lets the destroy go through, so the stack now holds an entry whose object is gone.
    // `a` must not be used after this.
    h->Step(1);
    UIManager::PopSpecifiedUI("A");
    EXPECT_EQ(UIManager::Count(), 1) << "a dead entry matches no name";
    // Null is the result for a dead entry, not a sign of an empty stack: the entry is still
    // removed and the count goes from 1 to 0. Its callback is dropped without running.
    EXPECT_EQ(UIManager::PopUI(), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(UIManager::Count(), 0);
}

TEST_F(UIStackTest, WrongNamesAndMissingResourcesChangeNothing) {
    UIManager::Init();
    UIManager::PushUI("A");
    UIManager::PushUI("B");
    UIManager::PopSpecifiedUIAndUpper("Nope");
    EXPECT_EQ(UIManager::Count(), 2) << "an unknown name must not close every panel";
    eng::LogCapture cap;
    bool called = false;
    EXPECT_EQ(UIManager::PushUI("Missing/Panel", [&] { called = true; }), nullptr);
    EXPECT_TRUE(cap.Contains("Prefabs/UI/Missing/Panel"));
    EXPECT_EQ(UIManager::Count(), 2);
    // Besides emptying the stack, this gives a callback wrongly kept for the missing panel its
    // chance to run.
    UIManager::Clear();
    EXPECT_FALSE(called) << "no callback was stored for the missing panel";
    eng::GameObject* bare = UIManager::PushUI("NoCanvasPanel");
    // A panel without a canvas is reported but still pushed, which is why it shows up in the last
    // check of this test.
    EXPECT_NE(bare, nullptr);
    EXPECT_TRUE(cap.Contains("has no canvas"));
    UIManager::PushUI("A");
    UIManager::PushUI("B");
    // Takes "A" and the "B" above it. "NoCanvasPanel" lies below "A" and stays.
    UIManager::PopSpecifiedUIAndUpper("A");
    EXPECT_EQ(UIManager::StackNames(), std::vector<std::string>{"NoCanvasPanel"});
}

TEST_F(UIStackTest, BagTakesTheFirstOfANameAndPressEffectsFollowTheTransition) {
    UIManager::Init();
    eng::GameObject* panel = UIManager::PushUI("Bag");
    // The bag keeps one object per name. Both "Group/Text" and "Text" are called "Text", and the
    // walk goes down into "Group" before it reaches the second one.
    DecendantsBag bag = UIHelper::BuildDecendantsBag(panel, nullptr, true);
    eng::GameObject* first = panel->FindChild("Group/Text");
    eng::GameObject* second = panel->FindChild("Text");
    EXPECT_EQ(UIHelper::Get(bag, "Text"), first) << "depth-first, parent before children";
    EXPECT_NE(first->GetComponent<ButtonScale>(), nullptr);
    EXPECT_EQ(second->GetComponent<ButtonScale>(), nullptr) << "a later namesake gets no press effect";
    EXPECT_EQ(panel->FindChild("Plain")->GetComponent<ButtonScale>(), nullptr);
    auto* tinted = panel->FindChild("Tinted")->GetComponent<eng::Button>();
    EXPECT_EQ(tinted->transition, eng::Selectable::Transition::SpriteSwap);
    EXPECT_NE(tinted->gameObject()->GetComponent<ButtonScale>(), nullptr);
    // Text ids are replaced, but only in the bag's objects.
    EXPECT_EQ(first->GetComponent<eng::Text>()->text(), "背包");
    // The second "Text" lost its name to the first and is not in the bag, so it still shows the
    // raw text id.
    EXPECT_EQ(second->GetComponent<eng::Text>()->text(), "Tid_bag");
}

TEST_F(UIStackTest, CloseButtonsCloseTheirOwnPanelAndNoReleasesOnePauseLevel) {
    UIManager::Init();
    eng::GameObject* bag = UIManager::PushUI("Bag");
    eng::GameObject* later = UIManager::PushUI("A");  // unlisted, pushed later, drawn below nothing it covers
    (void)later;
    // "Bag" is not the top; its close button must close "Bag", not "A".
    UIManager::SetSortingOrder(bag);
    // Written after SetSortingOrder so that this value is the one in force at the tap. It lifts
    // "Bag" over "A" on screen while "A" stays above it in the stack.
    bag->GetComponent<eng::Canvas>()->sortingOrder = 20000;
    std::string err;
    ASSERT_TRUE(h->Tap("UI/Bag(Clone)/Close", &err)) << err;
    EXPECT_EQ(UIManager::StackNames(), std::vector<std::string>{"A"});

    eng::GameObject* again = UIManager::PushUI("Bag");
    again->GetComponent<eng::Canvas>()->sortingOrder = 20000;
    // The next check means something only if no pause level is held before the tap.
    ASSERT_EQ(TimePause::GetCount(), 0);
    ASSERT_TRUE(h->Tap("UI/Bag(Clone)/No", &err)) << err;
    EXPECT_EQ(TimePause::GetCount(), 0) << "released at zero stays zero";
    EXPECT_EQ(UIManager::StackNames(), std::vector<std::string>{"A"});
    UIManager::PushUI("Bag")->GetComponent<eng::Canvas>()->sortingOrder = 20000;
    // Two levels are held and the button gives back one, so 1 is left. A button that cleared the
    // whole count would leave 0.
    TimePause::Add();
    TimePause::Add();
    ASSERT_TRUE(h->Tap("UI/Bag(Clone)/No", &err)) << err;
    EXPECT_EQ(TimePause::GetCount(), 1);
}

TEST_F(UIStackTest, SingletonResetInsideItsOwnButtonHandler) {
    UIManager::Init();
    auto inst = BagPanel::GetInstance();
    inst->panel = UIManager::PushUI("Bag", &BagPanel::DestroyInstance);
    // Lets go of the test's own handle, so that it cannot keep the instance alive through the tap.
    inst.reset();
    auto* close = BagPanel::GetInstance()->panel->FindChild("Close")->GetComponent<eng::Button>();
    close->onClick.Add([] {
        // Runs after the close button's own listener has reset the instance.
        auto self = BagPanel::GetInstance();
        // Touching the instance inside the handler shows that it can be fetched again while the
        // same click is still being handled.
        self->opened++;
    });
    std::string err;
    ASSERT_TRUE(h->Tap("UI/Bag(Clone)/Close", &err)) << err;
    EXPECT_EQ(UIManager::Count(), 0);
}
