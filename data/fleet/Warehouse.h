#pragma once
// The hold: cargo space, raised by the storage research.
#include <cstdint>
#include <memory>

#include "data/fleet/Room.h"

class Warehouse : public Room {
public:
    int64_t storage = 0;

    bool InitLv(int32_t level) override;
    bool InitUI() override;
    void Refresh() override;
    // trunc(storage x research multiplier of kind 1), in single precision.
    int64_t GetStorage() const;

    std::shared_ptr<Room> Clone() const override { return std::make_shared<Warehouse>(*this); }
    void Assign(const Room& computed) override { AssignAs(*this, computed); }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        Room::SaveMembers(self, v);
        v("storage", self.storage);
    }
};
