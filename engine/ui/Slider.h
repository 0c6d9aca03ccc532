#pragma once
// Slider: a value between minValue and maxValue shown by a fill rect (stretched up to the value,
// or a filled image's fill amount) and a handle rect (anchored at the value). Pressing on the
// track jumps the value there; dragging moves it, with no drag threshold.
#include <string>

#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENG_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    void ReadProperties(PropertyReader& r) override;
    void OnPrefabLinked() override;
    std::string DumpInfo() const override;

protected:
    void OnBeforeLayout() override;

private:
    void Set(float v, bool sendCallback);
    float Clamp(float v) const;
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag() const { return IsActive() && IsInteractable(); }

    float value_ = 0;
    Vec2 offset_;
    std::string fillPath_, handlePath_;
};

}  // namespace eng
