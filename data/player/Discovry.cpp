/*
 * Loads a find's table row on first use and keeps the outcome, hit or miss, for the answers drawn
 * from it. The constructor already asks for the row, so an unknown id is logged at creation; a
 * default-built find waits until it is first asked.
 */
#include "data/player/Discovry.h"

#include "shell/log/tLog.h"

Discovry::Discovry(const std::string& discovryId) : id(discovryId) { GetConf(); }

const DiscovryConf* Discovry::GetConf() const {
    if (discovryConf) return &*discovryConf;
    if (confMissing) return nullptr;
    discovryConf = DiscovryConf::ById(id);
    if (!discovryConf) {
        // The find stays in the bag; only its row-based answers are empty.
        confMissing = true;
        tLog::LogError("discovery \"" + id + "\" has no row in table \"discovry\"", "");
        return nullptr;
    }
    return &*discovryConf;
}

SailKnowledge Discovry::GetSailKnowledge() const {
    const DiscovryConf* c = GetConf();
    if (!c) return SailKnowledge::None;
    // The digit is checked against the known kinds before it is returned, since the cast alone
    // would accept a number that has no enumerator.
    std::optional<int32_t> d = rows::ReadLastDigit(c->type);
    if (!d || !rows::IsKnown(static_cast<SailKnowledge>(*d))) {
        tLog::LogError(rows::ErrorLine(DiscovryConf::kTable, id, "type",
                                       "\"" + rows::CutCell(c->type) + "\" does not end in a sail-knowledge number"),
                       "");
        return SailKnowledge::None;
    }
    return static_cast<SailKnowledge>(*d);
}

int32_t Discovry::GetFriendly() const {
    const DiscovryConf* c = GetConf();
    if (!c) return 0;
    if (c->rare == "C") return 2;
    if (c->rare == "B") return 4;
    if (c->rare == "A") return 8;
    if (c->rare == "S") return 15;
    if (c->rare == "SS") return 30;
    return 0;
}
