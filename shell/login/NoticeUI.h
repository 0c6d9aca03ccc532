#pragma once
// The announcement ("Login/Notice") shown once the player has signed in and passed the age
// check; opening it rebuilds the title menu, whose continue button follows the summaries the
// sign-in brought.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class NoticeUI : public SingletonBase<NoticeUI> {
public:
    inline static const std::string PanelPath = "Login/Notice";
    inline static const std::string NoticeId = "Tid_notice";

    eng::Ref<eng::GameObject> noticePanel;
    DecendantsBag noticePanelBag;
    const std::string NoticeStr;

    NoticeUI();
    void Init();
    // Closes the announcement (the panel holding its button).
    void Destory();
};
