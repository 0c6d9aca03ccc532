#pragma once
// The quarterly report's entry, light enough for the calendar's side: the panel itself is
// QuarterlyReportPanel (governance/reports/QuarterlyReportPanel.h). A test may install
// `initQuarterlyReportUI` in the panel's place.
#include "shell/util/StandInHook.h"

class QuarterlyReportUI {
public:
    QuarterlyReportUI() = delete;

    // Opens the report; it gives back the pause level the quarter's chat holds when it closes.
    static void InitQuarterlyReportUI();
    inline static StandInHook<void()> initQuarterlyReportUI;
};
