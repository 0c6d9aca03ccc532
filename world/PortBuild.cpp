/*
 * Answers what a port building makes, uses, costs and refunds, all from its table row. GetConf
 * caches that row, and the other methods go through it and return fresh maps.
 */
#include "world/PortBuild.h"

#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "world/Rank.h"

namespace {
SaveMap<int32_t> Copy(const rows::Dict<int32_t>& from) { return SaveMap<int32_t>(from.begin(), from.end()); }
}  // namespace

PortBuild::PortBuild(std::string rowId) : id(std::move(rowId)) {}

// The id is public and may change, so the cached row is checked against it and read again on a
// mismatch. A failed read is not cached and is tried again next time. The pointer holds until the
// row is replaced.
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

SaveMap<int32_t> PortBuild::GetRemovalRefund() const {
    SaveMap<int32_t> refund;
    const PortBuildConf* own = GetConf();
    auto table = JsonDataManager::getData(PortBuildConf::kTable);
    if (!own || !table || !table->is_object()) {
        if (own) rows::ReportError(rows::ErrorLine(PortBuildConf::kTable, "", "", "the table cannot be read"));
        return refund;
    }
    for (auto& [key, row] : table->items()) {
        // Other kinds, higher levels and unreadable rows are passed over; the remaining rows still
        // pay.
        auto conf = PortBuildConf::ById(key);
        if (!conf || conf->type != own->type || conf->lv > own->lv) continue;
        for (const auto& [item, amount] : conf->requirement) {
            if (item == Global::MoneyItemID) continue;
            // Each level's 40 % is cut to whole units by itself, in floats as the refund always was.
            Rank::AddCount(refund, item, static_cast<int64_t>(static_cast<float>(amount) * 0.4f));
        }
    }
    return refund;
}
