#pragma once
// The market-task NPC of the street: offers the port's market task once, takes it back when it is
// done, and leaves when the port's task is over.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

class RoleItemUI : public SingletonBase<RoleItemUI> {
public:
    inline static const std::string PanelPath = "Port/PortBuilding/role";

    eng::Ref<eng::GameObject> roleUI;

    // Makes or remakes the NPC and binds its tap for the port's state.
    void Refresh();
    void Disable();

private:
    void Tap();
};
