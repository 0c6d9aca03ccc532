/*
 * Opens a one-button message box and runs the caller's callback when the button is pressed.
 * InitReminderUI refuses a second box, pushes the panel and calls InitData, which wires the button
 * and fills the texts. DestroyInstance is handed over with the panel, so the singleton is reset
 * when the box closes, and code that runs after the pop must not rely on its members.
 */
#include "shell/dialogs/ReminderUI.h"

#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/ui/UIManager.h"

namespace {
// The model's message boxes come through this.
const StandInInstall kScreenSayRemind([] {
    ScreenSay::remind = [](const std::string& text, const std::string& button, Global::CallBack callBack) {
        return ReminderUI::GetInstance()->InitReminderUI(text, button, std::move(callBack));
    };
});
}  // namespace

bool ReminderUI::InitReminderUI(const std::string& str, const std::string& strBtn, Global::CallBack callback) {
    if (reminderUI) {
        tLog::Log("同时创建了两个ReminderUI! " + str, "", 1);
        return false;
    }
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<ReminderUI>::DestroyInstance);
    if (!panel) return false;
    reminderUI = panel;
    ReminderUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    InitData(str, strBtn, std::move(callback));
    return true;
}

void ReminderUI::InitData(const std::string& str, const std::string& strBtn, Global::CallBack callback) {
    const DecendantsBag& bag = ReminderUIDecendantsBag;
    // The handler captures its own reference to the panel instead of `this`, because the pop
    // resets the singleton.
    eng::Ref<eng::GameObject> self = reminderUI;
    DialogParts::OnClick(bag, PanelPath, "reminder_button_yes", [self, callback] {
        // Off the stack first (which resets this singleton), so the callback may open a new box.
        Global::CallBack then = callback;
        // `then` already holds a copy, as closing the panel may destroy this handler together with
        // the callback it captured.
        UIManager::PopSpecifiedUI(self.get());
        if (then) then();
    });
    DialogParts::SetText(bag, PanelPath, "reminder_box_text", LanguageUtil::get(str));
    if (!strBtn.empty()) DialogParts::SetText(bag, PanelPath, "Text", LanguageUtil::get(strBtn));
}

void ReminderUI::DestroyReminderUI() {
    // Closing the box this way does not run its callback.
    if (eng::GameObject* panel = reminderUI.get()) UIManager::PopSpecifiedUI(panel);
}
