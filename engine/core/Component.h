#pragma once
#include <string>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class PropertyReader;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o) {}  // a copy belongs to no object until attached
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    std::string GetName() const override;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Type name as prefabs and tree dumps spell it.
    virtual const char* TypeName() const { return "Component"; }
    // Reads the component's own properties from a prefab node; unknown keys are reported by the reader.
    virtual void ReadProperties(PropertyReader&) {}
    // Called once after a prefab tree is built, before Awake, to resolve paths to other nodes.
    virtual void OnPrefabLinked() {}
    // Extra text for tree dumps (a Text shows its string, a Button whether it is interactable).
    virtual std::string DumpInfo() const { return {}; }
    // The text a player sees on this component (a Text, an input field), or null.
    virtual const std::string* VisibleText() const { return nullptr; }
    // A copy for Instantiate of a live object; types that cannot be copied return null.
    virtual Component* CloneComponent() const { return nullptr; }

protected:
    friend class GameObject;
    // Runs when the component is attached, before Awake; lets widgets register with their systems
    // (unregister in the destructor).
    virtual void OnAttached() {}
    // Active-in-hierarchy or enabled state changed (non-behaviour components such as colliders care).
    virtual void OnActiveChanged() {}
    GameObject* gameObject_ = nullptr;
};

}  // namespace eng
