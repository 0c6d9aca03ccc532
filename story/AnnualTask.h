#pragma once
// The yearly assessment task: the fields the sea HUD shows, the saved record, and the calendar's
// daily check. Its texts are rebuilt from table "assesstask" after a load.
#include <cstdint>
#include <string>

#include "data/rows/Enums.h"
#include "shell/util/StandInHook.h"

class AnnualTask {
public:
    std::string id;
    std::string rank;  // noble-rank name number, as text
    int64_t num = 0;   // the target
    std::string type;  // not saved
    std::string info;  // not saved
    std::string desc;  // not saved
    std::string goods;
    bool conquerPort = false;
    CountryType country = CountryType::Country_None;
    int32_t result = 0;  // not saved
    int64_t progress = 0;
    int32_t timeLeft = 360;  // days
    bool accepted = false;
    std::string fleetType;  // not saved

    // The target is above 0 and the progress has reached it.
    bool Completed() const { return num > 0 && progress >= num; }

    // The day's countdown and the January result or panel; nothing until the task book is built
    // (a test or its owner may install `checkProgress`).
    static void CheckProgress();
    inline static StandInHook<void()> checkProgress;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("rank", self.rank);
        v("num", self.num);
        v("goods", self.goods);
        v("conquerPort", self.conquerPort);
        v("country", self.country);
        v("progress", self.progress);
        v("timeLeft", self.timeLeft);
        v("accepted", self.accepted);
    }
};
