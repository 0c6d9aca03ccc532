#pragma once
// What a frame would draw, in order, in virtual-screen pixels (origin bottom-left). Producers (the
// sprite renderers through the camera, the UI canvases by sorting order) fill it; the headless
// backend keeps it for tests to read, the window backend draws it. Built on demand, so headless
// runs pay nothing unless someone asks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Sprite;

struct DrawCommand {
    enum class Kind { Sprite, Image, Text, Line, ClipPush, ClipPop };
    Kind kind = Kind::Image;
    std::string path;  // object path, for tests and debugging
    // The UI object that drew it, for checks that read the list right after it is built (the
    // pointer is not kept past that frame).
    const GameObject* object = nullptr;

    // Sprite / Image: the quad's corners (lower-left, upper-left, upper-right, lower-right).
    Vec2 corners[4];
    std::shared_ptr<Sprite> sprite;  // null: a plain coloured quad
    Color color;
    bool flipX = false, flipY = false;
    bool sliced = false;  // 9-slice by the sprite's border
    // Filled images: method 0 none, 1 horizontal, 2 vertical, 3 radial 360; origin as the widget says.
    int fillMethod = 0;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool preserveAspect = false;

    // Text.
    std::string text;  // already stripped of rich-text tags when `runs` is filled
    struct Run {
        std::string text;
        Color color;
    };
    std::vector<Run> runs;  // coloured pieces of the text, in order
    Rect rect;              // Text box; ClipPush rectangle
    int fontSize = 24;
    int alignment = 4;      // 0..8: upper-left, upper-centre, upper-right, middle-..., lower-...
    float lineSpacing = 1;
    bool wrap = true;
    bool outline = false, shadow = false;
    Color effectColor{0, 0, 0, 0.5f};
    // How far the outline's copies stand off the text on each axis (its sign does not matter).
    Vec2 effectDistance{1, 1};
    // Where mesh effects moved each code point of `text` from its laid-out place (screen pixels);
    // empty when nothing moved.
    std::vector<Vec2> glyphOffsets;

    // Line: points in screen pixels.
    std::vector<Vec2> points;
    float width = 1;
};

class DrawList {
public:
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

class Renderer {
public:
    using Producer = std::function<void(DrawList&)>;
    // Lower `order` draws first (world sprites 0, screen-space UI 100).
    static int AddProducer(int order, Producer p);
    static void RemoveProducer(int id);
    static const DrawList& BuildDrawList();
    static const DrawList& lastDrawList();
    // The virtual screen, in pixels (height 1136 unless --screen says otherwise).
    static Vec2 screenSize();
    static void SetScreenSize(Vec2 size);
};

}  // namespace eng
