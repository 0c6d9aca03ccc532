#pragma once
// A floating object of the sea map (a box, wreckage, a castaway, supplies or an enemy wreck), on
// the view the map makes for its layout entry. Touched by the fleet, it rolls what it holds by its
// grade and hands itself to the find popup, which takes it off the section for good.
#include <cstdint>
#include <string>

#include "data/rows/Cells.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "world/sections/MapFloating.h"

class Floating : public eng::Behaviour {
    ENG_COMPONENT(Floating)
public:
    inline static const std::string kLootTable = "proloot";

    MapFloating mapFloating;
    rows::Dict<int32_t> dropList;  // item id -> count, in the order the rolls found them

    // The rolls, then the popup. The contact test takes the pause level the popup gives back.
    void CreateFloatingUI();
    // Fills `dropList` by grade: C and B from the section's "proloot" chance lists, SS money, D
    // water and food by the fleet's storage, A and S nothing (the popup decides).
    void getDropList();
    // Rolls a drop text ("item,count,chance" entries joined by ";", chances out of 10000) into
    // `dropList`, each entry on its own draw; an item found twice adds its counts. A text with an
    // entry that is not three whole numbers rolls nothing (one error line naming the cell).
    void rankDrop(const std::string& dropListStr, const std::string& row = "", const std::string& column = "");
    // Marks the object taken in the section's save, once, and out of reach of further touches;
    // the object itself goes when the popup closes.
    void PickUp();

    // Its layout key in the section's saved lists: row "_" col.
    std::string Key() const;
};
