#pragma once
// The values an enumeration may take in a save, kept light so the header that declares an
// enumeration can say them right after it without pulling in the serialiser (SaveJson.h):
//
//     enum class PortState : int32_t { Peace = 1, Boom = 2, Confusion = 3 };
//     template <> struct SaveJson::SaveEnum<PortState> : SaveJson::EnumRange<1, 3> {};
//
// or give `static bool Known(int64_t)`. Reading any other number refuses the text; a saved
// enumeration without its SaveEnum does not compile.
#include <cstdint>

namespace SaveJson {

template <class E> struct SaveEnum;

template <auto... Values> struct EnumList {
    static bool Known(int64_t n) { return ((n == static_cast<int64_t>(Values)) || ...); }
};
template <int64_t Lo, int64_t Hi> struct EnumRange {
    static bool Known(int64_t n) { return n >= Lo && n <= Hi; }
};

}  // namespace SaveJson
