#pragma once
// The pre-battle talk's two choices. Until the battle scene's talk is built, fighting just closes the
// talk and an escape is only drawn and reported.
class BattleTalkControler {
public:
    // Closes the talk box and gives back the level its box took.
    static void BattleBtn();
    // The close action of an opening talk that starts the fight: gives back the level its box took.
    static void BattleBegin();
    // Draws 0..9999; the escape works below 5000, or below 8000 with the licence "treasure_7".
    static void EscapeBtn();
    static bool Escapes(int draw, bool hasTreasure7) { return draw < (hasTreasure7 ? 8000 : 5000); }
    // Whether the player's backpack holds the licence "treasure_7"; false with no player state.
    static bool HasTreasure7();
};
