#pragma once
// The sea map's sea-event panel: the event's name, texts and picture on the shared event panel;
// closing it applies the event. A test may install `start` in its place.
#include <memory>
#include <string>

#include "shell/core/Global.h"
#include "shell/util/StandInHook.h"

class SailEvent;

class SailEventUI {
public:
    SailEventUI() = delete;

    // Shows the day's sea event; `callback` (may be none) runs when the panel closes.
    static void Start(std::shared_ptr<SailEvent> sailEvent, Global::CallBack callback);
    // The end text with "{%d}" and "{%f}" as the first and second amounts of the preview,
    // without their signs.
    static std::string EndText(SailEvent& sailEvent);
    inline static StandInHook<void(std::shared_ptr<SailEvent>, Global::CallBack)> start;
};
