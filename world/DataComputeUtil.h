#pragma once
// The game's stat and price formulas: one static class, so the rules that turn table values into
// numbers the player sees sit side by side.
#include <cstdint>

class Equip;
class Room;
class Ship;

class DataComputeUtil {
public:
    DataComputeUtil() = delete;

    // Recomputes the derived values of one room from its level values, its equipment and its sailor
    // (a sailor UUID naming nobody is cleared). Nothing happens for no room. False, after one error
    // line, when a row or a required equipment stat is missing; the room is then half done, so the
    // ship computes on copies.
    static bool BuildRoom(Room* room, const Ship& ship);
    // An "e_status" stat of an equipment item that a room or ship cannot do without; false, after one
    // error line naming the item and the key, when the item's row or the stat is missing.
    static bool RequiredStat(Equip& equip, const char* key, float& out);

    // The fleet's free cargo space after `num` more units: the hold less the full share food and
    // water may take, whatever is aboard, less the cargo. Not clamped: it can be negative. 0 with no
    // player state.
    static int32_t CountStorage(int32_t num);
};
