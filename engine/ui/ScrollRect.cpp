/*
 * Moves a content rect within a view rect in answer to drags, wheel scrolls and normalised
 * positions. Bounds are measured in the view's local space; CalculateOffset then gives the
 * correction that closes a gap at an edge, and the handlers add it before they write the content's
 * anchored position. Drags need OnBeginDrag first, because it stores the start cursor and start
 * position that OnDrag measures from. After layout the same correction runs once more for clamped
 * movement, without firing onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Canvas.h"

namespace eng {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

bool ScrollRect::Ready() const { return content && viewRect(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = viewRect()->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// Takes the box around the content's four world corners in view space, so a rotated or scaled
// content is measured by the area it covers there.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = viewRect();
    Vec3 corners[4];
    content->GetWorldCorners(corners);
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (auto& c : corners) {
        Vec3 p = view->InverseTransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Bounds vb = ViewBounds();
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    for (int a = 0; a < 2; ++a) {
        float excess = detail::Axis(vb.size(), a) - detail::Axis(size, a);
        if (excess > 0) {
            // Shifts the centre so that the box grows away from the pivot. With a view 100 high,
            // content 60 high and pivot y 1, excess is 40 and the centre drops by 20: the top edge
            // stays and the bottom moves down 40.
            detail::Axis(centre, a) -= excess * (detail::Axis(content->pivot, a) - 0.5f);
            detail::Axis(size, a) = detail::Axis(vb.size(), a);
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns what must be added to `delta` so that no gap opens between content and view.
// ContentBounds is at least as large as the view, so an axis cannot have a gap at both ends and
// one correction per axis is enough. Gaps within 0.001 are ignored, and a disabled axis gets no
// correction.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds vb = ViewBounds(), cb = ContentBounds();
    if (horizontal) {
        // With a view from 0 to 100, content from 0 to 300 and delta 20, the left edge would land
        // at 20; minOffset is -20 and cancels the move.
        float minOffset = vb.min.x - (cb.min.x + delta.x);
        float maxOffset = vb.max.x - (cb.max.x + delta.x);
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = vb.min.y - (cb.min.y + delta.y);
        float maxOffset = vb.max.y - (cb.max.y + delta.y);
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!Ready()) return 0;
    Bounds vb = ViewBounds(), cb = ContentBounds();
    float contentSize = detail::Axis(cb.size(), axis), viewSize = detail::Axis(vb.size(), axis);
    // Nothing is hidden on this axis, so the division below would be by zero or nearly so; the
    // answer is one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return detail::Axis(vb.min, axis) > detail::Axis(cb.min, axis) ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 50 of the 200 hidden units lie before
    // the view, giving 0.25.
    return (detail::Axis(vb.min, axis) - detail::Axis(cb.min, axis)) / (contentSize - viewSize);
}

// Inverse of NormalizedPosition for one axis. It writes the position directly, so it also works on
// an axis whose horizontal or vertical flag is off, and `v` is not limited to 0..1 here.
void ScrollRect::SetNormalized(float v, int axis) {
    if (!Ready()) return;
    Canvas::ForceUpdateCanvases();
    Bounds vb = ViewBounds(), cb = ContentBounds();
    float hidden = detail::Axis(cb.size(), axis) - detail::Axis(vb.size(), axis);
    // For a view from 0 to 100 with 200 hidden, v = 0.25 wants the content's low edge at -50.
    float wantedMin = detail::Axis(vb.min, axis) - v * hidden;
    Vec2 pos = content->anchoredPosition;
    detail::Axis(pos, axis) += wantedMin - detail::Axis(cb.min, axis);
    // Changes of 0.01 or less are dropped, so setting the present position again does not fire the
    // event.
    if (std::fabs(detail::Axis(pos, axis) - detail::Axis(content->anchoredPosition, axis)) > 0.01f) {
        content->anchoredPosition = pos;
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}

bool ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    Vec2 cur = content->anchoredPosition;
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return false;
    content->anchoredPosition = p;
    return true;
}

Vec2 ScrollRect::LocalCursor(const PointerEventData& e) const {
    Vec3 p = viewRect()->InverseTransformPoint(e.worldPosition());
    return {p.x, p.y};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActive() || !Ready()) return;
    pointerStartLocalCursor_ = LocalCursor(e);
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !IsActive() || !Ready()) return;
    // Measured from where the drag began, not from the last event, so clamped moves do not add up
    // and the content meets the cursor again when it comes back from beyond an edge.
    Vec2 pos = contentStartPosition_ + (LocalCursor(e) - pointerStartLocalCursor_);
    // The bounds are those of the content where it is now, so the correction takes the step from
    // there and not from the drag's start.
    pos += CalculateOffset(pos - content->anchoredPosition);
    if (SetContentAnchoredPosition(pos)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !Ready()) return;
    Canvas::ForceUpdateCanvases();
    Vec2 delta = e.scrollDelta;
    // Wheel away from the user shows what is above: the content goes down.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // A rect that scrolls on one axis takes the stronger of the two deltas: with only vertical
        // on, (3, -1) scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 pos = content->anchoredPosition + delta * scrollSensitivity;
    pos += CalculateOffset(pos - content->anchoredPosition);
    if (SetContentAnchoredPosition(pos)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnAfterLayout() {
    // A running drag is left alone, since OnDrag applies its own correction.
    if (dragging_ || !Ready() || movementType != MovementType::Clamped) return;
    Vec2 offset = CalculateOffset({0, 0});
    if (offset != Vec2{}) SetContentAnchoredPosition(content->anchoredPosition + offset);
}

void ScrollRect::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    r.Read("content", contentPath_);
    r.Read("viewport", viewportPath_);
    r.Read("horizontal", horizontal);
    r.Read("vertical", vertical);
    r.ReadEnum("movementType", movementType,
               {{"unrestricted", MovementType::Unrestricted}, {"clamped", MovementType::Clamped}});
    r.Read("scrollSensitivity", scrollSensitivity);
}

void ScrollRect::OnPrefabLinked() {
    // A link that gives no object leaves the reference as it was, so a viewport set from code
    // survives.
    if (GameObject* go = ResolveLink("content", contentPath_)) content = go->rectTransform();
    if (GameObject* go = ResolveLink("viewport", viewportPath_)) viewport = go->rectTransform();
}

REGISTER_COMPONENT(ScrollRect);

}  // namespace eng
