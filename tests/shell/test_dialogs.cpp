// The common dialogs: confirmation, message box, busy overlay and the effect wait, and the parts
// their resources must carry.
#include <set>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/anim/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/ui/ExitCurrentUIBtn.h"
#include "shell/ui/UIManager.h"
#include "tests/shell/ResourceChecks.h"
#include "tests/shell/DialogsFixture.h"

namespace {
// Opens the shared dialogs through their singletons or UIManager, steps frames, taps widgets by
// path and then checks callbacks, texts and the panel stack. The confirmation and the message box
// are listed on that stack and refuse a second request while one is up; the busy overlay stays off
// the stack and replaces its predecessor. The effect wait runs on game time and closes a panel
// when it ends. Closing and drawing are given a frame to settle, which is why most taps are
// followed by a step. The last test checks the dialog resources themselves.
const std::string kJudge = "UI/JudgeUI(Clone)/frame/";
const std::string kReminder = "UI/ReminderUI(Clone)/frame/";
using Names = std::vector<std::string>;

// A caller that stops game time while it asks, the way story confirmations do.
struct PausingCaller {
    // Adds one pause level before asking, and each way out must take off exactly that one. Yes
    // releases it and closes the panel itself, because the yes button does not; No only releases
    // it, since the panel closes on its own. If the request is refused, neither callback will ever
    // run, so Ask releases the level at once.
    void Ask() {
        TimePause::Add();
        bool opened = JudgeUI::GetInstance()->InitJudgeUI(
            [] {
                TimePause::Reduce();
                JudgeUI::GetInstance()->DestroyJudgeUI();
            },
            "要暂停吗？", "", [] { TimePause::Reduce(); });
        // With the counter at 0, Add makes it 1 and a refused request brings it back to 0 here;
        // without this line game time would stay stopped.
        if (!opened) TimePause::Reduce();
    }
};
}  // namespace

using JudgeTest = DialogsTest;

TEST_F(JudgeTest, ASecondRequestIsDroppedAndOnlyTheFirstCallbacksEverRun) {
    int firstYes = 0, firstNo = 0, secondYes = 0, secondNo = 0;
    EXPECT_TRUE(JudgeUI::GetInstance()->InitJudgeUI([&] { ++firstYes; }, "第一问", "", [&] { ++firstNo; }));
    // The refused request must leave the first one untouched, both its text and its callbacks.
    EXPECT_FALSE(JudgeUI::GetInstance()->InitJudgeUI([&] { ++secondYes; }, "第二问", "", [&] { ++secondNo; }));
    h->Step(1);
    EXPECT_EQ(UIManager::StackNames(), Names{"JudgeUI"});
    EXPECT_EQ(TextAt(kJudge + "judge_box_text"), "第一问");

    // The yes button never closes the panel itself: a second tap asks again.
    Tap(kJudge + "judge_button_yes");
    Tap(kJudge + "judge_button_yes");
    EXPECT_EQ(firstYes, 2);
    EXPECT_EQ(UIManager::StackNames(), Names{"JudgeUI"});

    // Unlike yes, the no button runs its callback and also closes the panel.
    Tap(kJudge + "judge_button_no");
    h->Step(1);
    EXPECT_EQ(firstNo, 1);
    // Both counters only ever go up, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(secondYes + secondNo, 0);
    EXPECT_TRUE(UIManager::StackNames().empty());
    // Closing clears the panel reference but leaves the singleton usable for the next question.
    EXPECT_EQ(JudgeUI::GetInstance()->GetJudgeUI(), nullptr);
}

TEST_F(JudgeTest, LabelsAndTitleFollowWhatTheCallerGave) {
    struct Case {
        const char* title;
        const char* yesText;
        const char* noText;
        const char* shownTitle;
        const char* shownYes;
        const char* shownNo;
    };
    // An empty title or label keeps the default, a "Tid_" id is replaced by its table text, and
    // other text is shown as given except that "@" becomes a line break.
    const Case cases[] = {
        {"", "", "", "提示", "确定", "取消"},                       // the resource's title, the default labels
        {"Tid_title_custom", "Tid_yes_custom", "", "出港确认", "出港", "取消"},
        {"风向@已变", "", "再等等", "风向\n已变", "确定", "再等等"},  // finished texts pass through
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "问", c.title, nullptr, c.yesText, c.noText));
        EXPECT_EQ(TextAt(kJudge + "judge_title"), c.shownTitle) << c.title;
        EXPECT_EQ(TextAt(kJudge + "judge_button_yes/judge_button_yesText"), c.shownYes) << c.yesText;
        EXPECT_EQ(TextAt(kJudge + "judge_button_no/judge_button_noText"), c.shownNo) << c.noText;
        // No without a callback only closes.
        Tap(kJudge + "judge_button_no");
        // The close has to be complete before the next row, because a confirmation that is still
        // up would make the next InitJudgeUI return false.
        h->Step(1);
        EXPECT_TRUE(UIManager::StackNames().empty());
    }
}

