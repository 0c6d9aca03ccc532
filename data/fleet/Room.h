#pragma once
// One room of a ship: a kind, a level 1 to 8, at most one equipment item and at most one sailor.
// Eight kinds read their values from a level table named after the kind; the figurehead, the desk
// and the ancestor-equipment room only hold an item. Rooms are owned by their ship; a save brings
// them back as plain rooms with these base fields, and the ship turns them into their kinds again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/fleet/Equip.h"
#include "data/rows/Cells.h"
#include "data/rows/Enums.h"
#include "data/rows/fleet/AutoSkill.h"

class Ship;

// The level table of a kind ("captain" for 2601 ...); empty for none and the three item-only kinds.
std::string RoomTableName(RoomTypeId kind);
// Whether a number is one of the eleven room kinds.
bool IsRoomKind(int32_t code);

class Room {
public:
    inline static constexpr int32_t MaxLevel = 8;

    // Saved, in this order (the only fields that survive a save).
    RoomTypeId roomTypeId = RoomTypeId::none;
    int32_t lv = 1;
    std::string roomname;
    std::string upmessage;
    int32_t upgradegold = -1;
    rows::Dict<int32_t> material;  // item id -> count for the next level
    EquipPtr equip;
    std::string sailorId;

    Room() = default;
    virtual ~Room() = default;

    // Loads level `lv` of the kind; false (one error line, the room unchanged) when its row is
    // missing or broken. The base has no table and does nothing.
    virtual bool InitLv(int32_t level);
    // Opens the kind's panel of the ship interior.
    virtual bool InitUI() { return true; }
    // Redraws the kind's open panel.
    virtual void Refresh() {}

    // A stat refresh works on copies and keeps them only when the whole ship computed.
    virtual std::shared_ptr<Room> Clone() const { return std::make_shared<Room>(*this); }
    virtual void Assign(const Room& computed) { *this = computed; }

    // The room skill of the assigned sailor, or none (no sailor, or a UUID naming nobody).
    std::optional<AutoSkill> GetAutoSkill() const;
    // The value under `key` in that skill's status map; 0 without a skill or the key.
    float GetAutoSkillAddByType(const std::string& key) const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("roomTypeId", self.roomTypeId);
        v("lv", self.lv);
        v("roomname", self.roomname);
        v("upmessage", self.upmessage);
        v("upgradegold", self.upgradegold);
        v("material", self.material);
        v("equip", self.equip);
        v("sailorId", self.sailorId);
    }

    // Item maps (the material list) copy but do not copy-assign in place, so an assignment makes a
    // copy and moves it in.
    Room(const Room&) = default;
    Room(Room&&) = default;
    Room& operator=(const Room& other) {
        if (this != &other) *this = Room(other);
        return *this;
    }
    Room& operator=(Room&&) = default;

protected:
    // The common part of the eight table kinds' InitLv: above level 8 nothing happens; otherwise row
    // `level` is read on a copy (the kind's own columns by `readOwn`, then the shared ones) and kept
    // only when every cell read.
    template <class Kind, class ReadOwn>
    static bool InitTableLevel(Kind& self, RoomTypeId kind, int32_t level, ReadOwn readOwn) {
        if (level > MaxLevel) return true;
        Kind next = self;
        if (!next.ReadLevelRow(kind, level, [&](rows::RowReader& r) { readOwn(next, r); })) return false;
        self = std::move(next);
        return true;
    }
    template <class Kind> static void AssignAs(Kind& self, const Room& computed) {
        if (auto* same = dynamic_cast<const Kind*>(&computed)) self = *same;
    }
    template <class Read> bool ReadLevelRow(RoomTypeId kind, int32_t level, Read readOwn);

private:
    bool ReadSharedColumns(RoomTypeId kind, int32_t level, rows::RowReader& r);
    static std::optional<rows::FoundRow> FindLevelRow(RoomTypeId kind, int32_t level);
};

// A 64-bit integer cell (the warehouse's storage); false after reporting the cell.
bool ReadInt64Cell(rows::RowReader& r, const char* column, int64_t& out);

template <class Read> bool Room::ReadLevelRow(RoomTypeId kind, int32_t level, Read readOwn) {
    auto found = FindLevelRow(kind, level);
    if (!found) return false;
    rows::RowReader r(RoomTableName(kind), *found->row, std::to_string(level));
    readOwn(r);
    return ReadSharedColumns(kind, level, r);
}

using RoomPtr = std::shared_ptr<Room>;
