#pragma once
// Selectable: the shared part of buttons, toggles, sliders and input fields. It tracks the pointer
// (inside, down) and shows its state on its target graphic: a colour tint through the graphic's
// renderer colour, or a sprite swap through the image's override sprite (a swap with no disabled
// sprite is tinted with the disabled colour while off). It is interactable when
// its own flag and every canvas group above allow it; a non-interactable one still stops the ray.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Graphic;
class Image;
class Sprite;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;  // default: the graphic on the same object

    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    Image* image() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    // Makes this the event system's selected object.
    void Select();
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void ReadProperties(PropertyReader& r) override;
    void OnPrefabLinked() override;
    void Awake() override;
    void OnDisable() override;

protected:
    Selectable() : UIBehaviour(kHooks) {}
    void OnBeforeLayout() override;

private:
    SelectionState StateFor(bool interactableNow) const;
    std::string targetGraphicPath_;
    bool pointerInside_ = false, pointerDown_ = false;
    bool tinted_ = false, swapped_ = false;
    bool autoTarget_ = false;  // the target was found on this object, not named
};

class Button : public Selectable, public IPointerClickHandler {
    ENG_COMPONENT(Button)
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    std::string DumpInfo() const override;
};

}  // namespace eng
