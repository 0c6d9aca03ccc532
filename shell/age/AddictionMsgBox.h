#pragma once
// The age checks' message box: the common message box made directly, off the panel stack, above
// every panel but the busy overlay. Game time stands still while it is shown, and runs again
// however it ends: its button, or the scene that held it ending.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"

class AddictionMsgBox : public SingletonBase<AddictionMsgBox> {
public:
    inline static const std::string ResourcePath = "Prefabs/UI/Common/ReminderUI";
    // Above the stacked panels and the real-name panel, under the busy overlay.
    static constexpr int kSortingOrder = 10064;

    eng::Ref<eng::GameObject> MessageBox;

    // Text id `str`, button label `strBtn` ("" = "确认"); `callback` (may be empty) runs after the
    // box has closed. A second box while one is shown is only logged.
    void Init(const std::string& str, const std::string& strBtn, Global::CallBack callback);
    void InitData(const std::string& str, const std::string& strBtn, Global::CallBack callback);
    void KillSelf();
};
