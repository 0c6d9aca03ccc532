/*
 * Takes the player from the splash through the network check and the entrance request to the
 * title, and from a sign-in on to the age check. The start-up steps are chained by callbacks:
 * Start leads to CheckNetwork, its reply to InitGame, and a good reply to StartGame. A WeChat
 * sign-in leaves through eng::HostApp and comes back by method name, with HostWait as its time
 * limit. Callbacks that need the scene hold an eng::Ref and do nothing once the component is gone.
 */
#include "shell/LoginSceneManager.h"

#include <nlohmann/json.hpp>

#include "data/TimePause.h"
#include "data/save/SLGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HostApp.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "shell/age/DetecAddiction.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/login/DontDestroyTools.h"
#include "shell/login/LoginUI.h"
#include "shell/login/NoticeUI.h"
#include "shell/login/StoreLoginMgr.h"
#include "shell/login/UIMaskTool.h"
#include "shell/login/WeixinLoginUI.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(LoginSceneManager);

namespace {
const char* kBusyText = "Tid_1217";
// Serves twice: as the registered default of the setting and as the fallback for a value that is
// not positive.
constexpr float kHostWaitSeconds = 30;

// The value itself does not matter; initialising it registers the hook at program start, and the
// hook adds the default at every engine reset.
const bool kDefaultsHooked = [] {
    eng::Engine::AddResetHook([] { eng::Settings::AddDefaults({{"login", {{"hostWaitSeconds", kHostWaitSeconds}}}}); });
    return true;
}();
}  // namespace

// A setting of 45 is used as it stands, while 0 or -5 gives 30, so the wait cannot be switched off
// by a bad value.
float LoginSceneManager::HostWaitSeconds() {
    const float s = eng::Settings::GetFloat("login.hostWaitSeconds", kHostWaitSeconds);
    return s > 0 ? s : kHostWaitSeconds;
}

// Call this once the host has accepted the call and the busy overlay is up. The new ticket makes
// earlier waits stale: if the first try was answered and a second began at 20 seconds, the first
// coroutine wakes at 30, sees ticket 1 against 2 and leaves the second wait alone.
void LoginSceneManager::AwaitHost(const std::string& method) {
    hostWaiting_ = true;
    StartCoroutine(HostWait(++hostTicket_, method));
}

// The sleeping coroutine is not stopped; it wakes later, finds the flag down and ends without
// touching the screen.
void LoginSceneManager::HostAnswered() { hostWaiting_ = false; }

// The method name is taken by value because the coroutine runs on after its caller has returned,
// when a reference could dangle.
eng::Coroutine LoginSceneManager::HostWait(int ticket, std::string method) {
    // Real time: a paused game must not stretch the wait.
    co_await eng::WaitForSecondsRealtime(HostWaitSeconds());
    if (!hostWaiting_ || ticket != hostTicket_) co_return;
    hostWaiting_ = false;
    tLog::Log("主机应用没有回应" + method + "，登录未完成", "", 1);
    eng::HostApp::Withdraw(method);
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    // Back to the title: the sign-in panel stays under the box, for another try.
    ReminderUI::GetInstance()->InitReminderUI("Tid_login_wechat_timeout", "", nullptr);
}

// Ties the scene name "Login", which ReloadBox loads again, to a function that builds the scene in
// code from a single object.
void LoginSceneManager::Register() {
    eng::SceneManager::RegisterScene("Login", [](eng::Scene&) {
        eng::GameObject::Create(kObjectName)->AddComponent<LoginSceneManager>();
    });
}

// The strings are what the host app calls, so they must stay the same even if a C++ method is
// renamed.
void LoginSceneManager::Awake() {
    RegisterMethod("RespStartParam", &LoginSceneManager::RespStartParam);
    RegisterMethod("SetRefresh_token", &LoginSceneManager::SetRefresh_token);
    RegisterMethod("WechatLoginRemind", &LoginSceneManager::WechatLoginRemind);
    RegisterMethod("iOSLoginSuccess", &LoginSceneManager::iOSLoginSuccess);
    RegisterMethod("ShowLoginLog", &LoginSceneManager::ShowLoginLog);
}

