/*
 * Holds one training room's combat numbers as a Room: InitLv reads two of them from the level
 * table, while copying and saving cover the whole set.
 */
#pragma once
// The training room: melee and cannon factors and the melee kill rate.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Trainingroom : public Room {
public:
    float rtatk = 0;
    float rtcatk = 0;
    // This field and the ones below are not among the cells InitLv reads; they start at 0.
    float fightUp = 0;
    float hpPer = 0;
    float cannonUp = 0;
    float skillAdd = 0;
    float canSkillAdd = 0;
    float sailSkill = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;

    // Copies as the concrete class, so the fields added here survive a copy made through a Room.
    std::shared_ptr<Room> Clone() const override { return std::make_shared<Trainingroom>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("rtatk", self.rtatk);
        v("rtcatk", self.rtcatk);
        v("fightUp", self.fightUp);
        v("hpPer", self.hpPer);
        v("cannonUp", self.cannonUp);
        v("skillAdd", self.skillAdd);
        v("canSkillAdd", self.canSkillAdd);
        v("sailSkill", self.sailSkill);
    }
};
