/*
 * Holds one war room's defence numbers as a Room, with two of them read from the level table by
 * InitLv.
 */
#pragma once
// The war room: melee and cannon defence.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Warroom : public Room {
public:
    float rtdef = 0;
    float rcdef = 0;
    // Not read by InitLv, nor are the two below; all three start at 0 and are saved.
    float sailSkill = 0;
    float fightDown = 0;
    float cannonDown = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Warroom>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    // Room's own members are visited before the ones added here.
    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("rtdef", self.rtdef);
        v("rcdef", self.rcdef);
        v("sailSkill", self.sailSkill);
        v("fightDown", self.fightDown);
        v("cannonDown", self.cannonDown);
    }
};
