/*
 * Decides what a touched find holds and records it as taken. CreateFloatingUI rolls the drop list
 * by grade and then hands the object to EventUI, which calls PickUp when it opens and later grants
 * and clears the list. PickUp marks the find in three places: this component, the loaded map's
 * entry and the section's saved list. Bad loot data leaves the list empty, and the popup still
 * opens.
 */
#include "explore/floating/Floating.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "explore/floating/EventUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"
#include "world/CurrentSection.h"
#include "world/Map.h"
#include "world/MapSaveData.h"

REGISTER_COMPONENT(Floating);

namespace {
// The draw in getDropList is clamped to 0 to 3, so a change in the number of amounts needs that
// bound changed too.
constexpr std::array<int32_t, 4> kCastawayMoney{500, 1000, 2000, 5000};

std::optional<std::string> Section() {
    // The loaded map decides; the current section is asked only when no map is loaded, and may
    // give none.
    if (Grid::map) return Grid::map->mapNum;
    return CurrentSection::MapNum();
}
}  // namespace

// The separator keeps places apart: row 1, col 23 gives "1_23" and row 12, col 3 gives "12_3".
std::string Floating::Key() const { return std::to_string(mapFloating.row) + "_" + std::to_string(mapFloating.col); }

void Floating::CreateFloatingUI() {
    // The rolls must come first, since the popup chooses between goods and a battle by whether the
    // list is empty.
    getDropList();
    EventUI::GetInstance()->InitFloatEvent(this);
}

void Floating::getDropList() {
    switch (mapFloating.quality) {
        case NpcQualityTypeName_TypeId::C:
        case NpcQualityTypeName_TypeId::B: {
            const char* column = mapFloating.quality == NpcQualityTypeName_TypeId::C ? "mapc" : "mapb";
            std::optional<std::string> section = Section();
            JsonDataManager::Table table = JsonDataManager::getData(kLootTable);
            const rows::Json* row = nullptr;
            if (section && table && table->is_object())
                if (auto it = table->find(*section); it != table->end() && it->is_object()) row = &*it;
            if (!row) {
                tLog::LogError(rows::ErrorLine(kLootTable, section.value_or(""), column, "no row for the section; the find holds nothing"), "");
                return;
            }
            auto cell = row->find(column);
            if (cell == row->end() || !cell->is_string()) {
                tLog::LogError(rows::ErrorLine(kLootTable, *section, column, "missing; the find holds nothing"), "");
                return;
            }
            rankDrop(cell->get<std::string>(), *section, column);
            break;
        }
        case NpcQualityTypeName_TypeId::SS: {
            const int i = MathUtil::GetIntRandom(0, static_cast<int>(kCastawayMoney.size()), true);
            dropList["6093"] = kCastawayMoney[static_cast<size_t>(std::clamp(i, 0, 3))];
            break;
        }
        case NpcQualityTypeName_TypeId::D: {
            const int64_t storage = Grid::userData ? Grid::userData->team.totalStorageNum : 0;
            // The draw is in parts of 10000, so roughly 2 to 10 percent of the storage: 5000 with
            // a draw of 400 gives 200 of each. Division rounds down, so a small storage can give
            // 0, yet both entries still exist and the find counts as holding goods.
            const int64_t r = MathUtil::GetIntRandom(200, 1000, true);
            // In 64 bits: a large hold times the draw passes 32 bits.
            const int64_t n = std::clamp<int64_t>(storage * r / 10000, 0, std::numeric_limits<int32_t>::max());
            dropList["6091"] = static_cast<int32_t>(n);
            dropList["6092"] = static_cast<int32_t>(n);
            break;
        }
        case NpcQualityTypeName_TypeId::A:
        case NpcQualityTypeName_TypeId::S: break;
    }
}

void Floating::rankDrop(const std::string& dropListStr, const std::string& row, const std::string& column) {
    if (dropListStr.empty()) return;
    struct Entry {
        std::string id;
        int32_t count;
        int32_t chance;
    };
    // All entries are parsed before the first roll, so a bad last entry cannot leave a half-filled
    // list.
    std::vector<Entry> entries;
    for (const std::string& text : rows::Split(dropListStr, ';')) {
        std::vector<std::string> f = rows::Split(text, ',');
        std::optional<int32_t> count = f.size() == 3 ? rows::ReadInt(f[1]) : std::nullopt;
        std::optional<int32_t> chance = f.size() == 3 ? rows::ReadInt(f[2]) : std::nullopt;
        if (!count || !chance || f[0].empty()) {
            tLog::LogError(rows::ErrorLine(kLootTable, row, column,
                                           "entry \"" + rows::CutCell(text) + "\" is not item,count,chance; the find holds nothing"),
                           "");
            return;
        }
        entries.push_back({f[0], *count, *chance});
    }
    for (const Entry& e : entries) {
        // A draw below the chance wins: with 2500, a draw of 2499 adds the item and 2500 does not.
        if (MathUtil::GetIntRandom(0, 10000, true) >= e.chance) continue;
        int32_t& held = dropList[e.id];
        // Repeated ids add up: "a,2,5000;a,3,5000" gives 5 when both win. The sum is made in 64
        // bits and held at the 32-bit limits.
        held = static_cast<int32_t>(std::clamp<int64_t>(int64_t{held} + e.count, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
}

void Floating::PickUp() {
    // Out of the contact test at once: the ship's next test may come before the object is gone.
    if (eng::GameObject* go = gameObject())
        for (eng::Collider2D* c : go->GetComponents<eng::Collider2D>()) c->SetEnabled(false);
    // Sets the flag and tests its old value in one step, so a second call stops here and records
    // nothing again.
    if (std::exchange(mapFloating.pickup, true)) return;
    std::optional<std::string> section = Section();
    if (!section || !Grid::userData) {
        tLog::LogError("Floating::PickUp: no section to record find " + Key() + " in", "");
        return;
    }
    // The component holds its own copy of the layout entry, so the map's entry has to be found by
    // row and col and marked separately.
    if (Grid::map)
        for (MapFloating& f : Grid::map->floatings)
            if (f.row == mapFloating.row && f.col == mapFloating.col) f.pickup = true;
    std::shared_ptr<MapSaveData> saved = Grid::userData->GetMapSaveData(*section);
    if (!saved) return;
    const std::string key = Key();
    // The key is added only if it is not there yet, which keeps the saved list free of duplicates.
    if (std::find(saved->floatingsClear.begin(), saved->floatingsClear.end(), key) == saved->floatingsClear.end())
        saved->floatingsClear.push_back(key);
}
