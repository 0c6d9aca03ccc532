#pragma once
// The quarterly report panel. Only its entry exists so far: a test or the panel's owner may install
// `initQuarterlyReportUI`. Left empty, it gives back the pause level the quarter's chat holds, as
// the panel's close button would; otherwise game time would stop after every quarter.
#include "shell/util/StandInHook.h"

class QuarterlyReportUI {
public:
    QuarterlyReportUI() = delete;

    static void InitQuarterlyReportUI();
    inline static StandInHook<void()> initQuarterlyReportUI;
};
