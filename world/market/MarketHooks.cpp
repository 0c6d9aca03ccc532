/*
 * Forwards each port lookup to the callable held in its hook. The two hooks are tested separately,
 * so one can answer while the other is empty.
 */
#include "world/market/MarketHooks.h"

#include <string>

#include "shell/log/tLog.h"

PortInfo* MarketHooks::Info(const char* who) {
    if (portInfo) return portInfo(who);
    tLog::LogError(std::string(who) + ": no market panel has handed in the port lookup; no port", "");
    return nullptr;
}

std::optional<PortConf> MarketHooks::Conf(const char* who) {
    if (portConf) return portConf(who);
    tLog::LogError(std::string(who) + ": no market panel has handed in the port lookup; no port row", "");
    return std::nullopt;
}
