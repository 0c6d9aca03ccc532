/*
 * Holds the cabin's numbers on top of Room and lets them be cloned, assigned and visited by name;
 * InitLv's own reader fills just cratk and ccatk.
 */
#pragma once
// The captain's cabin: the captain's four sailing stats and the ship's melee and cannon factors.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Captain : public Room {
public:
    float cratk = 0;
    float ccatk = 0;
    float fightAtkAdd = 0;
    float cannonAtkAdd = 0;
    float lp = 0;
    float sa = 0;
    float fp = 0;
    float kl = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Captain>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    // Room's members are visited first, then these eight. A new field must be listed here too, or
    // the visitor never sees it.
    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("cratk", self.cratk);
        v("ccatk", self.ccatk);
        v("fightAtkAdd", self.fightAtkAdd);
        v("cannonAtkAdd", self.cannonAtkAdd);
        v("lp", self.lp);
        v("sa", self.sa);
        v("fp", self.fp);
        v("kl", self.kl);
    }
};
