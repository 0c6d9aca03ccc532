#include "shell/login/AnimEvents.h"

#include "engine/platform/PlayerPrefs.h"
#include "shell/core/Global.h"
#include "shell/login/WeixinLoginUI.h"

REGISTER_COMPONENT(AnimEvents);

void AnimEvents::Awake() { RegisterMethod("ShowWecahtLogin", &AnimEvents::ShowWecahtLogin); }

void AnimEvents::ShowWecahtLogin() {
    // The route used last time is read, but each start offers both again.
    (void)eng::PlayerPrefs::GetInt(Global::LastLoginType, Global::NoneLoginTag);
    if (Global::uid.empty()) WeixinLoginUI::GetInstance()->Init();
}
