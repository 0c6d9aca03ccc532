/*
 * Turns the live canvas trees into flat tables, lays them out, and answers raycasts and fills draw
 * lists from those tables. Run is the one way in: Build fills g_nodes, g_comps and g_groups, hooks
 * and Layout follow, and Geometry and Collect are added when hits or drawing are wanted. The
 * tables are globals that stay readable after Run returns and are replaced by the next Run, so
 * HitsAt and DrawGroup must follow a collecting pass. A pass cannot start inside another. Within a
 * frame, CameraPieces can leave its pass for Draw to reuse.
 */
#include "engine/ui/UIPass.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace eng::detail {

namespace {

// A 2D affine map: world = (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The result applies l first, then this map. With a parent of scale 2 at x 10 and a child at x
    // 3, tx becomes 2 * 3 + 10 = 16.
    Affine Then(const Affine& l) const {  // this * l
        return {a * l.a + c * l.b, b * l.a + d * l.b, a * l.c + c * l.d, b * l.c + d * l.d,
                a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
    }
    bool Inverse(Vec2 p, Vec2& out) const {
        float det = a * d - b * c;
        // A zero scale flattens the map to a line or point and has no inverse; callers treat false
        // as not hit.
        if (std::fabs(det) < 1e-12f) return false;
        float dx = p.x - tx, dy = p.y - ty;
        out = {(d * dx - c * dy) / det, (-b * dx + a * dy) / det};
        return true;
    }
    static Affine Local(Vec2 pos, float degrees, Vec3 scale) {
        float r = degrees * Mathf::Deg2Rad;
        float cs = degrees == 0 ? 1.0f : std::cos(r), sn = degrees == 0 ? 0.0f : std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
    }
};

// One object of the walk. Nodes sit in depth-first order, so a parent's index is lower than its
// children's. Links are indices rather than pointers because g_nodes reallocates while it grows.
// compBegin and compEnd are a half-open range, and the two-element arrays are indexed by axis.
struct Node {
    GameObject* go;
    RectTransform* rt;
    int parent;
    int firstChild = -1, lastChild = -1, nextSibling = -1;
    uint32_t compBegin = 0, compEnd = 0;  // into g_comps
    uint32_t kinds = 0;
    int group = 0;
    GroupState gs;
    bool needSizes = false;
    float lmin[2] = {0, 0}, lpref[2] = {0, 0}, lflex[2] = {0, 0};
    // Geometry, after layout.
    Rect rect;
    Affine world;
    Rect bounds;  // world axis-aligned
    int clipOwner = -1;      // node whose mask clips this node's graphics; -1: none
    Rect clip;
    int childClipOwner = -1;  // what clips the children
    Rect childClip;
};

// A graphic in paint order. An item with draw false is left out of the draw list but can still be
// hit, and still counts towards raycast depth.
struct Item {
    int node;
    Graphic* graphic;
    bool draw;
};

struct Group {
    int sortingOrder;
    std::vector<Item> items;
    Camera* camera = nullptr;  // null: the overlay
    float z = 0;               // the canvas plane, for sorting among world renderers
    Affine toScreen;           // canvas world to screen pixels
};

std::vector<Node> g_nodes;
std::vector<UIBehaviour*> g_comps;
std::vector<Group> g_groups;
std::vector<int> g_groupOrder;
std::vector<LayoutChild> g_kids;
bool g_inPass = false;
bool g_freshForDraw = false;  // the last pass was run for this frame's draw list and nothing since

// The kind flag stands in for a checked cast, so T must be a type that every component carrying
// one of the given flags really has. n.kinds also covers disabled components, hence the enabled
// test in the loop.
template <class T> T* FirstEnabled(const Node& n, uint32_t kind) {
    if (!(n.kinds & kind)) return nullptr;
    for (uint32_t i = n.compBegin; i < n.compEnd; ++i)
        if ((g_comps[i]->uiKind() & kind) && g_comps[i]->enabled()) return static_cast<T*>(g_comps[i]);
    return nullptr;
}

// Scene, then sibling indices from the root: the order a depth-first walk meets objects.
std::vector<int> HierarchyKey(GameObject* go) {
    std::vector<int> key;
    for (GameObject* g = go; g; g = g->parent()) key.push_back(g->GetSiblingIndex());
    Scene* s = go->scene();
    auto scenes = SceneManager::loadedScenes();
    key.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), s) - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

