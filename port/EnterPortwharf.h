#pragma once
// The wharf button of the main screen; its story hook is skipped on the way back from the dock.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class EnterPortwharf : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EnterPortwharf)
public:
    // Binds OnClick to the button of this object.
    void Start() override;
    void OnClick();
};
