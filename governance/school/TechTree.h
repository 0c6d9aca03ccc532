#pragma once
// The rows of the research tree.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"

class TechTree : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(TechTree)
public:
    // The "science" rows of that type, by id compared as text ("sci_10" before "sci_2").
    static std::vector<JsonDataManager::Json> getData(const std::string& indexStr);
    static bool hasLearnTech(const std::string& id);
};
