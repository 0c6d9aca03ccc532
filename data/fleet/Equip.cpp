/*
 * Makes equipment items and finds their table row: the constructors fill the row at once, and
 * GetConf looks it up again by id when none is held.
 */
#include "data/fleet/Equip.h"

#include "shell/log/tLog.h"
#include "shell/util/UniqueNumber.h"

Equip::Equip(const std::string& id) : equipId(id) {
    // An empty id leaves the item with neither row nor UUID, like the default form.
    if (id.empty()) return;
    equipConf = EquipConf::ById(id);
    UUID = UniqueNumber::UniqueGuidNumber();
}

Equip::Equip(const EquipConf& conf) : equipConf(conf), UUID(UniqueNumber::UniqueGuidNumber()), equipId(conf.id) {}

const EquipConf* Equip::GetConf() {
    if (equipConf) return &*equipConf;
    if (equipId.empty()) {
        tLog::LogError("出现错误，装备ID为空", "");
        return nullptr;
    }
    // A found row is kept for later calls; a failed lookup is tried again on the next one.
    equipConf = EquipConf::ById(equipId);
    return equipConf ? &*equipConf : nullptr;
}
