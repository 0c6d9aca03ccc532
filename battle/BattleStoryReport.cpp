// The battle's opening reported to the story hook: a step may speak first, and then hands the
// opening back.
#include "battle/BattleSceneManager.h"
#include "story/TaskBag.h"

namespace {
const StandInInstall kStoryOpening([] {
    BattleSceneManager::checkStory = [](const std::string& event, const std::string& place, const std::string& sub,
                                        std::function<void()> close, int nation, bool showNormalTalk) {
        return TaskBag::CheckStory(event, place, sub, close, static_cast<CountryType>(nation), showNormalTalk);
    };
});
}  // namespace
