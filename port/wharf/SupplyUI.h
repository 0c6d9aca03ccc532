#pragma once
// The wharf's supply panel: hull, water, food and crew against their maxima, the restock, the
// repair and the way to the storage split.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Team;

class SupplyUI : public SingletonBase<SupplyUI> {
public:
    inline static const std::string PanelPath = "Port/Wharf/SupplyUI";

    Team* team = nullptr;
    eng::Ref<eng::GameObject> supplyUI;
    DecendantsBag SupplyUIDecendantsBag;
    eng::Ref<eng::GameObject> repairBtn;

    static void InitSupplyUI();
    void InitData();
    // Redraws the open panel; nothing when it is closed.
    static void Refresh();
    // The repair button looks usable only while a hull is damaged.
    void ResetRepairButton();

    SupplyUI();
};
