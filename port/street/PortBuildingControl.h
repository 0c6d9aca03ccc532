#pragma once
// On the street panel: carries out the building changes the building panel and the removal
// confirmation have checked, and lights the street people's bubbles in turn.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class PortInfo;

class PortBuildingControl : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(PortBuildingControl)
public:
    PortBuildingControl();

    std::shared_ptr<PortInfo> portInfo;
    bool isPortComing = false;
    int index = 0;  // the NPC whose bubble was shown last

    void Start() override;

    // Each answers whether the port took the change (it refuses a payment the player cannot make);
    // the line and the story hook follow only a change that happened.
    bool AddBuild(int index, const std::string& id);
    bool RepairBuilding(int index, const std::string& id);
    bool LevelUpBuild(int index);
    bool LevelUpAncBuild(int index, const std::string& id);
    // False when the plot holds nothing.
    bool RemoveBuilding(int index);
    void ChangeTalk();

private:
    bool LevelUp(int index, const std::string& line);
};
