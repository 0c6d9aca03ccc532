#pragma once
// The back button of the port's inner panels: the panel stack emptied, the main screen rebuilt.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class BackPortMainBtn : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(BackPortMainBtn)
public:
    // Binds OnClick to the button of this object.
    void Start() override;
    void OnClick();
};
