/*
 * Holds what the two-tab research screen works with: references to its scene objects, two lists of
 * "science" rows and a counter. The engine enters through Start, the two switch methods choose the
 * tab, and Fill takes a panel together with the row list it is to show.
 */
#pragma once
// The research tree: two panels of cells, the battle tab (types 1 and 2) and the sea tab (3, 4).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"

// A forward declaration is enough here, since the class only holds a reference to it.
class TechTree;

class TechTreeUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(TechTreeUI)
public:
    static constexpr int kCounterOver = 20;

    eng::Ref<TechTree> techTree;
    eng::Ref<eng::GameObject> panel1, panel2, seaBtn, battleBtn, backBtn, treeType1, treeType2, content;
    std::vector<JsonDataManager::Json> list1, list2;
    int LearnSkillNum = 0;

    void Start() override;
    void switchSeaSkill();
    void switchBattleSkill();
    void refresh();
    void initItemData(const JsonDataManager::Json& data, eng::GameObject* item);
    void onCellSelected(const std::string& item, const std::vector<JsonDataManager::Json>& list);
    void AddListener();

private:
    void Mark(bool sea);
    void Fill(eng::GameObject* panel, const std::vector<JsonDataManager::Json>& list);
};