void LoginSceneManager::Start() {
    SceneManagerWithLoading::Start();
    // Set before the age check is created, whose callback finds the scene through this reference.
    Grid::loginSceneManager = this;
    if (!Global::uid.empty()) {
        // A signed-in player back at the title: no splash, no entrance request.
        InitGame(true);
    } else {
        eng::GameObject* splash = UIManager::PushUI(SplashPath);
        // The mask object carries the age check and the server client. It is made only when there
        // is no UIMaskTool yet, so a reload of "Login" does not create a second set.
        if (!UIMaskTool::Instance) {
            if (eng::GameObject* mask = eng::Resources::Instantiate(MaskPath)) {
                mask->AddComponent<UIMaskTool>();
                DetecAddiction* check = mask->AddComponent<DetecAddiction>();
                // Looks the manager up when called instead of capturing this one, because the mask
                // object may outlive it and the current scene should answer.
                check->SetCallBack([] {
                    if (LoginSceneManager* m = Grid::loginSceneManager.get()) m->AfterCheckAddiction();
                });
                mask->AddComponent<NetMessager>();
            } else {
                tLog::LogError("LoginSceneManager: no resource " + MaskPath, "");
            }
            // Must come before the reset of userData at the end of Start, after which this test
            // would always be true.
            if (!Grid::userData) StoreLoginMgr::Init();
        }
        eng::Ref<LoginSceneManager> me(this);
        // Runs when the splash ends, or at once when its resource is missing, so that missing
        // artwork does not stop the start-up.
        auto after = [me] {
            if (LoginSceneManager* m = me.get()) m->CheckNetwork();
        };
        if (splash) {
            splash->AddComponent<EffectAutoDestoryWhenOver>()->InitData("LoginCorvane", after, 1, false);
        } else {
            tLog::LogError("LoginSceneManager: no UI resource Prefabs/UI/" + SplashPath + "; no splash", "");
            after();
        }
    }
    Grid::userData.reset();
    Grid::tryTrainbag.reset();
}

// Without a network the player gets the reload box at once. A missing server client is passed on
// as a failed entrance request and so ends in a reload box too.
void LoginSceneManager::CheckNetwork() {
    if (eng::Application::internetReachability() == eng::NetworkReachability::NotReachable) {
        ReloadBox("当前无网络连接,请联网后进入游戏");
        return;
    }
    NetMessager* net = Global::netMsger.get();
    if (!net) {
        tLog::LogError("LoginSceneManager: no server client", "");
        InitGame(false);
        return;
    }
    eng::Ref<LoginSceneManager> me(this);
    net->GetEntrence([me](bool ok) {
        if (LoginSceneManager* m = me.get()) m->InitGame(ok);
    });
}

// Loading "Login" again runs Start from the beginning, so the retry repeats the network check and
// the entrance request.
void LoginSceneManager::ReloadBox(const std::string& text) {
    ReminderUI::GetInstance()->InitReminderUI(text, "", [] { LoadingSceneManager::LoadingScene("Login"); });
}

void LoginSceneManager::InitGame(bool ok) {
    if (!ok) {
        ReloadBox("获取服务器地址失败!");
        return;
    }
    // Also reached by a signed-in player, for whom no splash was pushed.
    UIManager::PopSpecifiedUI("LoginCorvane");
    StartGame();
    // A connection loss noted earlier is told once: the flag and the text are cleared here, the
    // text only after it has been copied. An empty text gives the general message.
    if (Global::NetWorkLoss) {
        Global::NetWorkLoss = false;
        const std::string word = Global::remindWord.empty() ? std::string("网络连接异常!") : Global::remindWord;
        Global::remindWord.clear();
        ReminderUI::GetInstance()->InitReminderUI(word, "", nullptr);
    }
    if (!DontDestroyTools::Instance) {
        if (eng::GameObject* tools = eng::Resources::Instantiate(ToolsPath)) tools->AddComponent<DontDestroyTools>();
        else tLog::LogError("LoginSceneManager: no resource " + ToolsPath, "");
    }
}

// Pauses left from an earlier scene are cleared first, and the UI manager is initialised before
// the login panel is shown.
void LoginSceneManager::StartGame() {
    TimePause::Clear();
    UIManager::Init();
    LoginUI::GetInstance()->ShowLoginPanel();
    Grid::LoginSceneStart();
    AudioUtil::PlayGameMusic(gameObject(), "default");
    eng::Application::SetTargetFrameRate(60);
    Global::InPortCount = 0;
}

// The end of the age check shows the announcement only to a signed-in player; without a uid
// nothing follows.
void LoginSceneManager::AfterCheckAddiction() {
    tLog::Log("防沉迷结束", "", 1);
    if (Global::uid.empty()) return;
    tLog::Log("显示Notice", "", 1);
    NoticeUI::GetInstance()->Init();
}

// The age check takes over here, and the callback set on it in Start leads on to
// AfterCheckAddiction.
void LoginSceneManager::AndroidLoginSucess() {
    WeixinLoginUI::GetInstance()->PopAndDestroy();
    if (DetecAddiction* check = Global::DetecMgr.get()) check->AddictionChecking();
    else tLog::LogError("LoginSceneManager: no age check; the player cannot go on", "");
}

