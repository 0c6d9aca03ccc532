#pragma once
// The sea HUD. Until it is built there is no pause marker to refresh.
class DetailUI {
public:
    // Refreshes the HUD's pause marker; nothing while no sea HUD is open.
    static void UpdateMoveUI();
    // Writes total, exploration and battle honour into the detail panel; nothing while it is hidden.
    static void UpdatePrestigeUI();
    // Shows the current wind force and turns the wind arrow to the current direction.
    static void UpdateWindUI();
    // Builds the sea HUD over the sea map.
    static void InitDetailUI();
    // The per-frame refresh of the sea HUD (pause marker, wind, honour).
    static void Refresh();
    // Forgets the port the player asked to be guided to.
    static void ClearHint();
};
