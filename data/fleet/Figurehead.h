#pragma once
// The figurehead: an item whose cannon and melee factors the ship multiplies in.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Figurehead : public Room {
public:
    float h_can_atk = 0;
    float h_fgt_atk = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Figurehead>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("h_can_atk", self.h_can_atk);
        v("h_fgt_atk", self.h_fgt_atk);
    }
};
