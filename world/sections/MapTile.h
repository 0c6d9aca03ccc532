#pragma once
// One tile of the loaded section; rebuilt by every load, never saved.
#include <string>

struct MapTile {
    std::string id;         // the terrain's landforms prefix + the layout's "typeId"; empty past a short layout
    bool explore = false;   // fog cleared
    bool show = false;      // its view exists; the ship treats a tile not shown as blocked
    // Informational only.
    bool hasPort = false;
    bool hasCity = false;
    bool hasFloating = false;
    bool hasMonsters = false;
};
