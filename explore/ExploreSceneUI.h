#pragma once
// The sea map's panels, in the least form the section change and the sea map need until they are built.
#include <string>

class ExploreSceneUI {
public:
    ExploreSceneUI() = delete;

    // The section-change question ("chatId_275"). It holds one game-time pause level while open,
    // taken only when it did open; no gives it back, yes asks MapChangeUtil whether the ship may
    // cross and, when it may, crosses and loads the sea map again.
    static void CreateMapChangeUI();

    // The ship button and, when it was left open, the action menu.
    static void InitUI();
    // The enter-port confirmation of a touched port.
    static void JudgeEnterPortUI(const std::string& portTypeId);
    // The landing screens; each keeps the pause level the landing offer took.
    static void InitVillageUI(const std::string& villageId);
    static void InitSupplyPortUI();
};
