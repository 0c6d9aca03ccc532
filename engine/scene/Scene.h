/*
 * A scene is a name and an ordered list of root objects it owns; GetRootGameObjects hands out a
 * snapshot of borrowed pointers, while TakeRoot gives a root away together with its ownership.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

class GameObject;

class Scene {
public:
    explicit Scene(std::string n);
    ~Scene();
    std::string name;
    bool isLoaded = true;

    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    // --- internals ---
    void AddRoot(std::unique_ptr<GameObject> go, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    int RootIndex(const GameObject* go) const;
    void SetRootIndex(GameObject* go, int index);
    void DestroyAllNow();

private:
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
