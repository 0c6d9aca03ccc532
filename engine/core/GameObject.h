#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class Behaviour;
class RectTransform;

// A node of the scene tree. Children and components are owned here; roots are owned by their scene.
class GameObject final : public Object {
public:
    // Made through Create/CreateUI/Instantiate, which place the object in the tree.
    GameObject(std::string name, bool rectTransform);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new root of the active scene, or a child of `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(std::string name, GameObject* parent) {
        return Create(std::move(name), parent ? parent->transform() : nullptr);
    }
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    static GameObject* CreateUI(std::string name, GameObject* parent) {
        return CreateUI(std::move(name), parent ? parent->transform() : nullptr);
    }
    // Copies a live object and its subtree (components that cannot be copied are left out, with an error).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    std::string GetName() const override { return name; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Path from the root, "Root/Child/Leaf".
    std::string path() const;

    // "a/b" -> {"a", "b"}; empty segments are dropped.
    static std::vector<std::string_view> SplitPath(std::string_view path);
    // "a/b/c" relative to this object, inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    // Depth-first search by name below this object (not this object itself).
    GameObject* FindDeep(std::string_view name, bool includeInactive = true) const;
    // Like the usual engine's GameObject.Find: an active object by name, or by path from a root
    // ("/Root/Child" or "Root/Child"), across all loaded scenes.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponentByType(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method registered under `method` on every behaviour of this object.
    // Returns false (and logs when `requireReceiver`) when nobody answered.
    bool SendMessage(std::string_view method, const std::any& arg = {}, bool requireReceiver = false);
    // The same on this object and all its descendants.
    void BroadcastMessage(std::string_view method, const std::any& arg = {});

    // --- engine internals -------------------------------------------------
    void RemoveComponentNow(Component* c);
    void RunActivation();         // Awake/OnEnable where due, after a tree was built
    void NotifyActiveChanged(bool nowActive);
    void SetSceneForRoot(Scene* s) { scene_ = s; }
    std::unique_ptr<GameObject> DetachFromParent();
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);

private:
    friend void CopyTree(const GameObject*, GameObject*);
    Component* Attach(std::unique_ptr<Component> c);

    bool activeSelf_ = true;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T> T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(inc) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace eng
