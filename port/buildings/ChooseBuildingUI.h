#pragma once
// The chooser of the six public buildings for an empty public plot.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class ChooseBuildingUI : public SingletonBase<ChooseBuildingUI> {
public:
    inline static const std::string PanelPath = "Common/PortBuilding/chooseBiulding";

    eng::Ref<eng::GameObject> ChooseBuildingPanel;
    DecendantsBag ChooseBuiuldingBag;
    int index = 0;

    static void InitChooseBiuldingPanel(int index);
    // Refused with "Tid_762" while the port is not developed (the chooser stays).
    void clickBuild(const std::string& id);
    // The first-level rows of the six buildings, in button order.
    static std::array<std::string, 6> InitData();
};
