#pragma once
// The palace panel. So far its speaker's refusal line after a rank task is turned down.
#include <string>

#include "shell/ui/SingletonBase.h"

class PalaceMainUI : public SingletonBase<PalaceMainUI> {
public:
    // The speaker the open palace panel shows; empty while no speaker is loaded.
    std::string speakerIcon;
    std::string speakerName;

    // The speaker's one line "chatId_446" (slot 1, y 400, no callback); nothing without a speaker.
    void ShowRejectDiag();
    // Opens the palace of the current port.
    static void InitPalacePanel();
};
