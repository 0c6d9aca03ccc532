/*
 * Finds the current section's name, treating an empty one as absent, so a returned value is never
 * empty.
 */
#include "world/CurrentSection.h"

#include "shell/core/Grid.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "world/Map.h"

std::optional<std::string> CurrentSection::MapNum() {
    if (Grid::map && !Grid::map->mapNum.empty()) return Grid::map->mapNum;
    if (ExploreSceneInitData::mapNum && !ExploreSceneInitData::mapNum->empty()) return ExploreSceneInitData::mapNum;
    return std::nullopt;
}