// Canvas world to screen: the overlay is centred on the origin; a camera's canvas sits in its world.
Affine ToScreen(const Camera* cam) {
    Vec2 half = RectTransform::rootSize() * 0.5f;
    if (!cam) return {1, 0, 0, 1, half.x, half.y};
    float ppu = cam->pixelsPerUnit();
    Vec3 c = cam->transform()->position();
    // Maps the camera's position to the middle of the screen. With 100 pixels per unit, the camera
    // at x 3 and half a width of 400, tx is 100, so world x 4 lands at 500, one unit right of the
    // middle.
    return {ppu, 0, 0, ppu, half.x - c.x * ppu, half.y - c.y * ppu};
}

// Overwrites the root's anchors, size, rotation and scale on each pass, so values set on them
// elsewhere do not last. For an overlay the position's z is kept.
void DriveRootCanvas(RectTransform* rt, const Camera* cam) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = RectTransform::rootSize();
    rt->anchoredPosition = {0, 0};
    rt->SetLocalRotation(0);
    if (!cam) {
        rt->SetLocalScale({1, 1, 1});
        Vec3 p = rt->position();
        if (p.x != 0 || p.y != 0) rt->SetPosition({0, 0, p.z});
        return;
    }
    // Filling the camera's view: one canvas unit is one of its screen pixels.
    float s = 1 / cam->pixelsPerUnit();
    float ps = 1;
    // Divides out the parent's scale so the world scale comes out as s: at 100 pixels per unit
    // under a parent of scale 2, the local scale is 0.005 and the world scale 0.01. A parent scale
    // near zero counts as 1 to avoid dividing by it.
    if (Transform* parent = rt->parent()) ps = parent->lossyScale().x;
    if (std::fabs(ps) < 1e-12f) ps = 1;
    rt->SetLocalScale({s / ps, s / ps, 1});
    Vec3 c = cam->transform()->position();
    Vec3 want{c.x, c.y, c.z + Canvas::kPlaneDistance};
    Vec3 p = rt->position();
    if (p.x != want.x || p.y != want.y || p.z != want.z) rt->SetPosition(want);
}

// A nested canvas with its own live camera is drawn as a root of its own.
bool OwnCameraRoot(const Canvas* c) { return c->renderCamera() && !c->isRootCanvas(); }

// Whether components of this dynamic type can be UI at all, remembered per type: most components a
// walk meets are transforms and game behaviours, and a failing cast is the slowest kind.
bool MayBeUI(const Component& c) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* t = &typeid(c);
    for (auto& [type, ui] : known)
        if (type == t) return ui;
    bool ui = dynamic_cast<const UIBehaviour*>(&c) != nullptr;
    known.push_back({t, ui});
    return ui;
}

