/*
 * A room kind with two numbers of its own and no level table. Clone makes a full Desk copy for a
 * stat refresh, and Assign takes one back but ignores a room of another kind.
 */
#pragma once
// The desk: an item adding hull and armour.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Desk : public Room {
public:
    int32_t deskArmor = 0;
    int32_t deskHp = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Desk>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("deskArmor", self.deskArmor);
        v("deskHp", self.deskHp);
    }
};
