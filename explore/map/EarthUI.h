#pragma once
// The world-map button of the HUD ("Common/Earth"): the thumb map of the current section, unless a
// street chat box or the fishing panel is open.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

class EarthUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EarthUI)
public:
    eng::Ref<eng::Button> earth;

    void Start() override;
    static void Show();
};
