#pragma once
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

class RogueLikeCardSceneManager : public PlaceholderScene {
    ENG_COMPONENT_NOCOPY(RogueLikeCardSceneManager)
public:
    static constexpr const char* kObjectName = "RogueLikeCardSceneManager";
    static void Register() { RegisterPlaceholderScene<RogueLikeCardSceneManager>("RogueLikeCard"); }
    Roguelikecardbattleconf roguelikecardbattleconf;

protected:
    const char* SceneName() const override { return "RogueLikeCard"; }
    void Remember() override;
};