TEST_F(JudgeTest, NoClosesThisConfirmationEvenWhenALaterPanelIsOnTop) {
    int testPanelClosed = 0;
    ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "问"));
    // TestPanel is now the top of the stack, so a No that simply popped the top would close the
    // wrong panel and run this callback.
    ASSERT_TRUE(UIManager::PushUI("Test/TestPanel", [&] { ++testPanelClosed; }));
    h->Step(1);
    // The confirmation is a listed panel and draws above the later one, so its button takes the tap.
    Tap(kJudge + "judge_button_no");
    h->Step(1);
    EXPECT_EQ(UIManager::StackNames(), Names{"TestPanel"});
    EXPECT_EQ(testPanelClosed, 0);
}

TEST_F(JudgeTest, APausingCallerLeavesTheCounterAsItFoundItOnEveryPath) {
    struct Case {
        const char* path;
        bool anotherOpen;
        const char* tap;  // "" when the request is refused
    };
    const Case cases[] = {
        {"no", false, "judge_button_no"},
        {"yes", false, "judge_button_yes"},
        {"refused", true, ""},
    };
    for (const Case& c : cases) {
        // The checks compare with the count at the start of the row, so a level leaked by one row
        // is not blamed on the next.
        const int32_t before = TimePause::GetCount();
        if (c.anotherOpen) {
            // A question that is already open is what makes Ask's own request fail in the
            // "refused" row.
            ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "别的问题"));
        }
        PausingCaller{}.Ask();
        h->Step(1);
        if (*c.tap) {
            // While the question is up, exactly one extra level is held. The refused row skips
            // this, as Ask has already given its level back.
            EXPECT_EQ(TimePause::GetCount(), before + 1) << c.path;
            Tap(kJudge + c.tap);
        }
        h->Step(1);
        EXPECT_EQ(TimePause::GetCount(), before) << c.path;
        // In the refused row the other question is still open and would block later requests; in
        // the other rows the panel is already gone and the call must do no harm.
        JudgeUI::GetInstance()->DestroyJudgeUI();
        h->Step(1);
    }
}

TEST_F(JudgeTest, AJudgeBtnNoButtonStillReleasesOneLevel) {
    eng::GameObject* panel = UIManager::PushUI("Test/TestPanel");
    ASSERT_TRUE(panel);
    eng::GameObject* button = eng::GameObject::CreateUI("probeNo", panel->FindDeep("frame"));
    button->rectTransform()->sizeDelta = {200, 72};
    button->AddComponent<eng::Image>();
    button->AddComponent<eng::Button>();
    button->AddComponent<JudgeBtnNo>();
    h->Step(1);
    // Two levels tell a release of one from a reset: one tap must leave 1, not 0.
    TimePause::Add();
    TimePause::Add();
    Tap("UI/TestPanel(Clone)/frame/probeNo");
    h->Step(1);
    EXPECT_EQ(TimePause::GetCount(), 1);
    // The same tap also closes the panel that holds the button.
    EXPECT_TRUE(UIManager::StackNames().empty());
}

TEST_F(JudgeTest, AChangeToTheCardSceneKeepsTheSingletonButTheNextConfirmationOpens) {
    ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "港口里的问题"));
    Change("Card");
    ASSERT_TRUE(JudgeUI::HasInstance());
    // The panel went with the old scene. The surviving singleton must read its reference as null,
    // or it would take the lost panel for an open one and refuse the next request.
    EXPECT_EQ(JudgeUI::GetInstance()->GetJudgeUI(), nullptr);
    EXPECT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "卡牌里的问题"));
    h->Step(1);
    EXPECT_EQ(UIManager::StackNames(), Names{"JudgeUI"});
}

using ReminderTest = DialogsTest;

