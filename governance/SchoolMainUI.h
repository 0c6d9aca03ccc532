#pragma once
// Opens the school of the current port.
class SchoolMainUI {
public:
    SchoolMainUI() = delete;
    static void InitShoolPanel();
};
