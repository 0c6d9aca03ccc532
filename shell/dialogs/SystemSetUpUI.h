#pragma once
// The settings panel: music on and off, back to the title, and changing the account.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Text;
}

class SystemSetUpUI : public SingletonBase<SystemSetUpUI> {
public:
    inline static const std::string PanelPath = "Common/SystemSetUpUI";

    eng::Ref<eng::GameObject> uiobj;
    DecendantsBag uibag;
    // "StatusTxt": the music state.
    eng::Ref<eng::Text> status;
    // "judge_button_yesText": the label of the music button.
    eng::Ref<eng::Text> btnTxt;

    void Init();
    void InitStatus();
    void SetButtonScript();
    void Exit();
    void SwitchMusic();
    void LoginPanel();
    void ChangeAccount();
};
