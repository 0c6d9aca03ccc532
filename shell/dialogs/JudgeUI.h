#pragma once
// The yes/no confirmation. One at a time: a request while one is open is dropped, and neither of
// its callbacks ever runs. It never touches the game-time pause.
//
// Callers that stop game time while asking must keep the pause balanced:
//   - check GetJudgeUI() before adding a level, or release the level at once when InitJudgeUI
//     returns false;
//   - release it on the no path (in `no`) and on the yes path (in `yes`).
//
// The yes button never closes the panel: `yes` does that when it is done (UIManager::PopUI and
// destroy, or DestroyJudgeUI). The no button runs `no` and then closes this very panel.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class JudgeUI : public SingletonBase<JudgeUI> {
public:
    inline static const std::string PanelPath = "Common/JudgeUI";

    // Reads as none once the panel is gone, whatever closed it (its buttons, a pop, a scene change).
    eng::Ref<eng::GameObject> JudgeUi;
    DecendantsBag JudgeUIDecendantsBag;

    // `message` and `title` are text ids or finished texts; "" as title keeps the resource's title,
    // "" as a label gives "chatId_102" (yes) or "chatId_103" (no). `yes` and `no` may be empty.
    // False when a confirmation was already open and this one was dropped.
    bool InitJudgeUI(Global::CallBack yes, const std::string& message, const std::string& title = "",
                     Global::CallBack no = nullptr, const std::string& yesText = "", const std::string& noText = "");
    // Closes the open confirmation wherever it stands on the panel stack.
    void DestroyJudgeUI();
    eng::GameObject* GetJudgeUI() const { return JudgeUi.get(); }
};
