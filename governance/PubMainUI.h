#pragma once
// Opens the pub of the current port.
class PubMainUI {
public:
    PubMainUI() = delete;
    static void InitPubMainUI();
    // False while the pub has no screen of its own: its openers then leave the port's screen as it is.
    static constexpr bool kBuilt = false;
};
