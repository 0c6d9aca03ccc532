#pragma once
// The game's stat and price formulas: one static class, so the rules that turn table values into
// numbers the player sees sit side by side.
#include <cstdint>

class Equip;
class PortConf;
class PortInfo;
class Room;
class Ship;
class goodsConf;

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
    // Goods units in the fleet's cargo; 0 with no player state.
    static int32_t GetTotalGoodss();

    // Unit prices, single-precision products of their factors taken left to right; the market
    // cuts them to whole coins (ToCoins). A row, ratio or rate that cannot be read, or a product
    // that is not finite or below 0, gives 0 after an error line.
    // Regular goods bought: base x 0.8 x buy ratio x port rate x tax x quarter x state x research.
    static float GetSGoodsPrice(const goodsConf& goods, PortInfo& portInfo);
    // Black-market goods bought: base x 0.8 x buy ratio x research.
    static float GetBGoodsPrice(const goodsConf& goods, PortInfo& portInfo);
    // Goods sold: base x produce x sell ratio x port rate x shortage x quarter x state, from a fresh
    // goods row of the same id.
    static float GetSellPrice(const goodsConf& goods, PortInfo& portInfo);
    // Whole coins of a unit price, cut toward zero.
    static int32_t ToCoins(float price);

    // The teleport fee to a port: 12384 per whole step of distance between the sections' places
    // on the section grid, at least one step. 0 after an error line when a row cannot be read.
    static int32_t GetTransmitGold(const PortConf& portconf);
};
