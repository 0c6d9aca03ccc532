#pragma once
// The one-button message box. Not built yet: this stand-in only says so, once.
#include <string>

#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"

class ReminderUI : public SingletonBase<ReminderUI> {
public:
    // Opens the box with text id `str`, button label `strBtn` ("" = the resource's) and `callback`
    // (may be empty); false when no box opened.
    bool InitReminderUI(const std::string& str, const std::string& strBtn, Global::CallBack callback);
};
