#pragma once
// The one-press event panel "Explore/FloatEvent" the war, history and sea-event popups share until
// each gets its own: a name, a begin text, an optional picture, an end text and one button.
#include <string>

#include "shell/core/Global.h"

class FloatEventPanel {
public:
    inline static const std::string PanelPath = "Explore/FloatEvent";

    FloatEventPanel() = delete;

    // Opens the panel; its button closes it and then runs `onPress`. `picture` is a sprite path
    // below Sprites/, or "" for none. False (one error line) when the panel could not open: the
    // caller then goes on as if it had been pressed.
    static bool Open(const std::string& name, const std::string& begin, const std::string& end,
                     const std::string& picture, Global::CallBack onPress);
    // Opens the panel, or runs `onPress` at once when it cannot open.
    static void OpenOrGoOn(const std::string& name, const std::string& begin, const std::string& end,
                           const std::string& picture, Global::CallBack onPress);
};
