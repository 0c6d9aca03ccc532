#pragma once
// The popup of the day's sea event: no opening dialogue; its name and text, its picture at the
// first press, its closing text with the amounts at the second, and at the close its sound and
// its effect on the fleet. The calendar calls `Start`; a test may install `start` in its place.
#include <memory>
#include <string>

#include "explore/events/EventPopupBase.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/util/StandInHook.h"

class SailEvent;

class SailEventUI : public SingletonBase<SailEventUI>, public EventPopupBase {
public:
    std::shared_ptr<SailEvent> sailEvent;
    Global::CallBack callback;

    // Shows the day's sea event; `callback` (may be none) runs when the panel closes. No event:
    // only the callback.
    static void Start(std::shared_ptr<SailEvent> sailEvent, Global::CallBack callback);
    inline static StandInHook<void(std::shared_ptr<SailEvent>, Global::CallBack)> start;

    // The end text with "{%d}" and "{%f}" as the first and second amounts of the preview, without
    // their signs; a placeholder without its amount stays as it is (an error line when the
    // preview has no amount at all).
    static std::string EndText(SailEvent& sailEvent);

    void Init();
    void InitUI();
    void ShowInfo();
    // The effect applied, the event dropped, the pause released, the callback.
    void ContinueTime();
};
