#pragma once
// The world panel ("Common/Map/Worldmap"): the two worlds, each opening its area map once one of
// its sections was visited, and the counts of main ports and visited sections.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/UIHelper.h"

class WorldMapUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(WorldMapUI)
public:
    inline static const std::string PanelPath = "Common/Map/Worldmap";

    int mainPort = 0;
    int sumMainPort = 0;
    int exporeNum = 0;  // visited sections
    DecendantsBag CannonroomUIDecendantsBag;

    void Start() override;
    // Whether a visited section lies in world `worldId`.
    static bool playerIntoWorld(int worldId);
    // Over a loaded section's ports (supply ports left out): palaces into `sumMainPort`, the found
    // ones of them into `mainPort`, when the section lies in world `worldId`.
    void WorldMainPortCount(const nlohmann::ordered_json& layout, const std::string& mapId, int worldId);
    void DestoryPanel();
};
