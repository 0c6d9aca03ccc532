#pragma once
// Canvas: the root of a UI tree drawn over the screen. A root canvas (no canvas above it) is sized
// to the virtual screen (RectTransform::rootSize(), 1136 high, width by the aspect) and centred on
// the UI world origin, one UI unit to one virtual pixel. Canvases draw and take the pointer by
// sortingOrder, higher on top; a nested canvas keeps its parent's place unless it overrides sorting.
// Equal orders go by hierarchy order, later on top.
//
// A canvas in ScreenSpaceCamera mode with a live worldCamera (its own mode, even when nested) fills
// that camera's view and lives in its world: centred on the camera, one UI unit to one screen pixel
// of that camera, 100 units in front of it. Such canvases draw among the world renderers by sorting
// order (before every overlay canvas, so overlays stay on top) and take the pointer after them.
//
// CanvasGroup: alpha, interactable and blocksRaycasts for a whole subtree, combined with the groups
// above it unless ignoreParentGroups.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Targets.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Camera;

class Canvas : public UIBehaviour {
    ENG_COMPONENT(Canvas)
public:
    // ScreenSpaceCamera draws and takes the pointer through worldCamera (the overlay when it is gone).
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order this canvas actually draws at (its parent's when nested without override).
    int effectiveSortingOrder() const;
    float scaleFactor() const { return 1; }
    // worldCamera when this canvas's own mode is ScreenSpaceCamera and that camera is live; else null.
    Camera* renderCamera() const;
    // The camera that draws `go` (through the nearest canvas above it with one), null for the overlay.
    static Camera* RenderCameraOf(const GameObject* go);
    // A point of `go`'s canvas world on the screen (virtual pixels, origin lower left), and back.
    static Vec2 WorldToScreen(const GameObject* go, Vec2 world);
    static Vec2 ScreenToWorld(const GameObject* go, Vec2 screen);
    static constexpr float kPlaneDistance = 100;

    // Layout, transitions and root sizes brought up to date now (the event system and the draw list
    // do this themselves).
    static void ForceUpdateCanvases();
    // Every canvas alive, in creation order.
    static const std::vector<Canvas*>& allCanvases();

    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;

protected:
    void OnAttached() override;

private:
    bool registered_ = false;
};

class CanvasGroup : public UIBehaviour, public IAlphaTarget {
    ENG_COMPONENT(CanvasGroup)
public:
    CanvasGroup() : UIBehaviour(kCanvasGroup) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }

    void ReadProperties(PropertyReader& r) override;
    std::string DumpInfo() const override;
};

namespace detail {
// Combined state of the groups above and at `go` (enabled groups only).
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject* go);
}  // namespace detail

}  // namespace eng
