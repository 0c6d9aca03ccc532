#pragma once
// The ship button "Explore/LittleShip" over the sea map, the yes/no questions for leaving the
// section and entering a port, and the landing screens of villages and supply ports.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

class ExploreSceneUI : public SingletonBase<ExploreSceneUI> {
public:
    inline static const std::string LittleShipPath = "Explore/LittleShip";

    eng::Ref<eng::GameObject> LittleShip;

    // The ship button; the action menu opens with it when it was left open.
    static void InitUI();

    // The section-change question ("chatId_275"). It holds one game-time pause level while open,
    // taken only when it did open; no gives it back, yes asks MapChangeUtil whether the ship may
    // cross and, when it may, crosses and loads the sea map again.
    static void CreateMapChangeUI();
    // The enter-port question of a touched port.
    static void JudgeEnterPortUI(const std::string& portId);
    // The landing screens; each keeps the pause level the landing offer took.
    static void InitVillageUI(const std::string& villageId);
    static void InitSupplyPortUI();
};
