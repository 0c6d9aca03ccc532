/*
 * Sets a sprite's drawing order from its world height: OrderOf does the sum and the range check,
 * and ChangeOrder applies the result or logs why it cannot.
 */
#include "shell/display/OrderInLayerUtil.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/log/tLog.h"

bool OrderInLayerUtil::OrderOf(float y, int& order) {
    // Height 10 gives 7000 and height -5 gives 8500, so the lower object gets the higher order.
    // Fractions round up: 1.234 gives 7877.
    const float v = std::ceil(8000.0f - 100.0f * y);
    // 2^31 is exact in float; anything at or past it (or a NaN) has no int value.
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return false;
    // Converting a float outside the range of int is undefined, hence the check before this cast.
    order = static_cast<int>(v);
    return true;
}

void OrderInLayerUtil::ChangeOrder(eng::GameObject* obj) {
    if (!obj) return;
    auto* renderer = obj->GetComponent<eng::SpriteRenderer>();
    if (!renderer) {
        tLog::LogError("OrderInLayerUtil: " + obj->path() + " has no SpriteRenderer", "");
        return;
    }
    const float y = obj->transform()->position().y;
    int order = 0;
    if (!OrderOf(y, order)) {
        tLog::LogError("OrderInLayerUtil: " + obj->path() + " stands at height " + std::to_string(y) +
                           ", which gives no sorting order; the order stays " + std::to_string(renderer->sortingOrder),
                       "");
        return;
    }
    renderer->sortingOrder = order;
}
