/*
 * Offers two ways to sign in and holds back repeated taps with canclick and storeWaiting. WXLogin
 * hands the request to the host app and has the login scene's manager await the answer. TapLogin
 * starts a coroutine on that manager, which waits for StoreLoginMgr and then either passes the
 * user on to the server client or shows a box that quits the game.
 */
#include "shell/login/WeixinLoginUI.h"

#include "engine/platform/HostApp.h"
#include "engine/platform/PlayerPrefs.h"
#include "shell/LoginSceneManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/login/StoreLoginMgr.h"
#include "shell/net/NetMessager.h"
#include "shell/ui/UIManager.h"
#include "shell/util/DelayToInvoke.h"

namespace {
const char* kBusyText = "Tid_1217";

void QuitBox(const std::string& text) {
    ReminderUI::GetInstance()->InitReminderUI(text, "", [] { LoginSceneManager::QuitGame(); });
}
}  // namespace

void WeixinLoginUI::Init() {
    // An open panel is kept as it is; pushing another would lose the reference to the first.
    if (weixinLoginUI) return;
    canclick = true;
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<WeixinLoginUI>::DestroyInstance);
    if (!panel) {
        tLog::LogError("WeixinLoginUI: no UI resource Prefabs/UI/" + PanelPath, "");
        return;
    }
    weixinLoginUI = panel;
    WeixinLoginUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    std::shared_ptr<WeixinLoginUI> self = shared_from_this();
    DialogParts::OnClick(WeixinLoginUIBag, PanelPath, "button", [self] { self->WXLogin(); });
    DialogParts::OnClick(WeixinLoginUIBag, PanelPath, StoreButton, [self] { self->TapLogin(); });
}

void WeixinLoginUI::WXLogin() {
    if (!canclick) return;
    tLog::Log("点击进行微信登录,LoginWeiXin", "", 1);
    LittleLoadingUI::GetInstance()->Init(kBusyText);
    // A failed call takes the busy overlay down at once; after an accepted one it is left up.
    if (!eng::HostApp::Call("LoginWeiXin")) {
        tLog::LogError("调用LoginWeiXin失败", "");
        LittleLoadingUI::GetInstance()->PopAndDestroy();
    } else if (LoginSceneManager* m = Grid::loginSceneManager.get()) {
        m->AwaitHost("LoginWeiXin");
    }
    canclick = false;
    if (LoginSceneManager* m = Grid::loginSceneManager.get()) {
        m->StartCoroutine(DelayToInvoke::DelayToInvokeDo(
            [] {
                // The instance may have been destroyed during the pause, so HasInstance is asked
                // before GetInstance is used.
                if (HasInstance()) GetInstance()->canclick = true;
            },
            kTapPause));
    } else {
        // With no manager to run the delay, taps are allowed again at once instead of staying
        // blocked.
        canclick = true;
    }
}

void WeixinLoginUI::TapLogin() {
    if (!canclick) return;
    if (storeWaiting) {
        tLog::Log("商店登录进行中，忽略点击", "", 1);
        return;
    }
    // Checked before the overlay and storeWaiting are set, since without a manager no routine
    // would run to undo them.
    LoginSceneManager* m = Grid::loginSceneManager.get();
    if (!m) {
        tLog::LogError("WeixinLoginUI::TapLogin: the Login scene has ended", "");
        return;
    }
    LittleLoadingUI::GetInstance()->Init(kBusyText);
    storeWaiting = true;
    m->StartCoroutine(_OnTapLogin());
}

eng::Coroutine WeixinLoginUI::_OnTapLogin() {
    // The routine runs on the Login scene's manager; this instance must outlive the wait.
    std::shared_ptr<WeixinLoginUI> self = shared_from_this();
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    const int result = co_await StoreLoginMgr::StoreLogin();
    // Cleared ahead of the switch so that each outcome, the early co_return included, releases the
    // guard in TapLogin.
    self->storeWaiting = false;
    switch (result) {
        case StoreLoginMgr::ResultCode_Success: {
            tLog::Log("商店登录成功", "", 1);
            NetMessager* net = Global::netMsger.get();
            if (!net) {
                tLog::LogError("WeixinLoginUI: no server client", "");
                co_return;
            }
            // The open id is passed as both openid and unionid, so an id of 42 reaches the server
            // as uid A_42 and gcid 42.
            net->Login_Android(StoreLoginMgr::StoreUserUID, StoreLoginMgr::StoreUserUID, StoreLoginMgr::StoreUserNAME);
            LittleLoadingUI::GetInstance()->Init(kBusyText);
            eng::PlayerPrefs::SetInt(Global::LastLoginType, Global::StoreLoginTag);
            eng::PlayerPrefs::Save();
            break;
        }
        case StoreLoginMgr::ResultCode_Cancel: QuitBox("登陆取消，点击确定退出程序。"); break;
        case StoreLoginMgr::ResultCode_Fail: QuitBox("登陆失败，点击确定退出程序。"); break;
        default: QuitBox("未知原因导致登陆失败，点击确定退出程序。"); break;
    }
}

void WeixinLoginUI::PopAndDestroy() {
    if (eng::GameObject* panel = weixinLoginUI.get()) UIManager::PopSpecifiedUIAndUpper(panel);
    // Init returns early while this is set, so it has to be emptied before the panel can be opened
    // again.
    weixinLoginUI.reset();
}
