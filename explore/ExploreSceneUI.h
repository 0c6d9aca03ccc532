#pragma once
// The sea map's panels, in the least form the section change needs until the sea map is built.
class ExploreSceneUI {
public:
    ExploreSceneUI() = delete;

    // The section-change question ("chatId_275"). It holds one game-time pause level while open,
    // taken only when it did open; no gives it back, yes asks MapChangeUtil whether the ship may
    // cross and, when it may, crosses and loads the sea map again.
    static void CreateMapChangeUI();
};
