#pragma once
// The landing screens at sea (supply port, village): the screen takes over the pause level of
// the landing offer, stands on an emptied panel stack with the inner HUD, the little ship and a
// back button, and leaving gives that level back once and rebuilds the sea HUD.
#include <functional>

class SeaLanding {
public:
    SeaLanding() = delete;

    // Empties the stack and builds the screen with `open`; when that fails the landing is left at once.
    static void Open(const std::function<bool()>& open);
    // Back to sea: the landing's level released (once), the stack emptied, the sea HUD rebuilt.
    static void BackToSea();
    // Whether a landing holds its level now.
    static bool Holding();
};
