#pragma once
// The map panels (thumb map, area map, world panel). Not built yet.
class MapMainUI {
public:
    MapMainUI() = delete;
    // The thumb map of the current section. Not built yet: says so, once.
    static void ShowThumbMap();
};
