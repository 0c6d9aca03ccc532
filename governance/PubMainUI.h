#pragma once
// Opens the pub of the current port.
class PubMainUI {
public:
    PubMainUI() = delete;
    static void InitPubMainUI();
};