TEST_F(ReminderTest, TheCallbackRunsOffTheStackAndMayOpenTheNextBox) {
    Names seenByCallback;
    bool secondOpened = false;
    ASSERT_TRUE(ReminderUI::GetInstance()->InitReminderUI("第一条", "", [&] {
        // The stack is copied while the callback runs, since by the time the test can look the
        // second box is already up.
        seenByCallback = UIManager::StackNames();
        secondOpened = ReminderUI::GetInstance()->InitReminderUI("第二条", "知道了", nullptr);
    }));
    h->Step(1);
    EXPECT_EQ(TextAt(kReminder + "reminder_button_yes/Text"), "确定");  // the resource's label
    Tap(kReminder + "reminder_button_yes");
    h->Step(1);
    // An empty stack here shows that the first box is taken off before its callback runs;
    // otherwise the request made inside the callback would be dropped as a second box.
    EXPECT_TRUE(seenByCallback.empty());
    EXPECT_TRUE(secondOpened);
    EXPECT_EQ(UIManager::StackNames(), Names{"ReminderUI"});
    EXPECT_EQ(TextAt(kReminder + "reminder_box_text"), "第二条");
    EXPECT_EQ(TextAt(kReminder + "reminder_button_yes/Text"), "知道了");
}

TEST_F(ReminderTest, ASecondBoxIsDroppedWithALogLine) {
    bool secondCalled = false;
    ASSERT_TRUE(ReminderUI::GetInstance()->InitReminderUI("第一条", "", nullptr));
    // Capture begins after the first box has opened, so the line checked below comes from the
    // refused one.
    eng::LogCapture log;
    EXPECT_FALSE(ReminderUI::GetInstance()->InitReminderUI("第二条", "", [&] { secondCalled = true; }));
    EXPECT_TRUE(log.Contains("同时创建了两个ReminderUI! 第二条"));
    h->Step(1);
    EXPECT_EQ(TextAt(kReminder + "reminder_box_text"), "第一条");
    // The first box has no callback, so the tap only closes it; it must not pick up the callback
    // of the refused box.
    Tap(kReminder + "reminder_button_yes");
    h->Step(1);
    EXPECT_FALSE(secondCalled);
    EXPECT_TRUE(UIManager::StackNames().empty());
}

using BusyOverlayTest = DialogsTest;

TEST_F(BusyOverlayTest, ANewOverlayReplacesTheOneUpSoOnePopClearsTheScreen) {
    LittleLoadingUI::GetInstance()->Init("");
    // No pop comes between the two calls. If overlays piled up, the single PopAndDestroy below
    // would leave one covering the screen.
    LittleLoadingUI::GetInstance()->Init("正在上传存档");
    h->Step(1);
    EXPECT_EQ(TextAt("LittleLoadingUI(Clone)/box/scenechange_text"), "正在上传存档");
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    h->Step(1);
    EXPECT_EQ(h->Find("LittleLoadingUI(Clone)"), nullptr);
    // Only the overlay object goes; the singleton remains for the next wait.
    EXPECT_TRUE(LittleLoadingUI::HasInstance());
}

TEST_F(BusyOverlayTest, TheOverlayCoversEveryPanelAndTakesTheirTaps) {
    int no = 0;
    ASSERT_TRUE(JudgeUI::GetInstance()->InitJudgeUI(nullptr, "问", "", [&] { ++no; }));
    LittleLoadingUI::GetInstance()->Init("");
    h->Step(1);
    // Its text is the resource's own, through the text table.
    EXPECT_EQ(TextAt("LittleLoadingUI(Clone)/box/scenechange_text"), "请稍候");
    // The result of the tap is ignored on purpose: the overlay is expected to take it, and the
    // counter below is what decides.
    h->Tap(kJudge + "judge_button_no");
    h->Step(1);
    EXPECT_EQ(no, 0);
    // The overlay is up at this moment, yet the stack lists only the confirmation.
    EXPECT_EQ(UIManager::StackNames(), Names{"JudgeUI"});
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    h->Step(1);
    // The same button works once the overlay is gone, so it was the overlay that held back the
    // earlier tap.
    Tap(kJudge + "judge_button_no");
    EXPECT_EQ(no, 1);
}

using EffectTest = DialogsTest;

