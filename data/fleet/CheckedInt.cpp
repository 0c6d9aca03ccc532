/*
 * Writes the error line for a value that did not fit; the clamping is done by the callers, so this
 * only names quantity and value.
 */
#include "data/fleet/CheckedInt.h"

#include <string>

#include "shell/log/tLog.h"

namespace fleetnum {

void ReportBadConversion(std::string_view what, double value) {
    std::string text = std::isnan(value)   ? "NaN"
                       : std::isinf(value) ? (value > 0 ? "+inf" : "-inf")
                                           : std::to_string(value);
    tLog::LogError(std::string(what) + ": " + text + " does not fit its integer field, clamped", "");
}

}  // namespace fleetnum
