#pragma once
// A scene whose manager is not built yet: the usual scene entry, one title text, one log line.
// Each stands under its real name in its owning folder until that scene is built.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "shell/scene/SceneManagerWithLoading.h"

class PlaceholderScene : public SceneManagerWithLoading {
public:
    void Start() override;

protected:
    virtual const char* SceneName() const = 0;
    virtual void Remember() {}
};

// Registers scene `Scene` with a root object carrying manager `Manager`.
template <class Manager> void RegisterPlaceholderScene(const std::string& scene) {
    eng::SceneManager::RegisterScene(scene, [](eng::Scene&) {
        eng::GameObject* go = eng::GameObject::Create(std::string(Manager::kObjectName));
        go->AddComponent<Manager>();
    });
}

#define PLACEHOLDER_SCENE_MANAGER(Class, Scene)                  \
    class Class : public PlaceholderScene {                      \
        ENG_COMPONENT_NOCOPY(Class)                              \
    public:                                                      \
        static constexpr const char* kObjectName = #Class;       \
        static constexpr const char* kSceneName = Scene;         \
        static void Register() { RegisterPlaceholderScene<Class>(Scene); } \
                                                                 \
    protected:                                                   \
        const char* SceneName() const override { return Scene; } \
        void Remember() override;                                \
    };
