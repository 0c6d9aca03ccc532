#pragma once
// A scene whose manager is not built yet: the usual scene entry, one title text, one log line, and
// the one way on or back its real scene gives the player, so a placeholder never traps him.
// Each stands under its real name in its owning folder until that scene is built.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "shell/scene/SceneManagerWithLoading.h"

// The way out a real scene offers: the prologue's skip into the game, a back to the title, or a
// back to the scene the player came from.
enum class PlaceholderWay { None, Skip, Title, Previous };

class PlaceholderScene : public SceneManagerWithLoading {
public:
    void Start() override;

protected:
    virtual const char* SceneName() const = 0;
    virtual PlaceholderWay Way() const { return PlaceholderWay::None; }
    virtual void Remember() {}

private:
    void OfferWay(eng::GameObject* view);
};

// Registers scene `Scene` with a root object carrying manager `Manager`.
template <class Manager> void RegisterPlaceholderScene(const std::string& scene) {
    eng::SceneManager::RegisterScene(scene, [](eng::Scene&) {
        eng::GameObject* go = eng::GameObject::Create(std::string(Manager::kObjectName));
        go->AddComponent<Manager>();
    });
}

#define PLACEHOLDER_SCENE_MANAGER(Class, Scene, WayOut)             \
    class Class : public PlaceholderScene {                         \
        ENG_COMPONENT_NOCOPY(Class)                                 \
    public:                                                         \
        static constexpr const char* kObjectName = #Class;          \
        static constexpr const char* kSceneName = Scene;            \
        static void Register() { RegisterPlaceholderScene<Class>(Scene); } \
                                                                    \
    protected:                                                      \
        const char* SceneName() const override { return Scene; }    \
        PlaceholderWay Way() const override { return WayOut; }      \
        void Remember() override;                                   \
    };
