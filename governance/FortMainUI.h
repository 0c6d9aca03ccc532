#pragma once
// Opens the fort of the current port.
class FortMainUI {
public:
    FortMainUI() = delete;
    static void InitFortPanel();
};
