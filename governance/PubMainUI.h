#pragma once
// Opens the pub of the current port.
class PubMainUI {
public:
    PubMainUI() = delete;
    // False while the pub has no screen of its own yet: its button then leaves the port screen as
    // it is rather than emptying the panel stack for a panel that never comes.
    static constexpr bool kOpensPanel = false;
    static void InitPubMainUI();
};
