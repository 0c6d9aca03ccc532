#pragma once
// One equipment item: a row of table "equip", in the equipment bag or fitted in a room. Items are
// told apart by UUID, never by row: two cannons of one row are two items.
#include <memory>
#include <optional>
#include <string>

#include "data/rows/fleet/EquipConf.h"

class Equip {
public:
    // The default cannon every cannon room starts with; it never goes back to the bag.
    inline static const std::string DefaultCannonId = "1615";

    // Saved, in this order. The row is kept in the save too; GetConf re-reads it when none is held.
    std::optional<EquipConf> equipConf;
    std::string UUID;
    std::string equipId;

    // Empty: the form a save is read into.
    Equip() = default;
    // A new item of row `id` (the row is left none when the table lacks it; GetConf says so).
    explicit Equip(const std::string& id);
    explicit Equip(const EquipConf& conf);

    bool Equals(const Equip& other) const { return UUID == other.UUID; }

    // The held row, read from `equipId` when none is held; none after an error line.
    const EquipConf* GetConf();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("equipConf", self.equipConf);
        v("UUID", self.UUID);
        v("equipId", self.equipId);
    }
};

using EquipPtr = std::shared_ptr<Equip>;
