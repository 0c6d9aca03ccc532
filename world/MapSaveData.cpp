/*
 * Keeps a section's saved progress current: it passes periodic refreshes on to the ports, undoes
 * yearly progress and packs the fog grid into text and back. Path fleet states are shared with the
 * loaded map, so clearing them here reaches the sailing fleets at once.
 */
#include "world/MapSaveData.h"

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "world/Map.h"

void MapSaveData::RefreshNPCState() {
    for (auto& [id, port] : portList)
        if (port) port->RefreshNPCState();
}

// Floating objects and warShipClear keep their entries. Ports return to Peace without a recount,
// so their stock follows at the next RefreshGoods. Flags already copied into a loaded Map change
// only at its next InitMap.
void MapSaveData::ReSetDataEachYear() {
    piratesClear.clear();
    monstersClear.clear();
    treasuresClear.clear();
    royalsClear.clear();
    for (auto& [id, port] : portList)
        if (port) port->portState = PortState::Peace;
    for (auto& [key, state] : merchantsState)
        if (state) state->battle = false;
    for (auto& [key, state] : warFleetState)
        if (state) state->battle = false;
}

// Passing false leaves black market stock alone except in months 1 and 7.
void MapSaveData::RefreshGoods() {
    for (auto& [id, port] : portList)
        if (port) port->RefreshGoods(false);
}

void MapSaveData::RefreshPriceRadio() {
    for (auto& [id, port] : portList)
        if (port) port->RefreshPriceRadio();
}

std::string MapSaveData::ArrayToString() {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(kMistDigits);
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; j += 4) {
            int digit = 0;
            // Cleared, fogged, fogged, cleared gives binary 1001, the digit 9.
            for (int k = 0; k < 4; ++k) digit = (digit << 1) | (explore[i][j + k] ? 1 : 0);
            out.push_back(kDigits[digit]);
        }
    }
    mistyInfo = out;
    return out;
}

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Checks all 2500 digits before writing any, so a bad text cannot leave a half-filled grid.
// Characters past the 2500th are ignored.
bool MapSaveData::StringToArray() {
    if (!mistyInfo || mistyInfo->empty()) return true;
    const std::string& text = *mistyInfo;
    if (text.size() < kMistDigits) {
        tLog::LogError("MapSaveData::StringToArray: section " + mapNum + ": fog text has " +
                           std::to_string(text.size()) + " digits, 2500 needed; fog left as it was",
                       "");
        return false;
    }
    for (size_t p = 0; p < kMistDigits; ++p) {
        if (HexValue(text[p]) < 0) {
            tLog::LogError("MapSaveData::StringToArray: section " + mapNum + ": fog digit " + std::to_string(p + 1) +
                               " is not hexadecimal; fog left as it was",
                           "");
            return false;
        }
    }
    for (int i = 0; i < kSide; ++i) {
        for (int d = 0; d < kSide / 4; ++d) {
            // Each row takes 25 digits, so row index 1, group 2 reads character 27, which covers
            // column indices 8 to 11.
            int v = HexValue(text[static_cast<size_t>(i * (kSide / 4) + d)]);
            for (int k = 0; k < 4; ++k) explore[i][d * 4 + k] = ((v >> (3 - k)) & 1) != 0;
        }
    }
    return true;
}

// Returns the shared object itself, so changes made through it reach the save.
std::shared_ptr<PortInfo> MapSaveData::GetPortInfoByPortIdInCurrentMap(const std::string& portId) {
    if (!Grid::userData || !Grid::map) return nullptr;
    auto section = Grid::userData->mapDataDictionary.find(Grid::map->mapNum);
    if (section == Grid::userData->mapDataDictionary.end() || !section->second) return nullptr;
    auto port = section->second->portList.find(portId);
    return port == section->second->portList.end() ? nullptr : port->second;
}