// Appends go and its subtree to the tables. gs and group are passed by value, so what this object
// changes reaches its descendants but not its siblings.
void Visit(GameObject* go, int parent, int group, GroupState gs) {
    uint32_t begin = static_cast<uint32_t>(g_comps.size());
    uint32_t kinds = 0;
    bool ignoreParents = false;
    for (auto& c : go->components()) {
        if (c.get() == go->transform() || !c->alive() || !MayBeUI(*c)) continue;
        auto* u = dynamic_cast<UIBehaviour*>(c.get());
        if (!u) continue;
        if (u->uiKind() & UIBehaviour::kCanvas) {
            auto* canvas = static_cast<Canvas*>(u);
            // A switched-off canvas hides everything below it.
            if (!canvas->enabled() || (parent >= 0 && OwnCameraRoot(canvas))) {
                // Drops what this object had already added and returns before a node exists, so
                // the whole subtree is skipped. A nested canvas with its own camera gets its own
                // entry from Build; the parent test lets it through when it is visited as that
                // root.
                g_comps.resize(begin);
                return;
            }
            if (parent >= 0 && canvas->overrideSorting) {
                // This object's graphics and those below it move to a new group with its own
                // sorting order but the same camera, plane and screen mapping. The values are
                // copied from above before the push_back, which may reallocate g_groups and leave
                // that reference dangling.
                Group g{canvas->sortingOrder, {}};
                const Group& above = g_groups[static_cast<size_t>(group)];
                g.camera = above.camera, g.z = above.z, g.toScreen = above.toScreen;
                group = static_cast<int>(g_groups.size());
                g_groups.push_back(std::move(g));
            }
        }
        if ((u->uiKind() & UIBehaviour::kCanvasGroup) && u->enabled() && static_cast<CanvasGroup*>(u)->ignoreParentGroups)
            ignoreParents = true;
        g_comps.push_back(u);
        kinds |= u->uiKind();
    }
    // The reset comes before this object's own groups are applied, whatever the component order.
    // With 0.5 alpha above and 0.5 here the result is 0.25, or 0.5 when parents are ignored.
    if (ignoreParents) gs = {};
    for (uint32_t i = begin; i < g_comps.size(); ++i) {
        if (!(g_comps[i]->uiKind() & UIBehaviour::kCanvasGroup) || !g_comps[i]->enabled()) continue;
        auto* cg = static_cast<CanvasGroup*>(g_comps[i]);
        gs.alpha *= cg->alpha;
        gs.interactable = gs.interactable && cg->interactable;
        gs.blocksRaycasts = gs.blocksRaycasts && cg->blocksRaycasts;
    }
    for (uint32_t i = begin; i < g_comps.size(); ++i) g_comps[i]->passGroupsInteractable_ = gs.interactable;

    int idx = static_cast<int>(g_nodes.size());
    Node n;
    n.go = go;
    n.rt = go->rectTransform();
    n.parent = parent;
    n.compBegin = begin;
    n.compEnd = static_cast<uint32_t>(g_comps.size());
    n.kinds = kinds;
    n.group = group;
    n.gs = gs;
    g_nodes.push_back(n);
    if (parent >= 0) {
        // Taken after the push_back above, since that can move the nodes. The recursion below
        // likewise passes the index, not a reference.
        Node& p = g_nodes[static_cast<size_t>(parent)];
        if (p.lastChild >= 0) g_nodes[static_cast<size_t>(p.lastChild)].nextSibling = idx;
        else p.firstChild = idx;
        p.lastChild = idx;
    }
    // A child that is inactive or has no RectTransform is left out together with everything
    // beneath it.
    for (auto& ch : go->children())
        if (ch->activeSelf() && ch->alive() && ch->rectTransform()) Visit(ch.get(), idx, group, gs);
}

// Rebuilds the tables from scratch. Roots are sorted by hierarchy before the walk, so group
// indices follow hierarchy order, which Collect relies on to settle equal sorting orders.
void Build() {
    g_nodes.clear();
    g_comps.clear();
    g_groups.clear();
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : Canvas::allCanvases()) {
        GameObject* go = c->gameObject();
        if (!go || !c->alive() || !go->alive() || !go->rectTransform() || !go->activeInHierarchy()) continue;
        if (!c->isRootCanvas()) {
            if (!OwnCameraRoot(c)) continue;
            // Drawn on its own, unless a switched-off canvas above hides it.
            bool hidden = false;
            // This canvas is not reached through its parents' walk, so the check for a disabled
            // canvas above has to be made here.
            for (GameObject* g = go->parent(); g && !hidden; g = g->parent())
                for (auto* above : g->GetComponents<Canvas>()) hidden = hidden || !above->enabled();
            if (hidden) continue;
        }
        roots.push_back({HierarchyKey(go), c});
    }
    std::sort(roots.begin(), roots.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [key, c] : roots) {
        if (!c->enabled()) continue;
        Camera* cam = c->renderCamera();
        RectTransform* rt = c->gameObject()->rectTransform();
        // Must come before the position is read for g.z and before Geometry, as it can move and
        // scale the root.
        DriveRootCanvas(rt, cam);
        int group = static_cast<int>(g_groups.size());
        Group g{c->effectiveSortingOrder(), {}};
        g.camera = cam;
        g.z = rt->position().z;
        g.toScreen = ToScreen(cam);
        g_groups.push_back(std::move(g));
        GameObject* parent = c->gameObject()->parent();
        // A nested canvas drawn as a root still starts from the group state of its parents,
        // because the walk does not pass through them.
        Visit(c->gameObject(), -1, group, parent ? GroupStateOf(parent) : GroupState{});
    }
}

