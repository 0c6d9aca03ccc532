/*
 * Declares a component that answers four pointer events by scaling tweenTarget, with public fields
 * as settings and private state for the resting scale.
 */
#pragma once
// The press effect of buttons: a quick scale down while pressed.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"

class ButtonScale : public eng::Behaviour,
                    public eng::IPointerEnterHandler,
                    public eng::IPointerExitHandler,
                    public eng::IPointerDownHandler,
                    public eng::IPointerUpHandler {
    ENG_COMPONENT(ButtonScale)
public:
    // When left empty, the component's own transform is filled in at first use.
    eng::Ref<eng::Transform> tweenTarget;
    bool showHover = false;
    // With factors of 1, switching on showHover alone changes no size.
    eng::Vec3 hover{1, 1, 1};
    float hoverDuration = 0.01f;
    bool showPressed = true;
    // Multiplies the resting scale per axis: a rest of 2 becomes 1.9.
    eng::Vec3 pressed{0.95f, 0.95f, 0.95f};
    float pressedDuration = 0.01f;

    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    bool isPressed() const { return _isPressed; }

private:
    void Capture();
    void TweenTo(eng::Vec3 scale, float duration);
    bool TargetInteractable() const;
    eng::Vec3 _mScale{1, 1, 1};
    bool _mStarted = false;
    bool _isPressed = false;
};
