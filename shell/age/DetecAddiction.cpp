/*
 * Decides whether the signed-in player may go on, from an age stored per user id.
 * AddictionChecking either opens the real-name panel, shows the message whose button quits, or
 * records the uid and runs the callback. The panel's own callback runs the same check again, so an
 * age stored meanwhile is what decides the second time.
 */
#include "shell/age/DetecAddiction.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "shell/age/AddictionMsgBox.h"
#include "shell/age/ChinaIDSystem.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(DetecAddiction);

namespace {
// The uid whose check passed; forgotten with the process (and between tests).
std::string g_passedUid;
// The initialiser runs the lambda once at start-up, which is what installs the hook; the bool
// itself carries nothing.
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { g_passedUid.clear(); });
    return true;
}();
}  // namespace

void DetecAddiction::Start() {
    if (!Global::DetecMgr) Global::DetecMgr = this;
}

void DetecAddiction::AddictionChecking() {
    if (Global::uid.empty()) {
        tLog::LogError("用户还没登录，uid为空", "");
        return;
    }
    Global::age = _ReadInt(AgeKey, 0);
    if (Global::age == 0) {
        ShowIDPanel(true);
        return;
    }
    // A stored -1 is refused here as well, since only 0 means no age yet; 17 is refused and 18
    // goes on.
    if (Global::age < 18) {
        AddictionMsgBox::GetInstance()->Init("您的信息显示您是未成年人，此游戏暂不能对您开放。", "关闭", [] { QuitGame(); });
        return;
    }
    // Set before the callback, because whatever that starts may ask MayPlay and would still be
    // told no.
    g_passedUid = Global::uid;
    ContinueGame();
}

void DetecAddiction::ShowIDPanel(bool) {
    if (idPanel_) return;
    tLog::Log("加载ID面板！", "", 1);
    eng::GameObject* panel = eng::Resources::Instantiate(IDSystemPath);
    if (!panel) {
        tLog::LogError("DetecAddiction: no UI resource " + IDSystemPath, "");
        return;
    }
    ChinaIDSystem* ids = panel->AddComponent<ChinaIDSystem>();
    idPanel_ = ids;
    eng::Ref<DetecAddiction> me(this);
    ids->SetCallBack([me] {
        if (DetecAddiction* d = me.get()) d->AddictionChecking();
    });
}

void DetecAddiction::SetLocalAge(int age) { _SetInt(AgeKey, age); }

void DetecAddiction::ContinueGame() {
    if (_Callback) _Callback();
}

void DetecAddiction::QuitGame() { eng::Application::Quit(); }

int DetecAddiction::_ReadInt(const std::string& key, int defaultValue) {
    return eng::PlayerPrefs::GetInt(Global::uid + "_" + key, defaultValue);
}

void DetecAddiction::_SetInt(const std::string& key, int value) {
    eng::PlayerPrefs::SetInt(Global::uid + "_" + key, value);
    eng::PlayerPrefs::Save();
}

std::string DetecAddiction::_ReadString(const std::string& key, const std::string& defaultValue) {
    return eng::PlayerPrefs::GetString(Global::uid + "_" + key, defaultValue);
}

void DetecAddiction::_SetString(const std::string& key, const std::string& value) {
    eng::PlayerPrefs::SetString(Global::uid + "_" + key, value);
    eng::PlayerPrefs::Save();
}

// Comparing uids instead of keeping a flag makes the pass lapse when another user signs in. The
// empty test stops two empty strings from matching before any check.
bool DetecAddiction::Passed() { return !Global::uid.empty() && g_passedUid == Global::uid; }

bool DetecAddiction::MayPlay(const std::string& what) {
    if (Passed()) return true;
    tLog::Log(what + ": 防沉迷检查未通过，不能开始游戏", "", 1);
    return false;
}
