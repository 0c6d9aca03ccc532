/*
 * Works out a UI rectangle from its parent's rectangle, the anchors, pivot and sizeDelta. rect()
 * asks parentRect(), which asks the parent's rect() in turn, up to the first parent that is not a
 * RectTransform, where the shared root size centred on the origin stands in. No result is cached
 * here, so a query walks the chain again and sees changes made above it.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
Vec2 g_rootSize{640, 1136};
}

Vec2 RectTransform::rootSize() { return g_rootSize; }
void RectTransform::SetRootSize(Vec2 size) { g_rootSize = size; }

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    return {-g_rootSize.x / 2, -g_rootSize.y / 2, g_rootSize.x, g_rootSize.y};
}

Rect RectTransform::rect() const {
    Rect pr = parentRect();
    float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    // The pivot is the local origin: a 640 wide parent, anchors 0 to 1 and sizeDelta.x -40 give w
    // = 600, and pivot 0.5 puts the left edge at -300.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec3 RectTransform::localPosition() const {
    Rect pr = parentRect();
    float minX = pr.x + anchorMin.x * pr.width, maxX = pr.x + anchorMax.x * pr.width;
    float minY = pr.y + anchorMin.y * pr.height, maxY = pr.y + anchorMax.y * pr.height;
    float refX = minX + (maxX - minX) * pivot.x;
    float refY = minY + (maxY - minY) * pivot.y;
    return {refX + anchoredPosition.x, refY + anchoredPosition.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Vec3 cur = localPosition();
    // The anchors stay put and only the offset from them takes the difference, so localPosition()
    // then gives p, up to rounding.
    anchoredPosition.x += p.x - cur.x;
    anchoredPosition.y += p.y - cur.y;
    localPosition_.z = p.z;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect pr = parentRect();
    if (horizontal) sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::worldRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
    // Tests in local space, so a rotated rectangle is not widened to the bounding box that
    // worldRect() returns.
    Vec3 local = InverseTransformPoint({p.x, p.y, 0});
    Rect r = rect();
    return r.Contains({local.x, local.y});
}

}  // namespace eng
