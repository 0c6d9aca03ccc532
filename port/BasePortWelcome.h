#pragma once
// The speaker of one port building: the name, portrait and greeting the building's panels show.
// The pick of a speaker for the building, the sea area and the port's nation comes with the port
// town; until then every building has the same harbour official.
#include <string>

#include "shell/scene/PortSceneInitData.h"

class BasePortWelcome {
public:
    std::string name;    // shown name text id
    std::string iconId;  // picture below "Sprites/icon/roleIcon/"
    std::string str;     // greeting line

    explicit BasePortWelcome(PortBuildId buildId);

    PortBuildId buildId;
};
