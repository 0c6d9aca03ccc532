/*
 * Opens up the map around the ship when it starts: the tile under it gets its views created and
 * its mist removed, provided a MapView already exists. The contact position is the ship's position
 * shifted by `checkOffset`. The weather and discovery calls only report that they are not built.
 */
#include "explore/ExplorePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "explore/map/MapView.h"
#include "shell/log/NotBuiltYet.h"
#include "world/sections/LocationUtil.h"

REGISTER_COMPONENT(ExplorePlayer);

eng::Vec3 ExplorePlayer::GetPlayerPosition() const {
    eng::Vec3 p = gameObject()->transform()->position();
    return {p.x + checkOffset.x, p.y + checkOffset.y, p.z};
}

void ExplorePlayer::Start() {
    if (!MapView::HasInstance()) return;
    const eng::Vec3 p = gameObject()->transform()->position();
    // The tile comes from the ship's own position, without `checkOffset`.
    const X_Y tile = LocationUtil::FindLocation(p.x, p.y);
    auto view = MapView::GetInstance();
    view->CreateView(tile.x, tile.y, PlayerForward::rest);
    view->RemoveMist(tile.x, tile.y, PlayerForward::rest);
}

void ExplorePlayer::WeatherEffect() { NotBuiltYet("ExplorePlayer::WeatherEffect"); }

void ExplorePlayer::ShowFindPort(const std::string&) { NotBuiltYet("ExplorePlayer::ShowFindPort"); }

void ExplorePlayer::ShowFindCity(const std::string&) { NotBuiltYet("ExplorePlayer::ShowFindCity"); }
