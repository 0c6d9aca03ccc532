/*
 * Keeps one process-wide handle table: construction claims a freed slot or grows the table,
 * destruction empties the slot and raises its generation, and ResolveHandle answers only while the
 * generation still matches.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace eng {
namespace {
struct Slot {
    Object* obj = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is never used, so a zeroed Ref is null.
std::vector<Slot>& Slots() {
    static std::vector<Slot> s(1);
    return s;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
size_t g_live = 0;
}  // namespace

namespace detail {
Object* ResolveHandle(uint32_t slot, uint32_t generation) {
    auto& s = Slots();
    if (slot >= s.size()) return nullptr;
    const Slot& e = s[slot];
    return e.generation == generation ? e.obj : nullptr;
}
size_t LiveHandleCount() { return g_live; }
}  // namespace detail

Object::Object() {
    auto& s = Slots();
    auto& f = FreeSlots();
    if (!f.empty()) {
        slot_ = f.back();
        f.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[slot_].obj = this;
    generation_ = s[slot_].generation;
    ++g_live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    auto& s = Slots();
    s[slot_].obj = nullptr;
    // A handle taken at generation 1 stops resolving once the slot reaches 2, even after another
    // object reuses it. Wrapping skips 0 because Ref reads generation 0 as null.
    if (++s[slot_].generation == 0) s[slot_].generation = 1;
    FreeSlots().push_back(slot_);
    --g_live;
}

}  // namespace eng
