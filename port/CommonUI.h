#pragma once
// The standard HUD with the fleet bar and the head bar, until it is built.
class CommonUI {
public:
    CommonUI() = delete;
    static void InitMainUI();
};
