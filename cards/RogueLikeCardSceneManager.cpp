#include "cards/RogueLikeCardSceneManager.h"

#include "shell/audio/AudioUtil.h"
#include "shell/core/Grid.h"

REGISTER_COMPONENT(RogueLikeCardSceneManager);

namespace {
// The music picks the card run's battle track by the live manager's row.
const StandInInstall kMusic([] {
    AudioUtil::cardRunBattleType = [] {
        RogueLikeCardSceneManager* manager = Grid::rogueLikeCardSceneManager.get();
        return manager ? manager->roguelikecardbattleconf.type : std::string();
    };
});
}  // namespace

void RogueLikeCardSceneManager::Remember() { Grid::rogueLikeCardSceneManager = this; }
