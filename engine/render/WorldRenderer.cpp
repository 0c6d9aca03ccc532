/*
 * Keeps a registry of the existing world renderers and draws the visible ones back to front, mixed
 * with the pieces of an optional camera source. Constructors add to the registry and the
 * destructor removes, while HookOnce installs Produce on the first construction or the first
 * SetCameraSource. Produce gathers items, sorts them and lets each append its own commands. It
 * holds raw pointers until the last Emit, so drawing must not destroy a renderer.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayer.h"
#include "engine/res/PropertyReader.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {
// Pointers without ownership, in order of construction. The reset hook leaves them alone; only a
// destructor takes one out.
std::vector<WorldRenderer*> g_renderers;
uint64_t g_nextCreation = 0;
std::set<std::string> g_reportedLayers;
bool g_reportedNoCamera = false;
WorldRenderer::CameraSource g_cameraSource;

void Produce(DrawList& out) {
    struct Item {
        int layer, order;
        float z;
        uint64_t creation;  // pieces come before renderers with equal keys: a canvas under its figures
        const WorldRenderer* r;
        size_t piece;
    };
    std::vector<Item> items;
    std::vector<WorldRenderer::CameraPiece> pieces;
    if (g_cameraSource) g_cameraSource(pieces);
    // Pieces get creation 0 and renderers their index + 1, so the renderer with index 0 still
    // sorts after a piece with equal keys. Pieces that tie keep the source's order through the
    // stable sort.
    for (size_t i = 0; i < pieces.size(); ++i) items.push_back({pieces[i].layer, pieces[i].order, pieces[i].z, 0, nullptr, i});
    Camera* cam = Camera::main();
    bool any = false;
    for (const WorldRenderer* r : g_renderers)
        if (r->isVisible()) {
            any = true;
            if (cam) items.push_back({r->sortingLayerValue(), r->sortingOrder, r->transform()->position().z, r->creationIndex() + 1, r, 0});
        }
    // Only renderers depend on this camera; pieces already gathered are still drawn without one.
    if (any && !cam) {
        if (!g_reportedNoCamera) Log::Warning("Render: world renderers but no active camera; nothing of the world is drawn");
        g_reportedNoCamera = true;
    }
    if (items.empty()) return;
    // Layer outweighs order, and order outweighs z: layer 0 with order 5 is drawn before layer 1
    // with order 0. Within the same layer and order, z 10 is drawn before z 2.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther from a camera looking down +z goes first
        return a.creation < b.creation;
    });
    for (auto& i : items) {
        // `cam` is not null here, because renderer items are added only when there is a camera.
        if (i.r) i.r->Emit(*cam, out);
        else pieces[i.piece].emit(out);
    }
}

void HookOnce() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Renderer::AddProducer(0, Produce);
    // Only the memory of past reports is cleared, so the same problems are logged again after a
    // reset.
    Engine::AddResetHook([] {
        g_reportedLayers.clear();
        g_reportedNoCamera = false;
    });
}
}  // namespace

void WorldRenderer::SetCameraSource(CameraSource source) {
    HookOnce();
    g_cameraSource = std::move(source);
}

WorldRenderer::WorldRenderer() : creation_(g_nextCreation++) {
    HookOnce();
    g_renderers.push_back(this);
}

// A copy must register itself and take its own creation index. A default copy would be absent from
// the registry, where the destructor expects to find it, and would share its original's place in
// ties.
WorldRenderer::WorldRenderer(const WorldRenderer& o)
    : Component(o),
      sortingLayerName(o.sortingLayerName),
      sortingOrder(o.sortingOrder),
      enabled_(o.enabled_),
      creation_(g_nextCreation++) {
    g_renderers.push_back(this);
}

WorldRenderer::~WorldRenderer() { g_renderers.erase(std::find(g_renderers.begin(), g_renderers.end(), this)); }

bool WorldRenderer::isVisible() const {
    if (!enabled_ || !alive() || !gameObject_) return false;
    // The walk starts at the object itself, so one inactive or dead object anywhere up the chain
    // hides the renderer.
    for (const GameObject* g = gameObject_; g; g = g->parent())
        if (!g->activeSelf() || !g->alive()) return false;
    return true;
}

int WorldRenderer::sortingLayerValue() const {
    int v = SortingLayer::ValueOf(sortingLayerName);
    if (v >= 0) return v;
    // insert() reports true only for a name not seen before, so the error comes once per layer
    // name, not once per renderer.
    if (g_reportedLayers.insert(sortingLayerName).second)
        Log::Error("Render: ", gameObject_ ? gameObject_->path() : std::string("?"), " uses unknown sorting layer \"",
                   sortingLayerName, "\"; drawn in \"Default\"");
    // A list without "Default" gives -1 here, which becomes 0, the rearmost layer.
    return std::max(0, SortingLayer::ValueOf("Default"));
}

void WorldRenderer::ReadProperties(PropertyReader& r) {
    std::string layer;
    if (r.Read("sortingLayerName", layer)) {
        // The name is checked against the list as it stands now, so the layers must be loaded
        // before the assets that name them.
        if (SortingLayer::ValueOf(layer) >= 0) sortingLayerName = layer;
        else r.Error("sortingLayerName", "unknown sorting layer \"" + layer + "\"; \"Default\" used");
    }
    r.Read("sortingOrder", sortingOrder);
    r.Read("enabled", enabled_);
}

}  // namespace eng
