#pragma once
// The Login scene: the start-up (splash, the objects kept for the whole process, the network check,
// the entrance request, the title with its music and settings), the host app's calls into the
// game by method name, and the hand-over from a successful sign-in to the age check and the
// announcement.
#include <string>

#include "engine/res/ComponentRegistry.h"
#include "engine/time/Coroutine.h"
#include "shell/scene/SceneManagerWithLoading.h"

class LoginSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(LoginSceneManager)
public:
    static constexpr const char* kObjectName = "LoginSceneManager";
    inline static const std::string SplashPath = "Login/LoginCorvane";
    inline static const std::string MaskPath = "Prefabs/uiMask";
    inline static const std::string ToolsPath = "Prefabs/share/Tools";
    static void Register();

    void Awake() override;
    void Start() override;

    // The entrance request's answer: the title, or the box whose button reloads "Login".
    void InitGame(bool ok);
    void StartGame();
    void AfterCheckAddiction();
    // After every successful "Login" reply, whichever route sent it.
    void AndroidLoginSucess();
    void RefreshTokenAutoLogin(const std::string& wxToken);
    void ReLoginWX();
    static void QuitGame();

    // The host app's calls.
    void RespStartParam(const std::string& resp);
    void SetRefresh_token(const std::string& token);
    void WechatLoginRemind(const std::string& code);
    void iOSLoginSuccess();
    void ShowLoginLog(const std::string& text);

    // A host sign-in (`method` called): the busy overlay waits for the host's answer at most the
    // setting "login.hostWaitSeconds" (30), then gives way to a failure box over the title.
    void AwaitHost(const std::string& method);
    static float HostWaitSeconds();

private:
    // The host answered: the wait ends.
    void HostAnswered();
    eng::Coroutine HostWait(int ticket, std::string method);
    int hostTicket_ = 0;
    bool hostWaiting_ = false;

    // After the splash: the entrance request, or the no-network box.
    void CheckNetwork();
    void ReloadBox(const std::string& text);
};
