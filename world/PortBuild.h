#pragma once
// One building in a slot of a developed port. The save keeps the row id only; the row is read
// again from it on first use.
#include <memory>
#include <string>

#include "data/rows/world/PortBuildConf.h"
#include "data/save/SaveTypes.h"

class PortBuild {
public:
    std::string id;

    PortBuild() = default;
    explicit PortBuild(std::string rowId);

    // The building's "PortBuild" row, read from `id` when absent; none (one error line) when the
    // row cannot be read.
    const PortBuildConf* GetConf() const;
    // The row's production and consumption; empty when the row cannot be read.
    SaveMap<int32_t> GetProduct() const;
    SaveMap<int32_t> GetConsumption() const;
    // The materials to build with the money ("6093") added when the row asks for any; the row
    // itself is never changed, so every call gives the same map.
    SaveMap<int32_t> GetRequirement() const;
    // What removing the building pays back: 40 % of each requirement amount of every "PortBuild"
    // row of its kind up to its level, each amount truncated in single precision and summed per
    // item; money is not refunded. Empty, after an error line, when a row or the table cannot be
    // read.
    SaveMap<int32_t> GetRemovalRefund() const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("id", self.id); }

private:
    // Not saved. Shared, so copies of a building are cheap and assignable.
    mutable std::shared_ptr<const PortBuildConf> conf;
};
