#include "shell/dialogs/JudgeUI.h"

#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/say/ScreenSay.h"
#include "shell/ui/UIManager.h"

namespace {
// The model's questions come through these. The sea HUD's own question is the same panel under
// the same name, so closing finds either.
const StandInInstall kScreenSayQuestion([] {
    ScreenSay::ask = [](Global::CallBack yes, const std::string& message, const std::string& title, Global::CallBack no,
                        const std::string& yesText, const std::string& noText) {
        return JudgeUI::GetInstance()->InitJudgeUI(std::move(yes), message, title, std::move(no), yesText, noText);
    };
    ScreenSay::closeQuestion = [] {
        eng::GameObject* box = JudgeUI::HasInstance() ? JudgeUI::GetInstance()->GetJudgeUI() : nullptr;
        if (!box) box = UIManager::GetSpecifiedUI("JudgeUI");
        if (!box) return false;
        UIManager::PopSpecifiedUI(box);
        return true;
    };
});
}  // namespace

bool JudgeUI::InitJudgeUI(Global::CallBack yes, const std::string& message, const std::string& title,
                          Global::CallBack no, const std::string& yesText, const std::string& noText) {
    // The HUD's own yes/no panel (CommonUI::InitJudgeUI) is the same resource under the same name.
    if (JudgeUi || UIManager::GetSpecifiedUI("JudgeUI")) return false;
    // Whatever takes the panel off the stack resets this singleton, so the next request starts clean.
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<JudgeUI>::DestroyInstance);
    if (!panel) return false;
    JudgeUi = panel;
    JudgeUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = JudgeUIDecendantsBag;

    DialogParts::SetText(bag, PanelPath, "judge_box_text", LanguageUtil::get(message));
    if (!title.empty()) DialogParts::SetText(bag, PanelPath, "judge_title", LanguageUtil::get(title));
    DialogParts::SetText(bag, PanelPath, "judge_button_yesText", LanguageUtil::get(yesText.empty() ? "chatId_102" : yesText));
    DialogParts::SetText(bag, PanelPath, "judge_button_noText", LanguageUtil::get(noText.empty() ? "chatId_103" : noText));

    DialogParts::OnClick(bag, PanelPath, "judge_button_yes", [yes] {
        if (yes) yes();
    });
    // Closed by its own object: a panel opened after this one may be the top by now.
    eng::Ref<eng::GameObject> self = panel;
    DialogParts::OnClick(bag, PanelPath, "judge_button_no", [no, self] {
        if (no) no();
        UIManager::PopSpecifiedUI(self.get());
    });
    return true;
}

void JudgeUI::DestroyJudgeUI() {
    if (eng::GameObject* panel = JudgeUi.get()) UIManager::PopSpecifiedUI(panel);
}