// The wait and the overlay end before the reply is looked at, so a bad reply cannot leave the
// title covered. When a uid is already set, the reply is dropped.
void LoginSceneManager::RespStartParam(const std::string& resp) {
    HostAnswered();
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    if (!Global::uid.empty()) return;
    // Parsing without exceptions gives a discarded value for bad JSON; that is no object, so every
    // lookup below returns null.
    nlohmann::json j = nlohmann::json::parse(resp, nullptr, false);
    // Returns a pointer into j, valid only while j lives and is unchanged. A missing key and a
    // value that is no string both give null.
    auto text = [&](const char* key) -> const std::string* {
        if (!j.is_object()) return nullptr;
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    const std::string *openid = text("openid"), *unionid = text("unionid"), *nickname = text("nickname");
    // Only openid must be non-empty; unionid and nickname may be empty text but have to be
    // present.
    if (!openid || !unionid || !nickname || openid->empty()) {
        const char* why = j.is_discarded() ? "not JSON" : "\"openid\", \"unionid\" or \"nickname\" is missing or no text";
        // The ids are no secrets, but the reply is cut so a hostile host cannot flood the log.
        tLog::LogError("微信登录得到的用户信息不符合预期!得到:" + resp.substr(0, 200) + "****" + why, "");
        return;
    }
    NetMessager* net = Global::netMsger.get();
    if (!net) {
        tLog::LogError("LoginSceneManager: no server client", "");
        return;
    }
    net->Login_Android(*openid, *unionid, *nickname);
    LittleLoadingUI::GetInstance()->Init(kBusyText);
    // Stored when the request goes out, not when the server accepts it.
    eng::PlayerPrefs::SetInt(Global::LastLoginType, Global::WeiChatLoginTag);
    eng::PlayerPrefs::Save();
}

// Only stores the token: it does not end the host wait, which RespStartParam or WechatLoginRemind
// does.
void LoginSceneManager::SetRefresh_token(const std::string& token) { SLGameManager::SaveRefreshTokenSave(token); }

// Codes "1" to "8" show a box whose button quits the game, and "9" offers a new WeChat sign-in. An
// unlisted code only ends the wait and the overlay.
void LoginSceneManager::WechatLoginRemind(const std::string& code) {
    HostAnswered();
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    // A box already on screen is kept, and this code gets none of its own.
    if (ReminderUI::HasInstance() && ReminderUI::GetInstance()->reminderUI) return;
    static const std::pair<const char*, const char*> kQuit[] = {{"1", "Tid_1214"}, {"2", "error_11"}, {"3", "error_12"},
                                                                {"4", "error_1"},  {"5", "error_2"},  {"6", "error_13"},
                                                                {"7", "error_14"}, {"8", "error_15"}};
    for (auto& [c, text] : kQuit)
        if (code == c) {
            ReminderUI::GetInstance()->InitReminderUI(text, "", [] { QuitGame(); });
            return;
        }
    if (code == "9") {
        eng::Ref<LoginSceneManager> me(this);
        ReminderUI::GetInstance()->InitReminderUI("微信登陆过期，需要重新进行微信授权", "", [me] {
            if (LoginSceneManager* m = me.get()) m->ReLoginWX();
        });
    }
}

// When the call is refused no answer is awaited, so the overlay is taken down here and no timer
// starts.
void LoginSceneManager::ReLoginWX() {
    tLog::Log("点击进行微信登录,LoginWeiXin", "", 1);
    LittleLoadingUI::GetInstance()->Init(kBusyText);
    if (!eng::HostApp::Call("LoginWeiXin")) {
        tLog::LogError("调用LoginWeiXin失败", "");
        LittleLoadingUI::GetInstance()->PopAndDestroy();
        return;
    }
    AwaitHost("LoginWeiXin");
}

// Follows the same steps as ReLoginWX, with the stored token handed to the host.
void LoginSceneManager::RefreshTokenAutoLogin(const std::string& wxToken) {
    tLog::Log("使用本地保存的refresh_token进行自动登录", "", 1);
    LittleLoadingUI::GetInstance()->Init("Tid_login_auto");
    if (!eng::HostApp::Call("CheckRefreshTokenAutoLogin", wxToken)) {
        tLog::LogError("调用CheckRefreshTokenAutoLogin失败", "");
        LittleLoadingUI::GetInstance()->PopAndDestroy();
        return;
    }
    AwaitHost("CheckRefreshTokenAutoLogin");
}

void LoginSceneManager::QuitGame() { eng::Application::Quit(); }

// Goes straight to the age check, without the WeChat panel that AndroidLoginSucess closes first.
void LoginSceneManager::iOSLoginSuccess() {
    if (DetecAddiction* check = Global::DetecMgr.get()) check->AddictionChecking();
    tLog::Log("uid: " + Global::uid, "", 3);
}

void LoginSceneManager::ShowLoginLog(const std::string& text) { tLog::Log(text, "", 1); }
