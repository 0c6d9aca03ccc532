#pragma once
// The popup of a dated history event: the opening dialogue, the event in three presses, the
// closing dialogue at the caller's height, then the caller's callback. The calendar and the
// prologue call `Start`; a test may install `start` in its place.
#include <memory>
#include <string>

#include "explore/events/EventPopupBase.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/util/StandInHook.h"

class History;

class HistoryUI : public SingletonBase<HistoryUI>, public EventPopupBase {
public:
    std::shared_ptr<History> history;

    // The history event of row `id`; its closing dialogue plays at chat height `y` and `callBack`
    // (may be none) runs when it is done. A row that cannot be read is an error line, no popup
    // and no pause; the callback still runs, so the prologue goes on.
    static void Start(const std::string& id, Global::CallBack callBack, int y);
    inline static StandInHook<void(const std::string&, Global::CallBack, int)> start;

    // The panel; the press's end plays the closing dialogue at `y` and then `callBack`.
    void Init(Global::CallBack callBack, int y);
    void InitUI(Global::CallBack callBack, int y);
    void ShowInfo(Global::CallBack callBack, int y);
    // The pause released, then the caller's callback.
    static void ContinueTime(const Global::CallBack& callBack);
};
