#include "world/CityInfo.h"

const VillageConf* CityInfo::GetConf() const {
    // Read again when the id has changed since (a record reused for another village).
    if (villageConf && confFor == villageId) return &*villageConf;
    villageConf.reset();
    confFor = villageId;
    if (auto found = rows::FindRow(VillageConf::kTable, villageId)) villageConf = VillageConf::ByRow(*found->row);
    return villageConf ? &*villageConf : nullptr;
}