// Takes the largest value any enabled component reports, starting from 0, so negative sizes have
// no effect. The preferred size is raised to the minimum: 60 and 50 give 60 and 60.
void OwnSizes(Node& n, int axis) {
    float mn = 0, pr = 0, fl = 0;
    for (uint32_t i = n.compBegin; i < n.compEnd; ++i) {
        UIBehaviour* u = g_comps[i];
        float a, b, c;
        if (!u->enabled() || !u->GetLayoutSizes(axis, a, b, c)) continue;
        mn = std::max(mn, a);
        pr = std::max(pr, b);
        fl = std::max(fl, c);
    }
    n.lmin[axis] = mn;
    n.lpref[axis] = std::max(mn, pr);
    n.lflex[axis] = fl;
}

// Fills the shared g_kids buffer in sibling order. The returned reference holds its contents only
// until the next call.
const std::vector<LayoutChild>& Children(const Node& n, int axis) {
    g_kids.clear();
    for (int c = n.firstChild; c >= 0; c = g_nodes[static_cast<size_t>(c)].nextSibling) {
        const Node& k = g_nodes[static_cast<size_t>(c)];
        g_kids.push_back({k.rt, k.lmin[axis], k.lpref[axis], k.lflex[axis]});
    }
    return g_kids;
}

void Layout() {
    bool any = false;
    for (Node& n : g_nodes) {
        if (n.kinds & UIBehaviour::kFitter) n.needSizes = true;
        // Sizes are gathered just for fitters and for direct children of layout groups; other
        // nodes keep zeros, which nothing reads.
        if (n.parent >= 0 && (g_nodes[static_cast<size_t>(n.parent)].kinds & UIBehaviour::kLayoutGroup)) n.needSizes = true;
        any = any || (n.kinds & (UIBehaviour::kLayoutGroup | UIBehaviour::kFitter));
    }
    if (!any) return;
    // The horizontal axis is finished before the vertical one starts, so a component asked for its
    // height can already use its final width.
    for (int axis = 0; axis < 2; ++axis) {
        // Sizes from the leaves up: in reverse depth-first order every child comes before its parent.
        for (size_t i = g_nodes.size(); i-- > 0;) {
            Node& n = g_nodes[i];
            // The group measures its children first, so that OwnSizes, which asks the same node's
            // components, can pick up the new result. The children's sizes are ready because they
            // come later in g_nodes.
            if (auto* lg = FirstEnabled<LayoutGroup>(n, UIBehaviour::kLayoutGroup)) lg->CalculateLayoutInput(axis, Children(n, axis));
            if (n.needSizes) OwnSizes(n, axis);
        }
        // Places from the root down; a fitter sizes its own object before its group places children.
        for (size_t i = 0; i < g_nodes.size(); ++i) {
            Node& n = g_nodes[i];
            if (auto* f = FirstEnabled<ContentSizeFitter>(n, UIBehaviour::kFitter)) f->SetLayout(axis, n.lmin[axis], n.lpref[axis]);
            if (auto* lg = FirstEnabled<LayoutGroup>(n, UIBehaviour::kLayoutGroup)) lg->SetLayout(axis, Children(n, axis));
        }
    }
}

