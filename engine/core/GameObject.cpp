/*
 * Builds, searches, rearranges and tears down the tree of scene objects. A new object goes through
 * Place, which hands its ownership to a parent's child list or to the active scene's roots;
 * DetachFromParent and AdoptChild move that ownership later. NotifyActiveChanged carries
 * activation from an object down through its active children, waking, enabling or disabling
 * behaviours on the way. While a LifecycleBatch is alive, attaching, switching and reparenting
 * skip those callbacks, so code that builds a tree under a batch has to call RunActivation
 * afterwards.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace eng {

namespace {
// A depth and not a flag, so batches can nest: with two alive, ending the inner one leaves 1 and
// callbacks stay held back.
int g_batchDepth = 0;

}  // namespace

// The parts are views into `path`, so they are valid only as long as its characters are.
std::vector<std::string_view> GameObject::SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Each pass takes the piece up to the next slash, or to the end, and drops it when empty.
    // "/a//b" gives "a" and "b".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

namespace {
// Checks an object before its children. An inactive object hides its whole subtree, so a search
// begun at a root finds only objects active in the hierarchy.
GameObject* FindActiveByName(GameObject* g, std::string_view name) {
    if (!g->activeSelf()) return nullptr;
    if (g->name == name) return g;
    for (auto& c : g->children())
        if (auto* f = FindActiveByName(c.get(), name)) return f;
    return nullptr;
}

void CollectTagged(GameObject* g, std::string_view tag, std::vector<GameObject*>& out) {
    if (!g->activeSelf()) return;
    if (g->tag == tag) out.push_back(g);
    for (auto& c : g->children()) CollectTagged(c.get(), tag, out);
}

// The active scene comes first, so its objects win over those of the same name elsewhere; the
// check below keeps it from being listed twice.
std::vector<Scene*> SearchOrder() {
    std::vector<Scene*> scenes;
    if (auto* a = SceneManager::GetActiveScene()) scenes.push_back(a);
    for (auto* s : SceneManager::loadedScenes())
        if (std::find(scenes.begin(), scenes.end(), s) == scenes.end()) scenes.push_back(s);
    return scenes;
}
}  // namespace

LifecycleBatch::LifecycleBatch() { ++g_batchDepth; }
LifecycleBatch::~LifecycleBatch() { --g_batchDepth; }
bool LifecycleBatch::active() { return g_batchDepth > 0; }

GameObject::GameObject(std::string n, bool rect) : name(std::move(n)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // The transform does not go through Attach, so its back pointer is set by hand here and
    // OnAttached is not called for it.
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children die while this object's components still exist. The components then go from last to
    // first, so the transform, which was put in first, outlives those added after it.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

// The raw pointer is taken before the move, since `go` is empty afterwards. A parent transform
// without a game object counts as no parent.
static GameObject* Place(std::unique_ptr<GameObject> go, Transform* parent) {
    GameObject* raw = go.get();
    if (parent && parent->gameObject()) {
        parent->gameObject()->AdoptChild(std::move(go));
    } else {
        SceneManager::GetActiveScene()->AddRoot(std::move(go));
    }
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Place(std::make_unique<GameObject>(std::move(name), false), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Place(std::make_unique<GameObject>(std::move(name), true), parent);
}

// Copies everything but the name and the active flag, which the caller sets. `dst` must have been
// made with the same kind of transform as `src`, because the cast to RectTransform below is
// unchecked.
void CopyTree(const GameObject* src, GameObject* dst) {
    dst->tag = src->tag;
    dst->layer = src->layer;
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    if (auto* sr = dynamic_cast<RectTransform*>(st)) {
        auto* dr = static_cast<RectTransform*>(dt);
        dr->anchorMin = sr->anchorMin;
        dr->anchorMax = sr->anchorMax;
        dr->pivot = sr->pivot;
        dr->sizeDelta = sr->sizeDelta;
        dr->anchoredPosition = sr->anchoredPosition;
    }
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalEulerAngles(st->localEulerAngles());
    dt->SetLocalScale(st->localScale());
    for (auto& c : src->components()) {
        // `dst` got its own transform from the constructor, and the values were copied above.
        if (c.get() == st) continue;
        Component* copy = c->CloneComponent();
        if (!copy) {
            Log::Error("Instantiate: component ", c->TypeName(), " of ", src->path(), " cannot be copied; left out");
            continue;
        }
        // Takes ownership of the raw clone. Under Instantiate's batch this attaches the component
        // without waking it.
        dst->AddComponentByType(std::unique_ptr<Component>(copy));
    }
    for (auto& ch : src->children()) {
        bool rect = dynamic_cast<RectTransform*>(ch->transform()) != nullptr;
        auto* made = rect ? GameObject::CreateUI(ch->name, dst->transform()) : GameObject::Create(ch->name, dst->transform());
        // Written directly, so no callback runs on a half-copied tree; RunActivation looks at the
        // flag later.
        made->activeSelf_ = ch->activeSelf();
        CopyTree(ch.get(), made);
    }
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is null");
        return nullptr;
    }
    GameObject* made = nullptr;
    {
        // The scope ends this batch before RunActivation. Otherwise a component added from within
        // an Awake would be attached as if the tree were still being built, and nothing would wake
        // it.
        LifecycleBatch batch;
        bool rect = dynamic_cast<RectTransform*>(original->transform()) != nullptr;
        made = rect ? CreateUI(original->name + "(Clone)", parent) : Create(original->name + "(Clone)", parent);
        made->activeSelf_ = original->activeSelf();
        CopyTree(original, made);
    }
    made->RunActivation();
    return made;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

// Callbacks depend on the state in the hierarchy, not on the flag alone. Under an inactive parent,
// switching on only stores the flag, since `was` and `now` are both false; the callbacks come when
// the parent is switched on.
void GameObject::SetActive(bool value) {
    if (value == activeSelf_) return;
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    if (was != now && !LifecycleBatch::active()) NotifyActiveChanged(now);
}

void GameObject::NotifyActiveChanged(bool nowActive) {
    // Callbacks may add or remove components and children, which would break a loop over the live
    // vectors. Both lists are therefore copied into Refs first, and a Ref that has become null is
    // skipped.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (nowActive) {
                if (!activeInHierarchy()) break;  // something switched us off again
                // Awake comes before enable, and on the way down disable comes before the
                // coroutines are stopped.
                b->EngineAwake();
                b->EngineEnableIfDue();
            } else {
                b->EngineDisableIfEnabled();
                b->StopAllCoroutines();
            }
        } else {
            c->OnActiveChanged();
        }
    }
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.emplace_back(ch.get());
    // A child that a callback has moved to another parent is left out, as SetParent does its own
    // notifying.
    for (auto& r : kids)
        if (GameObject* ch = r.get(); ch && ch->activeSelf_ && ch->parent_ == this) ch->NotifyActiveChanged(nowActive);
}

void GameObject::RunActivation() {
    // Links first over the whole tree, so Awake can rely on resolved references.
    std::vector<Component*> all;
    // Inactive objects are included, so their links are resolved too, although their Awake waits
    // until they are switched on.
    GetComponentsInChildren<Component>(all, true);
    for (auto* c : all) c->OnPrefabLinked();
    if (activeInHierarchy()) NotifyActiveChanged(true);
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

// Only a root stores its scene, so this climbs to the root first.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)].get();
}

// Hands ownership to the caller; dropping the result destroys the object. Gives null for an object
// that has neither a parent nor a scene.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        // Moved out before the erase, which would otherwise destroy the object along with its
        // slot.
        std::unique_ptr<GameObject> self = std::move(*it);
        sib.erase(it);
        parent_ = nullptr;
        return self;
    }
    if (scene_) {
        auto self = scene_->TakeRoot(this);
        scene_ = nullptr;
        return self;
    }
    return nullptr;
}

// The child must already be detached from its old place. An index below 0 or beyond the end
// appends.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    if (index < 0 || index > childCount()) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Climbs from the new parent to its root. Meeting this object on the way means the move would
    // close a loop, with the subtree owning itself and cut off from the scene.
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) {
            Log::Error("SetParent: ", path(), " cannot become a child of its own descendant");
            return;
        }
    // World pose, active state and scene all depend on the ancestors, so they are read before the
    // object is detached.
    Vec3 world = transform_->position();
    float worldRot = transform_->rotation();
    bool was = activeInHierarchy();
    Scene* home = scene();
    auto self = DetachFromParent();
    if (!self) return;
    // Without a new parent the object becomes a root of the scene it was in, or of the active
    // scene if it had none.
    if (newParent) newParent->AdoptChild(std::move(self));
    else (home ? home : SceneManager::GetActiveScene())->AddRoot(std::move(self));
    // Without this step the local values stay as they were and are read relative to the new
    // parent.
    if (worldPositionStays) {
        transform_->SetPosition(world);
        transform_->SetRotation(worldRot);
    }
    bool now = activeInHierarchy();
    if (was != now && !LifecycleBatch::active()) NotifyActiveChanged(now);
}

int GameObject::GetSiblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        for (size_t i = 0; i < sib.size(); ++i)
            if (sib[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return scene_ ? scene_->RootIndex(this) : -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) {
        if (scene_) scene_->SetRootIndex(this, index);
        return;
    }
    auto& sib = parent_->children_;
    int cur = GetSiblingIndex();
    // With three siblings, 9 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (cur == index) return;
    auto self = std::move(sib[static_cast<size_t>(cur)]);
    sib.erase(sib.begin() + cur);
    // `index` is the final position, counted after the removal: moving a to 2 in a, b, c leaves b,
    // c and then gives b, c, a.
    sib.insert(sib.begin() + index, std::move(self));
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name + "/" + p;
    return p;
}

// Takes the first child of the right name at each level and does not go back: with two children
// named "a", "a/b" looks only in the first. An empty path gives null.
GameObject* GameObject::FindChild(std::string_view p) const {
    auto parts = SplitPath(p);
    if (parts.empty()) return nullptr;
    const GameObject* cur = this;
    for (auto part : parts) {
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// Each child is tested before its own subtree. Leaving out inactive objects leaves out everything
// below them as well.
GameObject* GameObject::FindDeep(std::string_view n, bool includeInactive) const {
    for (auto& ch : children_) {
        if (!includeInactive && !ch->activeSelf_) continue;
        if (ch->name == n) return ch.get();
        if (auto* f = ch->FindDeep(n, includeInactive)) return f;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (Scene* s : SearchOrder())
            for (GameObject* r : s->GetRootGameObjects())
                if (auto* f = FindActiveByName(r, nameOrPath)) return f;
        return nullptr;
    }
    auto parts = SplitPath(nameOrPath);
    // A path of slashes only has no parts and finds nothing.
    if (parts.empty()) return nullptr;
    bool fromRoot = nameOrPath.front() == '/';
    for (Scene* s : SearchOrder()) {
        for (GameObject* r : s->GetRootGameObjects()) {
            std::vector<GameObject*> starts;
            if (fromRoot) {
                if (r->name == parts[0]) starts.push_back(r);
            } else {
                // A relative path may start at any object.
                std::vector<GameObject*> stack{r};
                while (!stack.empty()) {
                    GameObject* g = stack.back();
                    stack.pop_back();
                    if (g->name == parts[0]) starts.push_back(g);
                    // Pushed in reverse, so the first child is popped first and matches come in
                    // tree order.
                    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
                }
            }
            for (GameObject* st : starts) {
                GameObject* cur = st;
                // `parts[0]` is the start itself, so the descent begins at 1, and "/Root" ends at
                // the root.
                for (size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
                // Inactive objects are walked as well; a match that is not active is passed over
                // and the search goes on.
                if (cur && cur->activeInHierarchy()) return cur;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    auto all = FindGameObjectsWithTag(t);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (Scene* s : SearchOrder())
        for (GameObject* r : s->GetRootGameObjects()) CollectTagged(r, t, out);
    return out;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before OnAttached, so the component can already reach its object there.
    c->gameObject_ = this;
    components_.push_back(std::move(c));
    raw->OnAttached();
    // In a batch or on an inactive object the component stays asleep until NotifyActiveChanged
    // reaches it.
    if (!LifecycleBatch::active() && activeInHierarchy()) {
        if (auto* b = dynamic_cast<Behaviour*>(raw)) {
            b->EngineAwake();
            b->EngineEnableIfDue();
        } else {
            raw->OnActiveChanged();
        }
    }
    return raw;
}

void GameObject::RemoveComponentNow(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // The component is destroyed when this function returns, after it has left the list, so its
    // destructor does not run in the middle of the erase.
    std::unique_ptr<Component> dying = std::move(*it);
    components_.erase(it);
}

bool GameObject::SendMessage(std::string_view method, const std::any& arg, bool requireReceiver) {
    bool any = false;
    if (activeInHierarchy()) {
        // Refs again, because a called method may destroy behaviours that are still to come.
        std::vector<Ref<Behaviour>> bs;
        for (auto& c : components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.emplace_back(b);
        for (auto& r : bs)
            if (Behaviour* b = r.get(); b && b->HasMethod(method)) {
                b->CallMethod(method, arg);
                any = true;
            }
    }
    if (!any && requireReceiver) Log::Error("SendMessage ", method, " on ", path(), " has no receiver");
    return any;
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& arg) {
    // Each object tests its own activity in SendMessage, so inactive ones are walked but do not
    // answer.
    SendMessage(method, arg);
    std::vector<Ref<GameObject>> kids;
    for (auto& ch : children_) kids.emplace_back(ch.get());
    for (auto& r : kids)
        if (GameObject* g = r.get()) g->BroadcastMessage(method, arg);
}

}  // namespace eng
