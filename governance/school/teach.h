#pragma once
// The rule of learning the port's science: materials first, then the prerequisite.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/util/StringUtil.h"

class teach : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(teach)
public:
    // 0 learnt, 1 prerequisite missing, 2 materials (or money) missing; nothing is taken unless 0.
    int LearnScience(const std::vector<StringUtil::ItemEntry>& materialList, const std::string& requirement);
    static bool hasLearnTech(const std::string& id);
};
