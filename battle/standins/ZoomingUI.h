#pragma once
// The battle's zoom control. Stands in until the battle HUD is built.
class ZoomingUI {
public:
    ZoomingUI() = delete;
    static void InitZoomingUI();
};
