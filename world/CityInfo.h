#pragma once
// A village of a section, keyed by its villageId in the section's saved state.
#include <cstdint>
#include <optional>
#include <string>

#include "data/rows/world/VillageConf.h"

class CityInfo {
public:
    bool isFind = false;
    bool isExplore = false;
    std::string villageId;
    bool debrisFind = false;
    bool gemFind = false;
    int32_t friendly = 0;  // 0 to 100
    bool plunderState = false;

    // The "village" row of villageId, read on first use (not saved); null, after one error line
    // naming the table and the id, when the table has no such row.
    const VillageConf* GetConf() const;

    void SetExplore(bool flag) { isExplore = flag; }
    void setFind(bool flag) { isFind = flag; }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("isFind", self.isFind);
        v("isExplore", self.isExplore);
        v("villageId", self.villageId);
        v("debrisFind", self.debrisFind);
        v("gemFind", self.gemFind);
        v("friendly", self.friendly);
        v("plunderState", self.plunderState);
        // villageConf: not saved
    }

private:
    mutable std::optional<VillageConf> villageConf;
    mutable std::string confFor;  // the id villageConf was read for
};
