#pragma once
// One secret treasure of table "treasure": debris found, uses left, level, owned.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/items/SecretTreasureConf.h"
#include "data/save/SaveTypes.h"
#include "explore/X_Y.h"

namespace eng {
class Sprite;
}

class SecretTreasure {
public:
    // ---- saved, in this order ----
    std::string id;            // "treasure_" + n, the row key
    int32_t debrisNumber = 0;  // at most the row's debrisNeedNumber
    int32_t useNumber = 0;     // uses left this period
    int32_t extraNumber = 0;   // spent after useNumber; never refilled
    int32_t lv = 1;            // only "treasure_5" shows it
    bool isAcquire = false;    // owned for good

    // Read from a save; the row is found from id on first use.
    SecretTreasure();
    explicit SecretTreasure(const std::string& id);
    // From a row given directly (id = the row's id).
    explicit SecretTreasure(const SecretTreasureConf& item);

    // The cached row; none (after one error line) when the table lacks id.
    const SecretTreasureConf* GetConf() const;
    // The site: section id, x, y (from "position" split at "_").
    const std::vector<std::string>& GetPosition() const;
    // The description: the row's info once owned, a hint before any debris, else the clues that
    // the debris found so far reveal.
    std::string GetInfo() const;
    // "Sprites/icon/treasure/" + the row's icon.
    std::shared_ptr<eng::Sprite> GetIcon() const;
    // id when the treasure can be salvaged on tile xy of the current section, else empty.
    std::string CanSalvage(X_Y xy);
    // Materials of the upgrade to level lv (1 or 2), amounts of a repeated id added; empty for any
    // other level.
    SaveMap<int32_t> GetRequriement(int32_t lv) const;
    std::string GetName() const;
    std::string GetTips() const;
    // What the backpack's use button does: the teleport gate for "treasure_4", a new wind for
    // "treasure_8" (at sea only).
    void Use();
    // One use: useNumber first, then extraNumber; nothing when both are 0.
    void ReduceUseNum();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("debrisNumber", self.debrisNumber);
        v("useNumber", self.useNumber);
        v("extraNumber", self.extraNumber);
        v("lv", self.lv);
        v("isAcquire", self.isAcquire);
        // conf and position: not saved
    }

private:
    // Both built on first use and copied with the record.
    mutable std::optional<SecretTreasureConf> conf;            // not saved
    mutable std::optional<std::vector<std::string>> position;  // not saved
    mutable bool confMissing = false;  // the row was looked for and not found: said once
};
