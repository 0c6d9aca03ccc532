/*
 * Keeps the list of canvases and answers, by walking up the object tree, which canvas is the root,
 * what order applies, which camera draws an object and how CanvasGroups combine. A canvas enters
 * the list when it is attached and leaves it in its destructor. Point conversion rests on
 * RenderCameraOf: with a camera it goes through that camera, otherwise it shifts by half the root
 * size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/UIPass.h"

namespace eng {

namespace {
std::vector<Canvas*> g_canvases;
}

Canvas::Canvas() : UIBehaviour(kCanvas) {}
// registered_ is left out on purpose: a copy is not in the list yet, and with the flag set it
// would never be added, and the destructor would search for it in vain.
Canvas::Canvas(const Canvas& o)
    : UIBehaviour(o), renderMode(o.renderMode), worldCamera(o.worldCamera), sortingOrder(o.sortingOrder), overrideSorting(o.overrideSorting) {}

Canvas::~Canvas() {
    if (registered_) g_canvases.erase(std::find(g_canvases.begin(), g_canvases.end(), this));
}

void Canvas::OnAttached() {
    UIBehaviour::OnAttached();
    if (!registered_) {
        registered_ = true;
        g_canvases.push_back(this);
    }
    detail::UIPass::EnsureSystems();
}

const std::vector<Canvas*>& Canvas::allCanvases() { return g_canvases; }

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    // Does not stop at the first canvas found, so the topmost one wins; without a canvas above, or
    // without an object, the result is this canvas.
    for (GameObject* g = gameObject_ ? gameObject_->parent() : nullptr; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) top = c;
    return top;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || !gameObject_) return sortingOrder;
    // Asks the nearest canvas above, which may ask further up. With a root at 5, a nested canvas
    // overriding to 20 and a plain one inside that, the plain one gets 20.
    for (GameObject* g = gameObject_->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) return c->effectiveSortingOrder();
    return sortingOrder;
}

Camera* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = worldCamera.get();
    if (!cam || !cam->alive() || !cam->isActiveAndEnabled()) return nullptr;
    // The camera counts as live only if its whole parent chain is alive too.
    for (const GameObject* g = cam->gameObject(); g; g = g->parent())
        if (!g->alive()) return nullptr;
    return cam;
}

Camera* Canvas::RenderCameraOf(const GameObject* go) {
    // Starts at the object itself and passes over canvases without a live camera, so an overlay
    // canvas nested in a camera canvas still goes through that camera.
    for (const GameObject* g = go; g; g = g->parent())
        for (auto* c : g->GetComponents<Canvas>())
            if (Camera* cam = c->renderCamera()) return cam;
    return nullptr;
}

Vec2 Canvas::WorldToScreen(const GameObject* go, Vec2 world) {
    if (Camera* cam = RenderCameraOf(go)) {
        Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // The overlay world has its origin at the screen centre, the screen at its lower left. With a
    // root size of 640 by 1136, world (0, 0) becomes (320, 568); ScreenToWorld subtracts the same
    // half.
    return world + RectTransform::rootSize() * 0.5f;
}

Vec2 Canvas::ScreenToWorld(const GameObject* go, Vec2 screen) {
    if (Camera* cam = RenderCameraOf(go)) {
        Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y};
    }
    return screen - RectTransform::rootSize() * 0.5f;
}

void Canvas::ForceUpdateCanvases() { detail::UIPass::Refresh(); }

void Canvas::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    r.ReadEnum("renderMode", renderMode, {{"screenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                       {"screenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    r.Read("sortingOrder", sortingOrder);
    r.Read("overrideSorting", overrideSorting);
}

std::string Canvas::DumpInfo() const {
    // This is the canvas's own value; a nested canvas without override may draw at another order.
    std::string s = "order " + std::to_string(sortingOrder);
    if (overrideSorting) s += " override";
    if (renderMode == RenderMode::ScreenSpaceCamera)
        s += renderCamera() ? " camera " + renderCamera()->gameObject()->name : " camera (none: overlay)";
    return s;
}

void CanvasGroup::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    r.Read("alpha", alpha);
    r.Read("interactable", interactable);
    r.Read("blocksRaycasts", blocksRaycasts);
    r.Read("ignoreParentGroups", ignoreParentGroups);
}

std::string CanvasGroup::DumpInfo() const {
    std::ostringstream s;
    s << "alpha " << alpha;
    if (!interactable) s << ", not interactable";
    if (!blocksRaycasts) s << ", lets rays through";
    return s.str();
}

namespace detail {
GroupState GroupStateOf(const GameObject* go) {
    GroupState st;
    for (const GameObject* g = go; g; g = g->parent()) {
        bool stop = false;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not stop the walk
            // either.
            if (!cg->enabled()) continue;
            // Alphas multiply, so 0.5 inside 0.8 gives 0.4, while a single false is enough to turn
            // a flag off.
            st.alpha *= cg->alpha;
            st.interactable = st.interactable && cg->interactable;
            st.blocksRaycasts = st.blocksRaycasts && cg->blocksRaycasts;
            stop = stop || cg->ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on the same object still count.
        if (stop) break;
    }
    return st;
}
}  // namespace detail

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);

}  // namespace eng
