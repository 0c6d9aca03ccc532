// The story hook's entries in the features that report to it without knowing the task book.
#include "data/fleet/FleetHooks.h"
#include "story/TaskBag.h"

namespace {
const StandInInstall kStoryReports([] {
    // Goods coming aboard.
    FleetHooks::checkStory = [](const std::string& event, const std::string& id, const std::string& num) {
        TaskBag::CheckStory(event, id, num, nullptr, CountryType::Country_None, true);
    };
    // Goods leaving the hold, and goods already aboard when a task counting them is taken.
    FleetHooks::goodsReduce = [](const std::string& id, int num) { TaskBag::CheckAnnualAndMarketTaskGoodsReduce(id, num); };
    FleetHooks::marketTaskGoods = [](const std::string& id, const std::string& num) { TaskBag::CheckMarketTask("11", id, num); };
    FleetHooks::annualTaskGoods = [](const std::string& id, const std::string& num) {
        TaskBag::CheckAnnualTask("11", id, num, nullptr, CountryType::Country_None);
    };
});
}  // namespace
