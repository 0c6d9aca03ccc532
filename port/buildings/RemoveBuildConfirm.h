#pragma once
// The confirmation of a building's removal, with the refund it pays.
#include <string>

#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/PortBuild.h"

class RemoveBuildConfirm : public SingletonBase<RemoveBuildConfirm> {
public:
    inline static const std::string PanelPath = "Port/PortBuilding/RemoveBuildConfirm";

    eng::Ref<eng::GameObject> RemoveBuildConfirmObj;
    DecendantsBag RemoveBuildConfirmBag;
    PortBuild portBuild;
    int index = 0;

    static void Init(PortBuild portBuild, int index);
    void RemoveBuilding();
    void Cancel();

    // The refund of removing a building (PortBuild::GetRemovalRefund); without an argument the
    // confirmation's own building.
    static SaveMap<int32_t> GetAllRequirementData(const PortBuild& buildingRemove);
    SaveMap<int32_t> GetAllRequirementData() const { return GetAllRequirementData(portBuild); }
};
