/*
 * Keeps the panel's scene references beside the science row on show and its parsed material list.
 * The rule of learning itself sits in teach, whose LearnScience takes a list of the same type as
 * materialList.
 */
#pragma once
// The teaching panel of the port's science.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/util/StringUtil.h"

class teach;

class teachUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(teachUI)
public:
    eng::Ref<teach> teach_;
    eng::Ref<eng::GameObject> skillType, skillName, skillInfo, requireSkill, areaTxt, content, treeBtn, learnBtn,
        scienceIcon;
    // Empty as long as no row has been set, so test it before reading.
    std::optional<JsonDataManager::Json> data;
    std::vector<StringUtil::ItemEntry> materialList;

    void Start() override;
    void initUI();
    void LearnScience();

private:
    void SetLearnable(bool on);
};
