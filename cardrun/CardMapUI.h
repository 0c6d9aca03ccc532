#pragma once
// The card run's area map (placeholder until the card run is built): the mark of its automatic
// save, which the slot "6" upload reply reads and clears, and its close.
#include <string>

#include "shell/ui/SingletonBase.h"

class CardMapUI : public SingletonBase<CardMapUI> {
public:
    // Set when the map opens and uploads slot "6" by itself.
    bool autoSave = false;
    // Closes the map and the panels it opened. Not built yet: says so, once.
    void Destrory();
    // Queues a port for the map's next display update. Not built yet: says so, once.
    void AddItemToshow(const std::string& portId);
    // Opens the trial map, with its opening animation when `anim`. Not built yet: says so, once.
    void InitCardMapUI(bool anim);
};
