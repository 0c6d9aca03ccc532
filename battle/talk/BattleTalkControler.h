#pragma once
// The talks around a fight: the choice to run from a pirate or gift fleet or to fight it, the moment
// the fight begins (the close action of every opening talk), and the defeat talk.
#include <array>

#include "shell/core/Global.h"

class BattleTalkControler {
public:
    BattleTalkControler() = delete;

    // The two lines of each outcome of a run: 1 got away, 2 caught.
    static constexpr std::array<std::array<const char*, 2>, 2> arr = {{{"chatId_69", "chatId_70"},
                                                                      {"chatId_71", "chatId_72"}}};

    // Row idx (1 or 2) of `arr` between the player and the enemy captain; closing it runs callback,
    // then gives back the level its box took.
    static void ShowTalk(int idx, Global::CallBack callback);
    // Closes the talk box and gives back the level its box took, then begins.
    static void BattleBtn();
    // The fight begins: the zoom and speed buttons show, one pause level goes, the stored speed
    // applies. Nothing once the battle's scene is gone.
    static void BattleBegin();
    // Draws 0..9999 from the clock; below the threshold the fleet is cleared and the player leaves.
    static void EscapeBtn();
    // The run with draw r: below the threshold the fleet is cleared and row 1 leaves the battle;
    // otherwise row 2 starts the fight.
    static void Escape(int r);
    static bool Escapes(int draw, bool hasTreasure7) { return draw < (hasTreasure7 ? 8000 : 5000); }
    // Whether the player's backpack holds the licence "treasure_7"; false with no player state.
    static bool HasTreasure7();
    // After losing to a pirate, war or gift fleet; the lose panel's button leaves afterwards.
    static void ShowLoseTalk();
};
