#pragma once
// The yes buttons of the sea map's two questions. Each binds its click when its object starts.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

// Enter the port: an arrest due stops the fleet at the gate; otherwise the voyage's report, then
// the port. The question's pause level stays held until the scene changes.
class EnterPortBtnYes : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EnterPortBtnYes)
public:
    void Start() override;
    void OnClick();
    // True when a patrol arrests the fleet now; its talk and battle have started.
    static bool IsArrested();
    // The sailors' experience of the voyage, then the sea report that leads into the port.
    static void LevelSailor();
};

// Cross into the next section, when its honour need is met.
class ChangeMapBtnYes : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ChangeMapBtnYes)
public:
    void Start() override;
    void OnClick();
};
