#pragma once
// The engine room: the ship's speed from its engine, its engineer and the crew aboard.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"
#include "data/rows/fleet/ShipConf.h"

class Engineroom : public Room {
public:
    float rsp = 0;
    float speed = 0;
    float sailSkill = 0;
    float speedAdd = 0;

    Engineroom() = default;
    // A new engine room holds the engine of its ship's row.
    explicit Engineroom(const ShipConf& shipRow);
    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Engineroom>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("rsp", self.rsp);
        v("speed", self.speed);
        v("sailSkill", self.sailSkill);
        v("speedAdd", self.speedAdd);
    }
};
