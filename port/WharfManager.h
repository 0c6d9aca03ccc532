#pragma once
// The wharf. For now only the departure that the leave-port question confirms.
class WharfManager {
public:
    // Leaves port for the sea; the days-at-sea count restarts once the calendar exists.
    static void ExitPortYesBtn();
};
