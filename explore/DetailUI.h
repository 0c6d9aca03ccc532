#pragma once
// The sea HUD. Until it is built there is no pause marker to refresh.
class DetailUI {
public:
    // Refreshes the HUD's pause marker; nothing while no sea HUD is open.
    static void UpdateMoveUI();
};
