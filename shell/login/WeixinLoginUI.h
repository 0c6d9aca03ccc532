#pragma once
// The sign-in panel ("Login/weixinLogin"): WeChat through the host app, or the store platform's
// sign-in. It covers the title, so nothing of the menu can be tapped while it is open. One
// sign-in at a time: a store sign-in that waits ignores further taps, and a WeChat tap ignores
// the next ones for half a second.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Coroutine.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class WeixinLoginUI : public SingletonBase<WeixinLoginUI> {
public:
    inline static const std::string PanelPath = "Login/weixinLogin";
    inline static const std::string StoreButton = "storeLogin";
    static constexpr float kTapPause = 0.5f;

    eng::Ref<eng::GameObject> weixinLoginUI;
    DecendantsBag WeixinLoginUIBag;
    bool canclick = true;
    // A store sign-in is under way.
    bool storeWaiting = false;

    void Init();
    void WXLogin();
    void TapLogin();
    eng::Coroutine _OnTapLogin();
    // Removes the panel and every panel above it; nothing when it is not open.
    void PopAndDestroy();
};
