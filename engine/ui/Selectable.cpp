/*
 * Derives one of four states from the interactable flags and the pointer flags, and shows it on a
 * target graphic. Pointer handlers just record flags; the look is worked out in OnBeforeLayout, so
 * changes made between two passes show at the next one. The target comes from a named path when
 * the prefab is linked, or else from a graphic on the same object, in Awake or later. Button adds
 * a click that is passed on while the button is active and interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
// Leaves `out` as it was when the key is missing, the path is empty or invalid, or the reader has
// no node.
void ReadSprite(PropertyReader& r, const char* key, std::shared_ptr<Sprite>& out) {
    std::string path;
    if (!r.Read(key, path) || path.empty()) return;
    std::string why;
    if (!Resources::ValidPath(path, &why)) r.Error(key, why);
    else if (r.node()) out = Resources::LoadSprite(path);
}
}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && detail::GroupStateOf(gameObject_).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const { return StateFor(IsInteractable()); }

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted,
// so a button held down under the pointer shows as pressed.
Selectable::SelectionState Selectable::StateFor(bool interactableNow) const {
    if (!interactableNow) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Image* Selectable::image() const {
    Graphic* g = targetGraphic.get();
    // The cast is unchecked, so it relies on the kImage bit being set just for graphics that
    // derive from Image.
    return g && (g->uiKind() & kImage) ? static_cast<Image*>(g) : nullptr;
}

void Selectable::Select() {
    if (gameObject_) EventSystem::SetSelectedGameObject(gameObject_);
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // Recorded even while not interactable; StateFor hides it behind Disabled, and a selectable
    // enabled during the press shows as pressed at once.
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

// Forgets the pointer, so a selectable switched off in mid-press does not come back looking
// pressed.
void Selectable::OnDisable() { pointerInside_ = pointerDown_ = false; }

void Selectable::Awake() {
    // A target named by path is left for OnPrefabLinked, so the object's own graphic does not take
    // its place.
    if (!targetGraphic && targetGraphicPath_.empty()) {
        targetGraphic = GetComponent<Graphic>();
        autoTarget_ = static_cast<bool>(targetGraphic);
    }
}

void Selectable::OnBeforeLayout() {
    // Widgets put together in code may get their image after the selectable.
    if (!targetGraphic && targetGraphicPath_.empty()) {
        targetGraphic = GetComponent<Graphic>();
        autoTarget_ = static_cast<bool>(targetGraphic);
    }
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Takes the group state from the inherited flag instead of asking GroupStateOf as
    // IsInteractable does.
    SelectionState st = StateFor(interactable && passGroupsInteractable_);
    // A sprite swap without a disabled sprite would leave an off button looking live, so it
    // borrows the disabled tint for that one state.
    const bool tint = transition == Transition::ColorTint ||
                      (transition == Transition::SpriteSwap && st == SelectionState::Disabled &&
                       !spriteState.disabledSprite);
    if (tint) {
        Color c = colors.normalColor;
        if (st == SelectionState::Highlighted) c = colors.highlightedColor;
        else if (st == SelectionState::Pressed) c = colors.pressedColor;
        else if (st == SelectionState::Disabled) c = colors.disabledColor;
        float m = colors.colorMultiplier;
        // The multiplier scales alpha as well. At 1.5 a channel of 200/255 becomes about 1.18 and
        // is cut to 1.
        g->SetRendererColor({Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)});
        // Remembers that the renderer colour was set here, so that leaving the tint resets it to
        // white once. Without the flag, a selectable with no transition would overwrite a colour
        // set by other code on each pass.
        tinted_ = true;
    } else if (tinted_) {
        g->SetRendererColor(Color::white());
        tinted_ = false;
    }
    Image* img = image();
    if (!img) return;
    if (transition == Transition::SpriteSwap) {
        // Stays null in the normal state and where no sprite is given for the state, which clears
        // the override.
        std::shared_ptr<Sprite> s;
        if (st == SelectionState::Highlighted) s = spriteState.highlightedSprite;
        else if (st == SelectionState::Pressed) s = spriteState.pressedSprite;
        else if (st == SelectionState::Disabled) s = spriteState.disabledSprite;
        img->overrideSprite = s;
        swapped_ = true;
    } else if (swapped_) {
        // Undoes the swap once after the transition was changed, then leaves overrideSprite to
        // other code.
        img->overrideSprite = nullptr;
        swapped_ = false;
    }
}

void Selectable::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    r.Read("interactable", interactable);
    r.ReadEnum("transition", transition,
               {{"none", Transition::None}, {"colorTint", Transition::ColorTint}, {"spriteSwap", Transition::SpriteSwap}});
    r.Read("targetGraphic", targetGraphicPath_);
    r.Read("normalColor", colors.normalColor);
    r.Read("highlightedColor", colors.highlightedColor);
    r.Read("pressedColor", colors.pressedColor);
    r.Read("disabledColor", colors.disabledColor);
    r.Read("colorMultiplier", colors.colorMultiplier);
    ReadSprite(r, "highlightedSprite", spriteState.highlightedSprite);
    ReadSprite(r, "pressedSprite", spriteState.pressedSprite);
    ReadSprite(r, "disabledSprite", spriteState.disabledSprite);
}

void Selectable::OnPrefabLinked() {
    // A copy of a live button tints its own image, not the original's.
    if (autoTarget_) targetGraphic = GetComponent<Graphic>();
    // The path is kept after linking, so each link looks the target up again. A named object
    // without a graphic clears the target and is logged.
    if (targetGraphicPath_.empty()) return;
    if (GameObject* go = ResolveLink("targetGraphic", targetGraphicPath_)) {
        targetGraphic = go->GetComponent<Graphic>();
        if (!targetGraphic) Log::Error(Where(), ": property \"targetGraphic\": ", go->path(), " has no image or text");
    }
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again at the click, because the button may have been switched off since the press.
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

std::string Button::DumpInfo() const { return IsInteractable() ? "interactable" : "not interactable"; }

REGISTER_COMPONENT(Button);

}  // namespace eng
