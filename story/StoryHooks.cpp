// The story hook's entries in the features that report to it without knowing the task book.
#include "data/fleet/FleetHooks.h"
#include "story/TaskBag.h"

namespace {
const StandInInstall kStoryReports([] {
    // Goods coming aboard.
    FleetHooks::checkStory = [](const std::string& event, const std::string& id, const std::string& num) {
        TaskBag::CheckStory(event, id, num, nullptr, CountryType::Country_None, true);
    };
});
}  // namespace
