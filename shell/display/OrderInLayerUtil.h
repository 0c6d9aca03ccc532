#pragma once
// Depth of the sea map's moving objects: lower on the screen is drawn in front.
namespace eng {
class GameObject;
}

class OrderInLayerUtil {
public:
    OrderInLayerUtil() = delete;
    // The sprite renderer's order = ceil(8000 - 100 y) in single precision, y the object's world
    // height. A height whose order is no 32-bit number (not finite, or too far off) is an error
    // line, and the order stays.
    static void ChangeOrder(eng::GameObject* obj);
    // The order for height y; false when it is no 32-bit number.
    static bool OrderOf(float y, int& order);
};
