#include "world/QuarterlyReports.h"

#include "shell/util/MathUtil.h"

void QuarterlyReports::SetQualrterlyId() { effId = std::to_string(MathUtil::GetIntRandom(1001, 1032, true)); }
