/*
 * Runs the settings panel from its opening to its four buttons. Init pushes the panel, fills the
 * bag and the two text references, and only then calls InitStatus and SetButtonScript, which
 * depend on them. The music state is read from Grid::offMusic and not kept here, so InitStatus has
 * to run again after each change for the panel to show it.
 */
#include "shell/dialogs/SystemSetUpUI.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Application.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"

void SystemSetUpUI::Init() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<SystemSetUpUI>::DestroyInstance);
    if (!panel) return;
    uiobj = panel;
    uibag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    status = DialogParts::FindText(uibag, PanelPath, "StatusTxt");
    btnTxt = DialogParts::FindText(uibag, PanelPath, "judge_button_yesText");
    InitStatus();
    SetButtonScript();
}

void SystemSetUpUI::InitStatus() {
    // True shows soundImageOn with Tid_14 and button label Tid_32; false shows soundImageOff with
    // Tid_30 and Tid_31.
    const bool off = Grid::offMusic;
    DialogParts::SetActive(uibag, PanelPath, "soundImageOn", off);
    DialogParts::SetActive(uibag, PanelPath, "soundImageOff", !off);
    if (eng::Text* t = status.get()) t->SetText(LanguageUtil::get(off ? "Tid_14" : "Tid_30"));
    if (eng::Text* t = btnTxt.get()) t->SetText(LanguageUtil::get(off ? "Tid_32" : "Tid_31"));
}

void SystemSetUpUI::SetButtonScript() {
    // The buttons keep the instance that knows their panel, even if the singleton is renewed meanwhile.
    std::shared_ptr<SystemSetUpUI> self = shared_from_this();
    DialogParts::OnClick(uibag, PanelPath, "CloseBtn", [self] { self->Exit(); });
    DialogParts::OnClick(uibag, PanelPath, "judge_button_yes", [self] { self->SwitchMusic(); });
    DialogParts::OnClick(uibag, PanelPath, "LoginBtn", [self] { self->LoginPanel(); });
    DialogParts::OnClick(uibag, PanelPath, "ChangeAccountBtn", [self] { self->ChangeAccount(); });
}

// PopUI takes the top panel off the stack and hands it back alive, so the fallback has to destroy
// it. PopBox uses the same behaviour to keep its toast after the pop.
void SystemSetUpUI::Exit() {
    // This panel, even when another was opened above it; the top only when it is gone already.
    if (eng::GameObject* panel = uiobj.get()) UIManager::PopSpecifiedUI(panel);
    else if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}

void SystemSetUpUI::SwitchMusic() {
    // The switch goes first, since InitStatus redraws from the state it finds in Grid.
    Grid::SwitchMusic();
    InitStatus();
}

void SystemSetUpUI::LoginPanel() { LoadingSceneManager::LoadingScene("Login"); }

void SystemSetUpUI::ChangeAccount() {
    // While another message box is open InitReminderUI returns false; the result is not used, so
    // the press then leaves the account setting as it was. The callback captures nothing and so
    // does not depend on this panel still being there.
    ReminderUI::GetInstance()->InitReminderUI("更换当前账户，请关闭游戏重新登录。", "重新登录", [] {
        // No sign-in route is remembered, so the next start asks for one.
        eng::PlayerPrefs::SetInt(Global::LastLoginType, Global::NoneLoginTag);
        // Saved before Quit so that the cleared route is stored before the game ends.
        eng::PlayerPrefs::Save();
        eng::Application::Quit();
    });
}
