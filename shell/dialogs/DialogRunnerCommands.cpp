// Runner steps for the common dialogs, so scripts can ask, tell, toast and show the busy overlay.
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/dialogs/SystemSetUpUI.h"
#include "shell/ui/UIManager.h"

namespace {
using eng::testing::ScriptRunner;

// Rejoins split arguments with single spaces, starting at index from. With "on", "Please", "wait"
// and from 1 the result is "Please wait"; a from at or past the end gives an empty string.
std::string Joined(const ScriptRunner::Context& c, size_t from = 0) {
    std::string s;
    for (size_t i = from; i < c.args.size(); ++i) s += (i > from ? " " : "") + c.args[i];
    return s;
}

// Initialising this constant is what registers the commands, so nothing has to call in here; the
// value itself carries no information.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "open-judge", "open-judge [TEXT]   (a confirmation whose yes closes it and says 已确认; a second one is dropped)",
        [](ScriptRunner::Context& c, std::string&) {
            std::string text = c.args.empty() ? "确定要这样做吗？" : Joined(c);
            // The result is ignored, so the step succeeds even when an open confirmation causes
            // this one to be dropped.
            JudgeUI::GetInstance()->InitJudgeUI(
                [] {
                    // The yes button does not close its panel, so the callback has to, and it does
                    // so before the reminder is opened.
                    JudgeUI::GetInstance()->DestroyJudgeUI();
                    ReminderUI::GetInstance()->InitReminderUI("已确认", "", nullptr);
                },
                text);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("open-reminder", "open-reminder TEXT", [](ScriptRunner::Context& c, std::string& e) {
        // The comma expression stores the message in e and then returns false, which fails the
        // step.
        if (c.args.empty()) return e = "needs the text", false;
        ReminderUI::GetInstance()->InitReminderUI(Joined(c), "", nullptr);
        c.harness.Step(1);
        return true;
    });
    ScriptRunner::RegisterCommand("toast", "toast CODE ID NUMBER", [](ScriptRunner::Context& c, std::string& e) {
        if (c.args.size() != 3) return e = "needs a code, an id and a number", false;
        const std::string& n = c.args[2];
        int64_t number = 0;
        auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), number);
        // from_chars stops at the first character it cannot use, so "12x" parses as 12 with p left
        // at the x. Comparing p with the end rejects that, while ec catches empty and out-of-range
        // input.
        if (ec != std::errc() || p != n.data() + n.size()) return e = "NUMBER must be a whole number", false;
        PopBox::GetInstance()->PopMessage(c.args[0], c.args[1], number);
        c.harness.Step(1);
        return true;
    });
    ScriptRunner::RegisterCommand("busy", "busy on [TEXT] | busy off", [](ScriptRunner::Context& c, std::string& e) {
        // A bare "busy on" passes an empty string, which makes the overlay keep its resource's own
        // text. Extra words are accepted after "on" but rejected after "off".
        if (!c.args.empty() && c.args[0] == "on") LittleLoadingUI::GetInstance()->Init(Joined(c, 1));
        else if (c.args.size() == 1 && c.args[0] == "off") LittleLoadingUI::GetInstance()->PopAndDestroy();
        else return e = "on or off", false;
        c.harness.Step(1);
        return true;
    });
    ScriptRunner::RegisterCommand("open-settings", "open-settings", [](ScriptRunner::Context& c, std::string&) {
        SystemSetUpUI::GetInstance()->Init();
        c.harness.Step(1);
        return true;
    });
    return true;
}();
}  // namespace
