// The story hook's entries in the features that report to it without knowing the task book.
#include "battle/BattleSceneManager.h"
#include "data/fleet/FleetHooks.h"
#include "story/TaskBag.h"

namespace {
const StandInInstall kStoryReports([] {
    // A battle about to begin: a step may speak first, and then hands the opening back.
    BattleSceneManager::checkStory = [](const std::string& event, const std::string& place, const std::string& sub,
                                        std::function<void()> close, int nation, bool showNormalTalk) {
        return TaskBag::CheckStory(event, place, sub, close, static_cast<CountryType>(nation), showNormalTalk);
    };
    // Goods coming aboard.
    FleetHooks::checkStory = [](const std::string& event, const std::string& id, const std::string& num) {
        TaskBag::CheckStory(event, id, num, nullptr, CountryType::Country_None, true);
    };
});
}  // namespace
