#pragma once
// What a canvas draws and what the pointer hits. A graphic takes the pointer when raycastTarget is
// on, wherever its rectangle is (colour and alpha do not matter), unless its raycast filter refuses
// the point. Button transitions and toggle
// marks tint a graphic through its renderer colour, so the colour the game sets stays its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Targets.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Canvas;
class Sprite;
class VertexHelper;
struct DrawCommand;

class Graphic : public UIBehaviour, public IColorTarget {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // Multiplied into the drawn colour; set by selectable transitions and toggles.
    Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(Color c) { rendererColor_ = c; }

    // The canvas this graphic draws on (the nearest one above it).
    Canvas* canvas() const;

    void ReadProperties(PropertyReader& r) override;

    // Fills the kind-specific fields of a draw command. The canvas pass has set its place and its
    // colour (color times `mul`, the renderer colour with the group alpha).
    virtual void FillDrawCommand(DrawCommand& cmd, Color mul) const = 0;

    // The raycast filter: whether a pointer at `worldPoint` (the canvas's world space; an overlay
    // canvas has no camera, so that is the screen point about the screen's middle) may hit this
    // graphic inside its rectangle. The event system and the harness's taps both ask it.
    virtual bool IsRaycastLocationValid(Vec2 worldPoint) const {
        (void)worldPoint;
        return true;
    }
    // False for a graphic that only takes the pointer and draws nothing.
    virtual bool HasGeometry() const { return true; }

protected:
    explicit Graphic(uint32_t kind) : UIBehaviour(kGraphic | kind) {}

private:
    Color rendererColor_ = Color::white();
};

// Prefab keys: "sprite" (a sprite path), "color", "imageType" (simple, sliced, filled; "type" names the
// component), "fillMethod", "fillOrigin", "fillAmount", "preserveAspect", "raycastTarget".
class Image : public Graphic, public ISpriteTarget {
    ENG_COMPONENT(Image)
public:
    Image() : Graphic(kImage) {}
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    enum Origin { OriginLeft = 0, OriginRight = 1, OriginBottom = 0, OriginTop = 1 };

    std::shared_ptr<Sprite> sprite;
    // Shown instead of `sprite` while set (sprite-swap transitions).
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }

    std::shared_ptr<Sprite> GetSprite() const override { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) override { sprite = std::move(s); }

    // Simple and filled images prefer their sprite's size; sliced ones their borders.
    bool GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const override;
    void FillDrawCommand(DrawCommand& cmd, Color mul) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

private:
    float fillAmount_ = 1;
};

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
    ENG_COMPONENT(Text)
public:
    Text();

    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);

    // What the player reads: the text without its colour tags when rich text is on.
    const std::string& displayedText() const { return displayed_; }

    // Width of the longest line, unwrapped; height of the text wrapped to the current width (when
    // wrapping). Both from FontMetrics.
    float preferredWidth() const;
    float preferredHeight() const;

    bool GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const override;
    void FillDrawCommand(DrawCommand& cmd, Color mul) const override;
    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;
    const std::string* VisibleText() const override { return &displayed_; }

    // The text's quads (MeshEffect.h), laid out as it is drawn: pen positions from each line's left
    // edge, line tops down from the block's top. BuildMesh runs the mesh effects of this object
    // after, in component order; the draw command carries what they moved.
    void PopulateMesh(VertexHelper& vh) const;
    void BuildMesh(VertexHelper& vh) const;

private:
    void Rebuild();
    std::string text_;
    bool richText_ = true;
    std::string displayed_;
    std::u32string codePoints_;  // of displayed_
};

}  // namespace eng
