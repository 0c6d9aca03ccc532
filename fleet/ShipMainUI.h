#pragma once
// The ship interior's main panel. For now only the end of the crew-averaging question.
class ShipMainUI {
public:
    // Closes the question and tells the player the crews were averaged (once the fleet can average).
    static void ShoAverageOver();
    // Redraws the panel when it is shown; nothing otherwise (not built yet: never shown).
    static void Refresh();
};
