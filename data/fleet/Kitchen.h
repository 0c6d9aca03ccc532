#pragma once
// The galley: the ship's supply saving.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Kitchen : public Room {
public:
    float consume = 0;
    float skillAdd = 0;
    float sailSkill = 0;
    float lossPer = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;
    // consume x research multiplier of kind 8, as the galley panel shows it.
    float GetConsume() const;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Kitchen>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("consume", self.consume);
        v("skillAdd", self.skillAdd);
        v("sailSkill", self.sailSkill);
        v("lossPer", self.lossPer);
    }
};