TEST_F(EffectTest, OneLoopOfATwoSecondClipWaitsOnePointNineFourSecondsOfGameTime) {
    int called = 0;
    eng::GameObject* panel = UIManager::PushUI("Test/EffectPanel");
    ASSERT_TRUE(panel);
    auto* effect = panel->AddComponent<EffectAutoDestoryWhenOver>();
    // InitData returns the delay it will wait, so the length can be checked before any time
    // passes.
    EXPECT_FLOAT_EQ(effect->InitData("effect", [&] { ++called; }, 1, true), 1.94f);

    // Game time stands still at time scale 0, and so does the wait.
    eng::Time::SetTimeScale(0);
    // Five seconds is well over 1.94, so a wait that ignored the time scale would have ended here.
    h->Wait(5);
    EXPECT_EQ(called, 0);
    eng::Time::SetTimeScale(1);
    // The two waits straddle the delay: 1.9 s is just short of 1.94 s, and the further 0.1 s makes
    // 2.0 s and passes it.
    h->Wait(1.9f);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(UIManager::StackNames(), Names{"EffectPanel"});
    h->Wait(0.1f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(UIManager::StackNames().empty());
    // The wait fires once; more than another full delay brings no second call.
    h->Wait(3);
    EXPECT_EQ(called, 1);
}

TEST_F(EffectTest, TheWaitClosesItsOwnPanelAndFallsBackToTheTopOnlyWhenNoPanelCarriesIt) {
    struct Case {
        const char* name;
        bool stacked;       // the effect sits on a stacked panel
        const char* clip;   // a missing clip waits 0 s
        Names stackAfter;
    };
    // In the first row the effect closes its own EffectPanel and leaves TestPanel above it alone.
    // In the second its object is on no stacked panel, so the top one, TestPanel, is closed
    // instead. In the third the delay is 0, but the effect still closes its own panel.
    const Case cases[] = {
        {"own panel under a later one", true, "effect", {"TestPanel"}},
        {"off the stack", false, "effect", {"EffectPanel"}},
        {"missing clip", true, "nope", {"TestPanel"}},
    };
    for (const Case& c : cases) {
        int called = 0;
        eng::GameObject* effectObject = nullptr;
        if (c.stacked) {
            effectObject = UIManager::PushUI("Test/EffectPanel");
        } else {
            ASSERT_TRUE(UIManager::PushUI("Test/EffectPanel"));
            // This copy is made without PushUI, so the stack does not know it, even though another
            // EffectPanel of the same name lies at the bottom.
            effectObject = eng::Resources::Instantiate("Prefabs/UI/Test/EffectPanel");
        }
        ASSERT_TRUE(UIManager::PushUI("Test/TestPanel"));
        ASSERT_TRUE(effectObject);
        eng::LogCapture log;
        float delay = effectObject->AddComponent<EffectAutoDestoryWhenOver>()->InitData(c.clip, [&] { ++called; }, 1, true);
        if (std::string(c.clip) == "nope") {
            EXPECT_EQ(delay, 0.0f);
            // The log line must name both the object and the clip, so that a wrong clip name can
            // be traced to its panel.
            EXPECT_TRUE(log.Contains("EffectPanel(Clone)")) << log.text();
            EXPECT_TRUE(log.Contains("nope")) << log.text();
        }
        // Long enough for both delays in the table, 1.94 s and 0 s.
        h->Wait(2.5f);
        EXPECT_EQ(called, 1) << c.name;
        EXPECT_EQ(UIManager::StackNames(), c.stackAfter) << c.name;
        // The loose copy was never stacked, so the test destroys it itself and leaves the stacked
        // panels to Clear.
        if (!c.stacked) eng::Object::Destroy(effectObject);
        UIManager::Clear();
        h->Step(1);
    }
}

// The game's dialog resources carry every part the code looks up, each once, with its widget.
using DialogResourcesTest = EngineTest;

TEST_F(DialogResourcesTest, EveryDialogHasItsPartsOnceAndItsTextIdsInTheLanguageTables) {
    // The list of required parts drives the common check, and the function passed with it adds a
    // rule for each panel's root: no component that closes the panel by itself may be attached.
    ExpectShippedPanels(DialogParts::RequiredParts(), [](eng::GameObject* root) {
        // The confirmation's buttons are bound by code only; a close component would close twice.
        EXPECT_FALSE(root->GetComponentInChildren<JudgeBtnNo>(true));
        EXPECT_FALSE(root->GetComponentInChildren<ExitCurrentUIBtn>(true));
    });
}
