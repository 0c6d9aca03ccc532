#pragma once
// Opens the government of the current port.
class GovtMainUI {
public:
    GovtMainUI() = delete;
    static void InitGovtPanel();
};
