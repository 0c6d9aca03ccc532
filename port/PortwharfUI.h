#pragma once
// The wharf: departure, supply, repair, storage split and the dock.
class PortwharfUI {
public:
    PortwharfUI() = delete;
    static void InitPortwharfUI();
};
