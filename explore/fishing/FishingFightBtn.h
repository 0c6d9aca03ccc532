#pragma once
// Hold-to-pull on the fishing panel's main button during the pull game: a pull when the pointer
// goes down, then one per frame while it is held.
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"

class FishingManager;

class FishingFightBtn : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
    ENG_COMPONENT_NOCOPY(FishingFightBtn)
public:
    eng::Ref<FishingManager> fishingManager;
    float delay = 0.005f;
    bool isDown = false;
    float lastIsDownTime = 0;

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    void Update() override;
};