// Calls the hooks parents first, before or after layout. enabled() is read again at each call, so
// a component switched off by an earlier hook is passed over.
void RunHooks(bool before) {
    for (size_t i = 0; i < g_nodes.size(); ++i) {
        const Node& n = g_nodes[i];
        if (!(n.kinds & UIBehaviour::kHooks)) continue;
        for (uint32_t k = n.compBegin; k < n.compEnd; ++k) {
            UIBehaviour* u = g_comps[k];
            if (!(u->uiKind() & UIBehaviour::kHooks) || !u->enabled()) continue;
            if (before) u->OnBeforeLayout();
            else u->OnAfterLayout();
        }
    }
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet give a zero size rather than a negative one: spans 0 to 10 and 20 to
    // 30 give x0 20, x1 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Works out rects and world maps from the parent's finished entry, which is there because parents
// come first. Roots read theirs from the RectTransform, having no parent entry, and start
// unclipped.
void Geometry() {
    for (size_t i = 0; i < g_nodes.size(); ++i) {
        Node& n = g_nodes[i];
        RectTransform* rt = n.rt;
        if (n.parent < 0) {
            n.rect = rt->rect();
            Vec3 p = rt->position();
            n.world = Affine::Local({p.x, p.y}, rt->rotation(), rt->lossyScale());
        } else {
            const Node& p = g_nodes[static_cast<size_t>(n.parent)];
            const Rect& pr = p.rect;
            // Size is the anchor span plus sizeDelta. In a parent 200 wide starting at -100,
            // anchors 0 and 1, sizeDelta -20 and pivot 0.5 give width 180 and a pivot at 0, so the
            // child spans -90 to 90.
            float w = pr.width * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x;
            float h = pr.height * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y;
            n.rect = {-rt->pivot.x * w, -rt->pivot.y * h, w, h};
            float minX = pr.x + rt->anchorMin.x * pr.width, maxX = pr.x + rt->anchorMax.x * pr.width;
            float minY = pr.y + rt->anchorMin.y * pr.height, maxY = pr.y + rt->anchorMax.y * pr.height;
            Vec2 lp{minX + (maxX - minX) * rt->pivot.x + rt->anchoredPosition.x,
                    minY + (maxY - minY) * rt->pivot.y + rt->anchoredPosition.y};
            n.world = p.world.Then(Affine::Local(lp, rt->localRotation(), rt->localScale()));
            n.clipOwner = p.childClipOwner;
            n.clip = p.childClip;
        }
        Vec2 c[4] = {n.world.Apply({n.rect.xMin(), n.rect.yMin()}), n.world.Apply({n.rect.xMin(), n.rect.yMax()}),
                     n.world.Apply({n.rect.xMax(), n.rect.yMax()}), n.world.Apply({n.rect.xMax(), n.rect.yMin()})};
        // The world box of all four corners; under rotation it is larger than the rect itself, so
        // it serves as a quick first test and as the clip shape.
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (auto& v : c) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        n.bounds = {x0, y0, x1 - x0, y1 - y0};
        n.childClipOwner = n.clipOwner;
        n.childClip = n.clip;
        // A mask affects its children, not its own graphics. childClip is already cut by the masks
        // further up, so one rect per node is enough and consumers need not walk outwards.
        if (FirstEnabled<UIBehaviour>(n, UIBehaviour::kMask | UIBehaviour::kRectMask)) {
            n.childClipOwner = static_cast<int>(i);
            n.childClip = n.clipOwner >= 0 ? Intersect(n.clip, n.bounds) : n.bounds;
        }
    }
}

// Lists graphics in tree order, which is back to front within a group, then orders the groups.
void Collect() {
    for (size_t i = 0; i < g_nodes.size(); ++i) {
        const Node& n = g_nodes[i];
        if (!(n.kinds & UIBehaviour::kGraphic)) continue;
        auto* mask = FirstEnabled<Mask>(n, UIBehaviour::kMask);
        bool draw = !mask || mask->showMaskGraphic;
        for (uint32_t k = n.compBegin; k < n.compEnd; ++k) {
            UIBehaviour* u = g_comps[k];
            if (!(u->uiKind() & UIBehaviour::kGraphic) || !u->enabled()) continue;
            g_groups[static_cast<size_t>(n.group)].items.push_back({static_cast<int>(i), static_cast<Graphic*>(u), draw});
        }
    }
    g_groupOrder.resize(g_groups.size());
    for (size_t i = 0; i < g_groups.size(); ++i) g_groupOrder[i] = static_cast<int>(i);
    // What cameras draw comes before every overlay canvas.
    std::stable_sort(g_groupOrder.begin(), g_groupOrder.end(), [](int x, int y) {
        const Group& a = g_groups[static_cast<size_t>(x)];
        const Group& b = g_groups[static_cast<size_t>(y)];
        if ((a.camera == nullptr) != (b.camera == nullptr)) return a.camera != nullptr;
        return a.sortingOrder < b.sortingOrder;
    });
}

// Clears the flag on every way out of Run, including an exception thrown by a hook.
struct PassGuard {
    PassGuard() { g_inPass = true; }
    ~PassGuard() { g_inPass = false; }
};

// Everything up to date and listed; false when a pass is already running further up the stack.
bool Run(bool collect) {
    if (g_inPass) return false;
    // A pass without collecting rebuilds the groups with no items, so a list kept for Draw cannot
    // be reused after one. CameraPieces sets the flag again once its own pass is done.
    g_freshForDraw = false;
    PassGuard guard;
    Build();
    RunHooks(true);
    Layout();
    RunHooks(false);
    if (collect) {
        Geometry();
        Collect();
    }
    return true;
}

void CameraPieces(std::vector<WorldRenderer::CameraPiece>& out);

}  // namespace

