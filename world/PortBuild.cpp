#include "world/PortBuild.h"

#include "shell/core/Global.h"

namespace {
SaveMap<int32_t> Copy(const rows::Dict<int32_t>& from) { return SaveMap<int32_t>(from.begin(), from.end()); }
}  // namespace

PortBuild::PortBuild(std::string rowId) : id(std::move(rowId)) {}

const PortBuildConf* PortBuild::GetConf() const {
    if (!conf || conf->id != id) {
        conf.reset();
        if (auto row = PortBuildConf::ById(id)) conf = std::make_shared<const PortBuildConf>(std::move(*row));
    }
    return conf.get();
}

SaveMap<int32_t> PortBuild::GetProduct() const {
    const PortBuildConf* c = GetConf();
    return c ? Copy(c->production) : SaveMap<int32_t>{};
}

SaveMap<int32_t> PortBuild::GetConsumption() const {
    const PortBuildConf* c = GetConf();
    return c ? Copy(c->consume) : SaveMap<int32_t>{};
}

SaveMap<int32_t> PortBuild::GetRequirement() const {
    const PortBuildConf* c = GetConf();
    if (!c) return {};
    SaveMap<int32_t> need = Copy(c->requirement);
    if (c->money > 0) need[Global::MoneyItemID] = c->money;
    return need;
}
