#pragma once
// A village of a section, keyed by its villageId in the section's saved state.
#include <cstdint>
#include <string>

class CityInfo {
public:
    bool isFind = false;
    bool isExplore = false;
    // villageConf: the "village" row, loaded on first use (not saved; comes with the village panel).
    std::string villageId;
    bool debrisFind = false;
    bool gemFind = false;
    int32_t friendly = 0;  // 0 to 100
    bool plunderState = false;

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
    }
};
