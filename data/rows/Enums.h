#pragma once
// Enumerations read from table cells. Each sits on a fixed 32-bit type, so a number code outside
// its list is kept as read (a plain cast, well defined) and only check-data complains about it.
#include <cstdint>
#include <initializer_list>

#include "data/save/SaveEnum.h"

enum class GiftLike : int32_t { None = 0, HandDownTreasure = 1, Literature = 2, Invention = 3, Jewelry = 4, Treasure = 5 };

enum class SailKnowledge : int32_t {
    None = 0,
    Legend = 1,
    Animal = 2,
    Monster = 3,
    Relic = 4,
    Plant = 5,
    Race = 6,
    Nature = 7,
};

enum class CountryType : int32_t {
    Country_None = 0,
    Country_Ice = 31001,
    Country_Peace = 31002,
    Country_God = 31003,
    Country_Free = 31004,
    Country_PengLai = 31005,
    Country_NewCountry = 31011,
};

enum class Formation : int32_t { tiger = 0, tortoise = 1, dragon = 2, rosefinch = 3 };

enum class RoomTypeId : int32_t {
    none = 0,
    captain = 2601,
    warehouse = 2602,
    sailorroom = 2603,
    engineroom = 2604,
    cannonroom = 2605,
    kitchen = 2606,
    warroom = 2607,
    trainingroom = 2608,
    figurehead = 2609,
    desk = 2610,
    ancestorEquip = 2611,
};

namespace rows {

// Whether a code read from a cell names a value of its enumeration.
inline bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
inline bool IsKnown(GiftLike v) { return InRange(static_cast<int32_t>(v), 0, 5); }
inline bool IsKnown(SailKnowledge v) { return InRange(static_cast<int32_t>(v), 0, 7); }
inline bool IsKnown(Formation v) { return InRange(static_cast<int32_t>(v), 0, 3); }
inline bool IsKnown(RoomTypeId v) {
    int32_t n = static_cast<int32_t>(v);
    return n == 0 || InRange(n, 2601, 2611);
}
inline bool IsKnown(CountryType v) {
    int32_t n = static_cast<int32_t>(v);
    for (int32_t k : {0, 31001, 31002, 31003, 31004, 31005, 31011})
        if (n == k) return true;
    return false;
}

// A save holds the same values a cell may, so the lists above stay the only ones.
template <class E> struct KnownInSave {
    static bool Known(int64_t n) {
        return n >= INT32_MIN && n <= INT32_MAX && IsKnown(static_cast<E>(static_cast<int32_t>(n)));
    }
};

}  // namespace rows

template <> struct SaveJson::SaveEnum<GiftLike> : rows::KnownInSave<GiftLike> {};
template <> struct SaveJson::SaveEnum<SailKnowledge> : rows::KnownInSave<SailKnowledge> {};
template <> struct SaveJson::SaveEnum<CountryType> : rows::KnownInSave<CountryType> {};
template <> struct SaveJson::SaveEnum<Formation> : rows::KnownInSave<Formation> {};
template <> struct SaveJson::SaveEnum<RoomTypeId> : rows::KnownInSave<RoomTypeId> {};
