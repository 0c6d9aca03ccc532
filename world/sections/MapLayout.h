#pragma once
// A section layout ("MapData/<id>") read whole before anything is changed: every entry parsed,
// or the first fault named by key and entry. Values are text or plain numbers in the file; both
// are parsed the same way (16-bit and 32-bit whole numbers, single-precision decimals).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "world/Map.h"

struct MapLayout {
    using Json = nlohmann::ordered_json;
    template <class T> using Keyed = std::vector<std::pair<std::string, T>>;  // layout order

    std::vector<MapPort> ports;
    std::string terrain;
    std::string giftbattle;
    std::vector<std::vector<std::string>> tiles;  // "typeId" by [row - 1][col - 1]; rows may be short
    Keyed<MapFloating> floatings;
    Keyed<MapPirate> pirates;
    std::optional<Keyed<MapTreasures>> treasures;
    std::optional<Keyed<MapRoyals>> royals;  // x, y as written (hundredths)
    Keyed<MapFish> fishings;                 // x, y as written (hundredths)
    Keyed<MapMonster> monsters;
    std::vector<MapCity> cities;
    std::vector<PathFleetData> merchants;  // x, y as written; no state, no speed yet
    std::optional<std::vector<PathFleetData>> warFleets;

    // The whole layout, or none with `error` set to `"key" entry "e": problem`.
    static std::optional<MapLayout> Read(const Json& layout, std::string& error);

    // One key at a time, for the static readers of Map (none with `error` on a fault).
    static std::optional<std::vector<MapPort>> ReadPorts(const Json& layout, std::string& error);
    static std::optional<std::vector<MapCity>> ReadCities(const Json& layout, std::string& error);
    static std::optional<Keyed<MapFish>> ReadFishings(const Json& layout, std::string& error);
    static std::optional<Keyed<MapMonster>> ReadMonsters(const Json& layout, std::string& error);

    // The tile text of a row and a column, as the clear lists and the keys write it: "6_8".
    static std::string TileText(int row, int col) { return std::to_string(row) + "_" + std::to_string(col); }
    // Fishing "quality" to its rank: 0 C, 1 B, 2 A, 3 S, 4 SS, anything else SS.
    static FishingRank RankOf(int32_t quality);
};
