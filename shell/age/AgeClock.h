#pragma once
// Today's date for the age checks: the device's local date, unless a test or the script step
// `today YYYY-MM-DD` has set one. The one place the real-name panel asks what day it is.
#include <optional>

#include "common/IdRules.h"

class AgeClock {
public:
    AgeClock() = delete;

    static tidemark::IdRules::Date Today();
    // A set date holds until cleared (none) or until the engine shuts down.
    static void Set(std::optional<tidemark::IdRules::Date> date);
};
