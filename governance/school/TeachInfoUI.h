/*
 * Shows one science row: setData finds the panel's parts, fills them and keeps a copy of the row,
 * so the panel has no content of its own until that call.
 */
#pragma once
// One science's information, over the tree.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"

class TeachInfoUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(TeachInfoUI)
public:
    std::optional<JsonDataManager::Json> data;
    eng::Ref<eng::GameObject> skillType, skillName, skillInfo, requireSkill, areaTxt, content, backBtn, scienceIcon;

    void setData(const JsonDataManager::Json& da);
};
