/*
 * Fills the sea map's start values from one of three sources: the fixed new-game position with the
 * current port's row, a slot summary, or the live ship and map. All three write the same static
 * fields, so the last call before the scene starts decides where the ship appears. InitData reads
 * PortSceneInitData::portTypeId, so the port has to be chosen first.
 */
#include "shell/scene/ExploreSceneInitData.h"

#include "data/rows/world/PortConf.h"
#include "data/save/MiniSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Engine.h"
#include "shell/core/Grid.h"
#include "world/Map.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        ExploreSceneInitData::player_x = 0;
        ExploreSceneInitData::player_y = 0;
        ExploreSceneInitData::forward.reset();
        ExploreSceneInitData::mapNum.reset();
    });
    return true;
}();
}  // namespace

void ExploreSceneInitData::InitData() {
    forward = "8";
    player_x = kStartX;
    player_y = kStartY;
    const std::string port = PortSceneInitData::portTypeId.value_or("");
    // Facing and position are already written here, so a missing row leaves the new-game position
    // combined with the earlier section.
    std::optional<PortConf> row = PortConf::ById(port);
    if (!row) {
        // The section stays as it was: a guessed one would put the ship in the wrong sea.
        tLog::LogError("ExploreSceneInitData::InitData: port \"" + port + "\" has no \"port\" row; section unchanged", "");
        return;
    }
    mapNum = row->area;
}

void ExploreSceneInitData::Refresh(const MiniSave* miniSave) {
    if (!miniSave) return;
    mapNum = miniSave->mapNum;
    player_x = miniSave->player_x;
    player_y = miniSave->player_y;
    forward = miniSave->forward;
}

void ExploreSceneInitData::StorePlayerLocation() {
    if (eng::GameObject* ship = Grid::player.get()) {
        const eng::Vec3 at = ship->transform()->position();
        player_x = at.x;
        player_y = at.y;
        if (std::optional<std::string> facing = ShipForward(*ship)) forward = *facing;
    }
    if (Grid::map) mapNum = Grid::map->mapNum;
}
