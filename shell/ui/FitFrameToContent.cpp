/*
 * Sets the frame's height from its active children just before layout.
 */
#include "shell/ui/FitFrameToContent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(FitFrameToContent);

float FitFrameToContent::ContentHeight() const {
    float top = 0, bottom = 0;
    for (auto& ch : gameObject()->children()) {
        eng::GameObject* child = ch.get();
        if (!child->activeSelf()) continue;
        if (auto* t = child->GetComponent<eng::Text>(); t && t->text().empty()) continue;
        eng::RectTransform* r = child->rectTransform();
        // For a vertically stretched child sizeDelta.y is relative to the parent, not a height of
        // its own, so it cannot be measured here.
        if (!r || r->anchorMin.y != r->anchorMax.y) continue;
        const float h = r->sizeDelta.y;
        // Gives the lower edge's distance from the top: height 40, pivot 1 and position -30 give
        // 40 + 30 = 70.
        if (r->anchorMin.y == 1) top = std::max(top, h * r->pivot.y - r->anchoredPosition.y);
        else if (r->anchorMin.y == 0) bottom = std::max(bottom, r->anchoredPosition.y + h * (1 - r->pivot.y));
    }
    return top + gap + bottom;
}

void FitFrameToContent::OnBeforeLayout() {
    eng::RectTransform* r = rectTransform();
    // A stretched frame is left alone for the same reason.
    if (!r || r->anchorMin.y != r->anchorMax.y) return;
    r->sizeDelta.y = ContentHeight();
}

void FitFrameToContent::ReadProperties(eng::PropertyReader& r) { r.Read("gap", gap); }
