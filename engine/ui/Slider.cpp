/*
 * Keeps a number between two bounds and shows it by moving the anchors of a fill and a handle. A
 * press or drag becomes a fraction of the click area in UpdateDrag and then a value through
 * SetNormalizedValue, while UpdateVisuals goes the other way, from value to anchors. The visuals
 * are placed again before each layout, so bounds or direction changed directly in the fields show
 * without a call to Set.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Graphic.h"

namespace eng {

float Slider::Clamp(float v) const {
    // The bounds may be given in either order; std::clamp-style limits need the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const { return Clamp(value_); }

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by, so the slider sits at its start.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(v))); }

void Slider::Set(float v, bool sendCallback) {
    // Read through value(), so the old number is judged by the present bounds and rounding. The
    // listener is called last, when value_ and the visuals are already up to date.
    float before = value();
    value_ = Clamp(v);
    UpdateVisuals();
    if (value_ != before && sendCallback) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        auto* img = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the value by its fill amount, so its rect keeps the full anchors.
        // Other fills are stretched: at n = 0.25 the anchors run from 0 to 0.25, or from 0.75 to 1
        // when reversed.
        if (img && img->type == Image::Type::Filled) img->SetFillAmount(n);
        else if (reverse()) detail::Axis(lo, a) = 1 - n;
        else detail::Axis(hi, a) = n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at one point on the slider's axis, so the handle keeps its own length
        // there, while it stretches across the other axis.
        detail::Axis(lo, a) = detail::Axis(hi, a) = reverse() ? 1 - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::OnBeforeLayout() {
    Selectable::OnBeforeLayout();
    UpdateVisuals();
}

// The rect the value is measured in: the handle's parent, else the fill's parent, else the slider.
static RectTransform* ClickRect(const Slider& s) {
    for (RectTransform* r : {s.handleRect.get(), s.fillRect.get()})
        if (r)
            if (auto* p = dynamic_cast<RectTransform*>(r->parent())) return p;
    return s.rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = ClickRect(*this);
    if (!area) return;
    Rect r = area->rect();
    float size = detail::Axis(r.size(), axis());
    if (size <= 0) return;
    Vec3 local = area->InverseTransformPoint(e.worldPosition());
    Vec2 cursor = Vec2{local.x, local.y} - offset_;
    // With an area starting at -100 and 200 long, a cursor at -50 gives 50 / 200 = 0.25, which a
    // reversed slider turns into 0.75. Beyond the ends the result stays at 0 or 1.
    float t = Mathf::Clamp01((detail::Axis(cursor, axis()) - detail::Axis(Vec2{r.x, r.y}, axis())) / size);
    SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!MayDrag()) return;
    // Drops the offset of an earlier handle grab, which would otherwise shift a press on the
    // track.
    offset_ = {};
    RectTransform* handle = handleRect.get();
    if (handle && handle->ContainsWorldPoint(e.worldPosition())) {
        // Grabbing the handle keeps it under the finger instead of jumping its centre there.
        Vec3 local = handle->InverseTransformPoint(e.worldPosition());
        Rect hr = handle->rect();
        // UpdateDrag subtracts this from the cursor. Grabbed 5 units right of its centre, the
        // handle keeps that distance during the drag, and the press itself changes no value.
        offset_ = Vec2{local.x, local.y} - hr.center();
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag()) UpdateDrag(e);
}

// The slider follows small movements too, so it asks for the drag to begin without a threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::ReadProperties(PropertyReader& r) {
    Selectable::ReadProperties(r);
    r.ReadEnum("direction", direction,
               {{"leftToRight", Direction::LeftToRight},
                {"rightToLeft", Direction::RightToLeft},
                {"bottomToTop", Direction::BottomToTop},
                {"topToBottom", Direction::TopToBottom}});
    r.Read("minValue", minValue);
    r.Read("maxValue", maxValue);
    r.Read("wholeNumbers", wholeNumbers);
    // Stored raw, because the linked step clamps it once the bounds are read; no callback is fired
    // for a loaded value.
    r.Read("value", value_);
    r.Read("fillRect", fillPath_);
    r.Read("handleRect", handlePath_);
}

void Slider::OnPrefabLinked() {
    Selectable::OnPrefabLinked();
    if (GameObject* go = ResolveLink("fillRect", fillPath_)) fillRect = go->rectTransform();
    if (GameObject* go = ResolveLink("handleRect", handlePath_)) handleRect = go->rectTransform();
    // Must follow the links above, so that UpdateVisuals moves the fill and handle that were just
    // found.
    value_ = Clamp(value_);
    UpdateVisuals();
}

std::string Slider::DumpInfo() const {
    std::ostringstream s;
    s << "value " << value();
    if (!IsInteractable()) s << ", not interactable";
    return s.str();
}

REGISTER_COMPONENT(Slider);

}  // namespace eng
