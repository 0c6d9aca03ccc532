/*
 * Keeps the ordered root objects a scene owns. Roots enter and leave as unique_ptr, so TakeRoot
 * makes its caller the owner, and each root is told its scene on entry and null when taken out.
 * Destruction runs DestroyGameObjectNow on the roots before the list itself is freed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

void DestroyGameObjectNow(GameObject* go);

Scene::Scene(std::string n) : name(std::move(n)) {}
Scene::~Scene() { DestroyAllNow(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go, int index) {
    go->SetSceneForRoot(this);
    if (index < 0 || index > rootCount()) roots_.push_back(std::move(go));
    else roots_.insert(roots_.begin() + index, std::move(go));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](auto& p) { return p.get() == go; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->SetSceneForRoot(nullptr);
    return owned;
}

int Scene::RootIndex(const GameObject* go) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == go) return static_cast<int>(i);
    return -1;
}

void Scene::SetRootIndex(GameObject* go, int index) {
    int cur = RootIndex(go);
    if (cur < 0) return;
    // The index counts places after the removal: with three roots, moving the first to 5 clamps to
    // 2, which then appends it.
    index = std::clamp(index, 0, rootCount() - 1);
    auto owned = std::move(roots_[static_cast<size_t>(cur)]);
    roots_.erase(roots_.begin() + cur);
    roots_.insert(roots_.begin() + index, std::move(owned));
}

void Scene::DestroyAllNow() {
    // Handlers may add roots while others go; keep going until the scene is empty.
    for (int round = 0; round < 16 && !roots_.empty(); ++round) {
        auto roots = GetRootGameObjects();
        // Held as Ref because one root's handlers may destroy another, which is then skipped.
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (auto& r : refs)
            if (GameObject* g = r.get()) DestroyGameObjectNow(g);
    }
    // Frees whatever handlers still added in the sixteenth round.
    roots_.clear();
}

}  // namespace eng
