#pragma once
// The popup of a regional war breaking out: the war's sections and ports go to the standing, the
// opening dialogue, the war in three presses, the closing dialogue, then the war is the one in
// progress. The calendar calls `Start`; a test may install `start` in its place.
#include <memory>
#include <string>
#include <vector>

#include "explore/events/EventPopupBase.h"
#include "shell/ui/SingletonBase.h"
#include "shell/util/StandInHook.h"

class BattleEvent;

class BattleEventUI : public SingletonBase<BattleEventUI>, public EventPopupBase {
public:
    std::shared_ptr<BattleEvent> battleEvent;
    std::string date;               // "Y-M-D" that started the war
    std::vector<std::string> area;  // the war's sections

    // The war event of row `id` breaking out; `date` is the "Y-M-D" key that started it. A row
    // that cannot be read is an error line and nothing else: no popup, no pause.
    static void Start(const std::string& id, const std::string& date);
    inline static StandInHook<void(const std::string&, const std::string&)> start;

    // The war's sections (those the event drew when it was made) and all their ports join the
    // standing's lists, each once.
    void ExecutorEvent();
    void Init();
    void InitUI();
    void ShowInfo();
    void ContinueTime();
};