// Registers the UI with the frame loop, the renderer and the reset hooks once; repeated calls
// return early, which keeps the handlers from being added twice.
void UIPass::EnsureSystems() {
    static bool done = false;
    if (done) return;
    done = true;
    Engine::AddSystem(FramePhase::Events, [] { EventSystem::Process(); });
    Renderer::AddProducer(100, [](DrawList& list) { UIPass::Draw(list); });
    WorldRenderer::SetCameraSource([](std::vector<WorldRenderer::CameraPiece>& out) { CameraPieces(out); });
    Engine::AddResetHook([] { EventSystem::Reset(); });
}

void UIPass::Refresh() { Run(false); }

namespace {
// Every graphic under the point, topmost first (or only the topmost), from the pass just run.
void HitsAt(Vec2 screen, bool topOnly, std::vector<RaycastResult>& out) {
    // depth is a graphic's place in the whole paint order, counted down from the total. With
    // groups of 3 and 2 items the topmost gets 4 and the lowest 0; skipped groups and graphics
    // still use up their numbers.
    int depth = 0;
    for (int gi : g_groupOrder) depth += static_cast<int>(g_groups[static_cast<size_t>(gi)].items.size());
    for (size_t o = g_groupOrder.size(); o-- > 0;) {
        const Group& g = g_groups[static_cast<size_t>(g_groupOrder[o])];
        Vec2 p;
        if (!g.toScreen.Inverse(screen, p)) {
            depth -= static_cast<int>(g.items.size());
            continue;
        }
        for (size_t k = g.items.size(); k-- > 0;) {
            --depth;
            const Item& it = g.items[k];
            const Node& n = g_nodes[static_cast<size_t>(it.node)];
            if (!it.graphic->raycastTarget || !n.gs.blocksRaycasts) continue;
            if (n.clipOwner >= 0 && !n.clip.Contains(p)) continue;
            // The box test is cheap and rejects most points before the inverse map. The local test
            // after it is exact for rotated rects, and the graphic's own check comes last.
            if (!n.bounds.Contains(p)) continue;
            Vec2 local;
            if (!n.world.Inverse(p, local) || !n.rect.Contains(local)) continue;
            if (!it.graphic->IsRaycastLocationValid(p)) continue;
            out.push_back({n.go, it.graphic, g.sortingOrder, depth, screen});
            if (topOnly) return;
        }
    }
}
}  // namespace

std::vector<RaycastResult> UIPass::RaycastAll(Vec2 screen) {
    std::vector<RaycastResult> out;
    if (!Run(true)) {
        Log::Error("EventSystem: a raycast was asked for from inside the canvas pass; ignored");
        return out;
    }
    HitsAt(screen, false, out);
    return out;
}

// Runs one pass for all points, and out[i] belongs to points[i]. A default RaycastResult means
// nothing was hit there, or that the call came from inside a pass.
std::vector<RaycastResult> UIPass::RaycastTops(const std::vector<Vec2>& points) {
    std::vector<RaycastResult> out(points.size());
    if (!Run(true)) {
        Log::Error("EventSystem: a raycast was asked for from inside the canvas pass; ignored");
        return out;
    }
    std::vector<RaycastResult> one;
    for (size_t i = 0; i < points.size(); ++i) {
        one.clear();
        HitsAt(points[i], true, one);
        if (!one.empty()) out[i] = one.front();
    }
    return out;
}

// Like RaycastTops, one pass serves all points, but each gets its full list, topmost first, empty
// when nothing is hit.
std::vector<std::vector<RaycastResult>> UIPass::RaycastAllAt(const std::vector<Vec2>& points) {
    std::vector<std::vector<RaycastResult>> out(points.size());
    if (!Run(true)) {
        Log::Error("EventSystem: a raycast was asked for from inside the canvas pass; ignored");
        return out;
    }
    for (size_t i = 0; i < points.size(); ++i) HitsAt(points[i], false, out[i]);
    return out;
}

