#pragma once
// The ancestor-equipment room: holds an ancestor item the battle uses.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class AncestorEquipRoom : public Room {
public:
    bool InitLv(int32_t level) override;
    bool InitUI() override;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<AncestorEquipRoom>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { Room::SaveMembers(self, v); }
};
