#pragma once
// Canvas: the root of a UI tree drawn over the screen. A root canvas (no canvas above it) is sized
// to the virtual screen (RectTransform::rootSize(), 1136 high, width by the aspect) and centred on
// the UI world origin, one UI unit to one virtual pixel. Canvases draw and take the pointer by
// sortingOrder, higher on top; a nested canvas keeps its parent's place unless it overrides sorting.
// Equal orders go by hierarchy order, later on top.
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
