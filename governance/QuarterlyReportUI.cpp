#include "governance/QuarterlyReportUI.h"

#include "data/player/DayEndHooks.h"
#include "governance/reports/QuarterlyReportPanel.h"

namespace {
// The quarter's chat hands over to the report through this.
const StandInInstall kDayEnd([] { DayEndHooks::quarterlyReport = [] { QuarterlyReportUI::InitQuarterlyReportUI(); }; });
}  // namespace

void QuarterlyReportUI::InitQuarterlyReportUI() {
    if (initQuarterlyReportUI) return initQuarterlyReportUI();
    QuarterlyReportPanel::Open();
}
