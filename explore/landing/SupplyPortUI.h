#pragma once
// The supply port's screen "Explore/supplyPortUI": the fleet's hull, water, food, crew and supply
// share; water and food refilled to the fleet's capacity (water is free), every ship repaired.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class SupplyPortUI : public SingletonBase<SupplyPortUI> {
public:
    inline static const std::string PanelPath = "Explore/supplyPortUI";

    eng::Ref<eng::GameObject> supplyPortUI;
    DecendantsBag SupplyPortUIDecendantsBag;
    eng::Ref<eng::GameObject> repairBtn;

    // False when the screen could not be built.
    bool InitSupplyPortUI();
    void InitSupplyPortUIData();
    void Refresh();
    void ResetRepairButton();
    void SupplyBtn();
    void RepairShipsBtn();

};
