/*
 * Signs the player in and out through the store SDK and keeps the open id and nickname in static
 * strings, which callers read once StoreLogin's future yields 0. A login the SDK already holds is
 * answered at once; otherwise the SDK's callback completes the future. StoreLogOut and an engine
 * reset empty the strings again.
 */
#include "shell/login/StoreLoginMgr.h"

#include "engine/platform/StoreSdk.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "shell/core/Global.h"
#include "shell/log/tLog.h"
#include "shell/net/NetMessager.h"

namespace {
// The constant exists for its initialiser, which registers the hook while static objects are being
// built.
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        StoreLoginMgr::StoreUserUID.clear();
        StoreLoginMgr::StoreUserNAME.clear();
        StoreLoginMgr::StoreUserOPENID.clear();
    });
    return true;
}();
}  // namespace

void StoreLoginMgr::Init() {
    eng::StoreSdk::EnableAnalytics(AnalyticsChannel(), eng::Application::version());
    eng::StoreSdk::Init();
}

std::string StoreLoginMgr::AnalyticsChannel() { return std::to_string(Global::uch) + "_" + NetMessager::SUB_CHANNEL; }

eng::Future<int> StoreLoginMgr::StoreLogin() {
    eng::Promise<int> result;
    // A token alone is not enough: without a profile to go with it the full login below runs.
    if (!eng::StoreSdk::currentAccessToken().empty()) {
        if (std::optional<eng::StoreProfile> p = eng::StoreSdk::profile()) {
            StoreUserUID = p->openId;
            StoreUserNAME = p->nickname;
            result.Set(ResultCode_Success);
            return result.future();
        }
    }
    tLog::Log("商店账号未登录，开始登录", "", 1);
    // The callback owns a copy of the promise because the local one ends with this function. Each
    // branch sets it, or the coroutine waiting on the future would never resume.
    eng::StoreSdk::Login([result](const eng::StoreLoginResult& r) mutable {
        if (r.ok()) {
            std::optional<eng::StoreProfile> p = eng::StoreSdk::profile();
            StoreUserUID = p ? p->openId : r.profile.openId;
            StoreUserNAME = r.profile.nickname;
            tLog::Log("商店账号登录成功：" + StoreUserNAME, "", 3);
            result.Set(ResultCode_Success);
        } else if (r.errorCode == eng::StoreSdk::kErrorCancelled) {
            tLog::LogError("登录取消", "");
            result.Set(ResultCode_Cancel);
        } else if (r.errorCode == eng::StoreSdk::kErrorNotInitialised) {
            tLog::LogError("其他错误登陆异常：" + r.message, "");
            result.Set(ResultCode_Fail);
        } else {
            tLog::LogError("未知原因导致登陆失败！", "");
            result.Set(ResultCode_Fail);
        }
    });
    return result.future();
}

void StoreLoginMgr::StoreLogOut() {
    // With no user recorded nothing happens, so the SDK's Logout is not called either.
    if (StoreUserUID.empty()) return;
    tLog::Log("商店账号登出：" + StoreUserNAME, "", 3);
    StoreUserUID.clear();
    StoreUserNAME.clear();
    StoreUserOPENID.clear();
    eng::StoreSdk::Logout();
}
