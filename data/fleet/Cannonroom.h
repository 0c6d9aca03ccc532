#pragma once
// A gun deck: cannon attack from its cannon and its gunner.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Cannonroom : public Room {
public:
    float rcatk = 0;
    float cannonAtk = 0;
    float cannonAdd = 0;
    float cannonSkill = 0;
    float cannonUIAdd = 0;

    // A new gun deck holds the default cannon "1615".
    Cannonroom();
    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Cannonroom>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("rcatk", self.rcatk);
        v("cannonAtk", self.cannonAtk);
        v("cannonAdd", self.cannonAdd);
        v("cannonSkill", self.cannonSkill);
        v("cannonUIAdd", self.cannonUIAdd);
    }
};
