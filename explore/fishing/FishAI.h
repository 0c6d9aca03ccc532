#pragma once
// The fish of the pull game: it swims between the swim area's edges, turning and changing speed
// after times drawn from its temper, and turns sooner when it stands at an edge.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "explore/fishing/FishingState.h"

class FishingManager;

class FishAI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(FishAI)
public:
    FishAIRank fishAIRank = FishAIRank::S;
    float leftPosition = 0;  // world x of the swim area's edges
    float rightPosition = 0;
    eng::Ref<FishingManager> fishingManager;
    float changeFaceTimeCounter = 0;
    float changeSpeedTimeCounter = 0;
    float changeFaceThinkingTime = 2;
    float changeSpeedThinkingTime = 1;
    float speed = 0;
    bool right = true;
    // Hundredths of a speed unit or of a second; a spot of no known grade keeps these.
    float startSpeedMin = 0, startSpeedMax = 0, edgeThingkingAdd = 0, speedMin = 0, speedMax = 0;
    float changeFaceTimeMin = 0, changeFaceTimeMax = 0, changeSpeedTimeMin = 0, changeSpeedTimeMax = 0;
    bool hasRank = true;  // false: the temper stays at the field values

    void Start() override;
    void Update() override;
    void ChangeFaceThinking();
    void changeSpeedThinking();

    // Swimming right shows the picture as drawn, left turned about the vertical axis; its "mark"
    // always reads unmirrored.
    static void Face(eng::GameObject* fish, bool right);
};
