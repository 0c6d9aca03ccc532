#pragma once
// The observe panel of the sea map. Not built yet.
class ObservePanelUI {
public:
    ObservePanelUI() = delete;
    // Opened when the mate's observe line closes, whose pause level it takes over. Not built yet:
    // says so once and gives that level back, so the sea does not stay paused.
    static void InitObservePanelUI();
};
