#pragma once
// One officer of the crew roster: a row of table "sailor" with a level, a star grade and
// experience, serving in at most one room of a fleet ship. The assignment is kept twice (the room's
// sailorId and this roomType) and every move sets and clears both.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/rows/Enums.h"
#include "data/rows/fleet/SailorConf.h"

class Room;

class Sailor {
public:
    // Not saved.
    static constexpr int32_t starMax = 6;
    // The one row that may be hired many times; its sailors are told apart by UUID.
    inline static const std::string CloneRowId = "1170";

    // Saved, in this order.
    RoomTypeId roomType = RoomTypeId::none;
    SailorConf sailorConf;  // the save keeps its id only; Expand refills it
    int32_t lv = 1;
    int32_t lvMax = 0;
    int32_t exp = 0;
    int32_t expMax = 0;
    int32_t star = 1;
    bool isLevelUp = false;
    std::string UUID;

    // The form a save is read into.
    Sailor() = default;
    // A new level-1, one-star sailor of row `id` with a new UUID; none (after one error line) when the
    // sailor, level or star row is missing.
    static std::shared_ptr<Sailor> Create(const std::string& id);

    // lvMax from "sailorrankup"[star], expMax from "sailorlvup"[lv]; false (one error line, both
    // kept) when a row or cell is missing.
    bool RefreshLimit();

    // Against a sailor of row "1170" only the same UUID is equal; otherwise the same row is.
    bool Equals(const Sailor& other) const;

    // The sailing stat "lp", "sa", "fp" or "kl"; 0 for any other type. None after an error line when
    // the star row cannot be read.
    std::optional<int32_t> TryGetSailSkill(const std::string& type) const;
    int32_t GetSailSkill(const std::string& type) const { return TryGetSailSkill(type).value_or(0); }
    // The same one star higher (the star-up preview).
    int32_t GetNextStarSkill(const std::string& type) const;

    // Shown name of the room kind the sailor serves in; empty for none and the equipment-only kinds.
    std::string GetRoomName() const;
    // Position in the fleet of the ship whose room names this sailor; -1 when none.
    int32_t GetShipIndex() const;
    std::shared_ptr<Room> GetRoom() const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("roomType", self.roomType);
        v("sailorConf", self.sailorConf);
        v("lv", self.lv);
        v("lvMax", self.lvMax);
        v("exp", self.exp);
        v("expMax", self.expMax);
        v("star", self.star);
        v("isLevelUp", self.isLevelUp);
        v("UUID", self.UUID);
    }

private:
    std::optional<int32_t> SkillAtStar(const std::string& type, int32_t starRow) const;
};

using SailorPtr = std::shared_ptr<Sailor>;
