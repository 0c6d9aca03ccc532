#include "governance/QuarterlyReportUI.h"

#include "data/TimePause.h"
#include "shell/log/NotBuiltYet.h"

void QuarterlyReportUI::InitQuarterlyReportUI() {
    if (initQuarterlyReportUI) return initQuarterlyReportUI();
    NotBuiltYet("QuarterlyReportUI::InitQuarterlyReportUI");
    TimePause::Reduce();
}