namespace {
void DrawGroup(DrawList& list, const Group& g) {
    const Affine& ts = g.toScreen;
    // Two opposite corners are enough because toScreen scales and shifts without rotating.
    auto shift = [&](Rect r) {
        Vec2 a = ts.Apply({r.xMin(), r.yMin()}), b = ts.Apply({r.xMax(), r.yMax()});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    };
    int open = -1;
    for (const Item& it : g.items) {
        if (!it.draw || !it.graphic->HasGeometry()) continue;
        const Node& n = g_nodes[static_cast<size_t>(it.node)];
        if ((it.graphic->uiKind() & UIBehaviour::kText) && static_cast<Text*>(it.graphic)->displayedText().empty())
            continue;
        // A clip is opened or closed only when the owner changes, and never nested, since n.clip
        // already includes the outer masks. Owners -1, 4, 4, 7 give push 4, pop 4, push 7 and the
        // final pop after the loop.
        if (n.clipOwner != open) {
            if (open >= 0) {
                DrawCommand pop;
                pop.kind = DrawCommand::Kind::ClipPop;
                pop.path = g_nodes[static_cast<size_t>(open)].go->path();
                list.commands.push_back(std::move(pop));
            }
            open = n.clipOwner;
            if (open >= 0) {
                DrawCommand push;
                push.kind = DrawCommand::Kind::ClipPush;
                push.path = g_nodes[static_cast<size_t>(open)].go->path();
                push.rect = shift(n.clip);
                list.commands.push_back(std::move(push));
            }
        }
        DrawCommand cmd;
        cmd.path = n.go->path();
        cmd.object = n.go;
        const Rect& r = n.rect;
        Vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        for (int k = 0; k < 4; ++k) cmd.corners[k] = ts.Apply(n.world.Apply(corners[k]));
        cmd.rect = shift(n.bounds);
        Color mul = it.graphic->rendererColor();
        // Fades by the canvas groups: a colour alpha of 0.8, a renderer alpha of 0.5 and a group
        // alpha of 0.5 draw at 0.2.
        mul.a *= n.gs.alpha;
        Color c = it.graphic->color;
        cmd.color = {c.r * mul.r, c.g * mul.g, c.b * mul.b, c.a * mul.a};
        it.graphic->FillDrawCommand(cmd, mul);
        list.commands.push_back(std::move(cmd));
    }
    // Closes the last clip, so pushes and pops balance within the group and the next group starts
    // unclipped.
    if (open >= 0) {
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::ClipPop;
        pop.path = g_nodes[static_cast<size_t>(open)].go->path();
        list.commands.push_back(std::move(pop));
    }
}

// The camera-space canvases, for the world pass to sort among its renderers; the pass run here
// serves the overlay's draw right after.
void CameraPieces(std::vector<WorldRenderer::CameraPiece>& out) {
    if (!Run(true)) return;
    g_freshForDraw = true;
    const int layer = std::max(0, SortingLayer::ValueOf("Default"));
    for (int gi : g_groupOrder) {
        const Group& g = g_groups[static_cast<size_t>(gi)];
        if (!g.camera || g.items.empty()) continue;
        // The lambda holds the group's index and reads g_groups when it is called, so it has to
        // run before another pass rebuilds the tables.
        out.push_back({layer, g.sortingOrder, g.z, [gi](DrawList& list) { DrawGroup(list, g_groups[static_cast<size_t>(gi)]); }});
    }
}
}  // namespace

void UIPass::Draw(DrawList& list) {
    // Reuses the pass CameraPieces ran if no other has started since, else runs a fresh one.
    // Clearing the flag next makes a later Draw run its own. Groups with a camera are skipped, as
    // they were handed to the world pass.
    if (!g_freshForDraw && !Run(true)) return;
    g_freshForDraw = false;
    for (int gi : g_groupOrder) {
        const Group& g = g_groups[static_cast<size_t>(gi)];
        if (!g.camera) DrawGroup(list, g);
    }
}

}  // namespace eng::detail
