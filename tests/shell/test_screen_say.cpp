// What the model asks of the screen: the dialogs answer through ScreenSay as they do when called
// directly, and an entry taken out says so in one line and does nothing else.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/TimePause.h"
#include "engine/core/Log.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/say/ScreenSay.h"
#include "shell/ui/UIManager.h"
#include "tests/data/ShownToasts.h"
#include "tests/shell/DialogsFixture.h"

namespace {
using Names = std::vector<std::string>;
using ScreenSayTest = DialogsTest;
}  // namespace

// Checks the entries of ScreenSay in three states: installed, taken out and put back by an engine
// reset. Each call goes through a replaceable function to the dialog behind it, and its bool
// result tells the caller whether anything was shown or closed. The entries are static, so a test
// that empties or replaces one changes it for every later call until they are restored. Counters
// in the callbacks show which of them ran.
TEST_F(ScreenSayTest, TheDialogsAnswerAsTheyDoWhenCalledDirectly) {
    ScreenSay::Toast("4", "4", 3);
    h->Step(1);
    EXPECT_EQ(ShownToasts().size(), 1u);

    // One question at a time: the second is dropped and neither of its callbacks runs.
    int yes = 0, no = 0, second = 0;
    EXPECT_TRUE(ScreenSay::Ask([&] { ++yes; }, "第一问", "", [&] { ++no; }));
    EXPECT_FALSE(ScreenSay::Ask([&] { ++second; }, "第二问", "", [&] { ++second; }));
    h->Step(1);
    EXPECT_EQ(TextAt("UI/JudgeUI(Clone)/frame/judge_box_text"), "第一问");
    // Yes runs its callback but leaves the question open, which is why CloseQuestion still finds
    // one to close.
    Tap("UI/JudgeUI(Clone)/frame/judge_button_yes");
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(ScreenSay::CloseQuestion());
    h->Step(1);
    EXPECT_EQ(JudgeUI::GetInstance()->GetJudgeUI(), nullptr);
    EXPECT_FALSE(ScreenSay::CloseQuestion()) << "none is open";
    // The counters only go up, so a sum of 0 means that neither the refusal nor the dropped
    // question's callbacks ran; closing from code does not count as a no.
    EXPECT_EQ(no + second, 0);

    // The message box, one at a time too.
    int read = 0;
    EXPECT_TRUE(ScreenSay::Remind("第一句", "", [&] { ++read; }));
    EXPECT_FALSE(ScreenSay::Remind("第二句"));
    EXPECT_TRUE(ReminderUI::GetInstance()->reminderUI);
    EXPECT_EQ(TimePause::GetCount(), 0) << "the dialogs never touch the pause";
}

TEST_F(ScreenSayTest, AnEmptyEntrySaysSoOnceAndShowsNothingRunsNothingHoldsNoPause) {
    int ran = 0;
    // One counter serves as the callback in every row, so a single call from any of them is
    // noticed.
    const std::function<void()> count = [&] { ++ran; };
    struct Case {
        const char* call;
        std::function<void()> takeOut;
        std::function<void()> ask;
    };
    // Entries are not put back between rows, so each row runs with the earlier ones still empty.
    // PlayNpcChat appears twice because its two overloads, by id and by lines, have separate
    // entries but log the same name.
    const Case cases[] = {
        {"ScreenSay::Toast", [] { ScreenSay::toast = nullptr; }, [] { ScreenSay::Toast("4", "4", 3); }},
        {"ScreenSay::Remind", [] { ScreenSay::remind = nullptr; }, [&] { EXPECT_FALSE(ScreenSay::Remind("Tid_648", "", count)); }},
        {"ScreenSay::Ask", [] { ScreenSay::ask = nullptr; }, [&] { EXPECT_FALSE(ScreenSay::Ask(count, "问", "", count)); }},
        {"ScreenSay::CloseQuestion", [] { ScreenSay::closeQuestion = nullptr; }, [] { EXPECT_FALSE(ScreenSay::CloseQuestion()); }},
        {"ScreenSay::PlayNpcChat", [] { ScreenSay::chatById = nullptr; },
         [&] { ScreenSay::PlayNpcChat("else_10", 400, "0", "", count, false, 0); }},
        {"ScreenSay::PlayNpcChat", [] { ScreenSay::chatByLines = nullptr; },
         [&] { ScreenSay::PlayNpcChat(std::vector<std::string>{"6001"}, std::vector<int>{1}, std::vector<std::string>{"名"},
                                  std::vector<std::string>{"话"}, 420, "0", "", count, false, 0); }},
        {"ScreenSay::ShowNpcChat", [] { ScreenSay::mateLine = nullptr; }, [&] { ScreenSay::ShowNpcChat("chatId_476", count); }},
        {"ScreenSay::NormalBattleChat", [] { ScreenSay::normalBattleChat = nullptr; },
         [&] { EXPECT_FALSE(ScreenSay::NormalBattleChat(count)); }},
        {"ScreenSay::CloseChat", [] { ScreenSay::closeChat = nullptr; }, [] { EXPECT_FALSE(ScreenSay::CloseChat()); }},
        {"ScreenSay::ChatYesOrNo", [] { ScreenSay::chatYesOrNo = nullptr; },
         [&] { EXPECT_FALSE(ScreenSay::ChatYesOrNo(count, count)); }},
    };
    for (const Case& c : cases) {
        c.takeOut();
        // Made anew for each row, so the line count below covers this one call only.
        eng::LogCapture log;
        c.ask();
        // Leaves time for anything the call might have queued to appear before the checks that
        // nothing did.
        h->Step(3);
        // Counts line ends: exactly one line, neither silence nor a message repeated in each
        // frame.
        EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << c.call << ": " << log.text();
        EXPECT_TRUE(log.Contains(std::string(c.call) + ": nothing installed to show it")) << c.call << ": " << log.text();
        EXPECT_TRUE(UIManager::StackNames().empty()) << c.call;
        EXPECT_TRUE(ShownToasts().empty()) << c.call;
        EXPECT_EQ(TimePause::GetCount(), 0) << c.call;
        EXPECT_EQ(ran, 0) << c.call;
    }
}

TEST_F(ScreenSayTest, AnEngineResetPutsThePanelsEntriesBack) {
    auto fakeAsk = [](auto&&...) { return false; };
    // Two kinds of change are tried, an emptied entry and a replaced one, since restoring only the
    // empty ones would leave the fake in place.
    ScreenSay::toast = nullptr;
    ScreenSay::ask = fakeAsk;
    eng::Engine::Shutdown();
    EXPECT_TRUE(ScreenSay::toast);
    ASSERT_TRUE(ScreenSay::ask);
    // target gives a pointer only when the function holds exactly this lambda's type, so null
    // together with the check above means that another function was installed.
    EXPECT_EQ(ScreenSay::ask.target<decltype(fakeAsk)>(), nullptr) << "the test's entry is forgotten";
}
