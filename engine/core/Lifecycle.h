#pragma once
namespace eng {
// While one is alive, new components wait with Awake/OnEnable until the built tree is activated
// (prefab instantiation: properties are read and links resolved before any Awake runs).
class LifecycleBatch {
public:
    LifecycleBatch();
    ~LifecycleBatch();
    LifecycleBatch(const LifecycleBatch&) = delete;
    LifecycleBatch& operator=(const LifecycleBatch&) = delete;
    static bool active();
};
}  // namespace eng
