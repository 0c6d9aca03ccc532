/*
 * A room whose level row gives maxsa and rmatk; a ship refresh sums maxsa into crew capacity and
 * averages fightAtk over its crew rooms.
 */
#pragma once
// The crew quarters: crew capacity and the melee attack of the crew.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Sailorroom : public Room {
public:
    int32_t maxsa = 0;
    float rmatk = 0;
    float fightAtk = 0;
    float fightAdd = 0;
    float fightSkill = 0;
    float fightUIAdd = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;

    // RefreshParameters computes on this copy and writes it back through Assign once the whole
    // ship has succeeded.
    std::shared_ptr<Room> Clone() const override { return std::make_shared<Sailorroom>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("maxsa", self.maxsa);
        v("rmatk", self.rmatk);
        v("fightAtk", self.fightAtk);
        v("fightAdd", self.fightAdd);
        v("fightSkill", self.fightSkill);
        v("fightUIAdd", self.fightUIAdd);
    }
};
