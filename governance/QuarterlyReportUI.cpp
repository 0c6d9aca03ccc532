#include "governance/QuarterlyReportUI.h"

#include "data/TimePause.h"
#include "data/player/DayEndHooks.h"
#include "shell/log/NotBuiltYet.h"

namespace {
// The quarter's chat hands over to the report through this.
const StandInInstall kDayEnd([] { DayEndHooks::quarterlyReport = [] { QuarterlyReportUI::InitQuarterlyReportUI(); }; });
}  // namespace

void QuarterlyReportUI::InitQuarterlyReportUI() {
    if (initQuarterlyReportUI) return initQuarterlyReportUI();
    NotBuiltYet("QuarterlyReportUI::InitQuarterlyReportUI");
    TimePause::Reduce();
}
