#pragma once
// The wharf: its greeter, the leave-port button, supply and repair, the storage split and the dock.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class WharfManager;

class PortwharfUI : public SingletonBase<PortwharfUI> {
public:
    inline static const std::string PanelPath = "Port/Wharf/Portwharf";

    eng::Ref<eng::GameObject> portwharfUI;
    DecendantsBag PortwharfUIDecendantsBag;
    WharfManager* wharfManager = nullptr;

    static void InitPortwharfUI();
    void InitData();
    // The new-ship mark and the supply share; nothing while the wharf is not open.
    void Refresh();
    // The dock button: no reminders on the way back, then the dock with the fleet's formation.
    static void OpenDock();
};
