#pragma once
// The one-button message box. One at a time: a message while one is shown is dropped with a log
// line, and its callback never runs. The box is closed before its callback runs, so the callback
// may open the next box. It never touches the game-time pause: a caller that stopped game time
// releases its level in the callback, or at once when InitReminderUI returns false.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class ReminderUI : public SingletonBase<ReminderUI> {
public:
    inline static const std::string PanelPath = "Common/ReminderUI";

    // Reads as none once the box is gone, whatever closed it.
    eng::Ref<eng::GameObject> reminderUI;
    DecendantsBag ReminderUIDecendantsBag;

    // Opens the box with text id `str`, button label `strBtn` ("" = the resource's) and `callback`
    // (may be empty); false when no box opened.
    bool InitReminderUI(const std::string& str, const std::string& strBtn, Global::CallBack callback);
    // Fills the box just opened.
    void InitData(const std::string& str, const std::string& strBtn, Global::CallBack callback);
    // Closes the open box wherever it stands on the panel stack.
    void DestroyReminderUI();
};
