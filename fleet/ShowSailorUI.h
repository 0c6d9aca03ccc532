#pragma once
// The crew list of the ship interior (list mode, or choosing a sailor for a room).
#include <memory>

class Room;

class ShowSailorUI {
public:
    static void InitReplaceSailor(const std::shared_ptr<Room>& room, bool isReplace);
};
