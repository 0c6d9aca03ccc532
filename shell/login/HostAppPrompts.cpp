// What the host-app stand-in offers in a window when the game asks it for a WeChat sign-in: the
// two answers a phone's host app gives, sent to the Login scene's manager by the same callbacks
// the scripts' host-callback sends.
#include "engine/platform/HostApp.h"
#include "shell/LoginSceneManager.h"

namespace {

const bool kPrompts = [] {
    const std::string manager = LoginSceneManager::kObjectName;
    // One desktop WeChat user, so a developer's saves are found again on the next run.
    const std::string user = R"({"openid": "wx-desktop", "unionid": "wx-desktop", "nickname": "桌面船长"})";
    for (const char* method : {"LoginWeiXin", "CheckRefreshTokenAutoLogin"})
        eng::HostApp::SetPrompt(method, "host app stand-in: WeChat sign-in",
                                {{"authorise", manager, "RespStartParam", user},
                                 // "2": the player refused to authorise the game
                                 {"refuse", manager, "WechatLoginRemind", "2"}});
    return true;
}();

}  // namespace
