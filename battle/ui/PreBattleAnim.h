#pragma once
// The panel that introduces the enemy fleet before the opening talk ("Prefabs/battle/MSMonster_Panel"):
// the fleet's description and a picture of its kind. Near the end of its animation it sends
// "OnPreBattleOver" (the scene manager then opens the talk) and goes.
#include <string>

#include "shell/scene/BattleSceneInitData.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/time/Coroutine.h"

class PreBattleAnim : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(PreBattleAnim)
public:
    static constexpr const char* kPrefab = "Prefabs/battle/MSMonster_Panel";

    // Opens the panel; `type` names the kind of opening ("pfleet"), which the panel does not use.
    static void Show(const std::string& type);
    // The picture's name for a kind of enemy: pirates and navies alike show "pirateFleet", merchant
    // and treasure fleets "merchantFleet", every other kind its own name.
    static std::string IconName(NpcTypeName_TypeId kind);

    void Start() override;
    eng::Coroutine Over(float seconds);
};
