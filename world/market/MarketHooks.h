#pragma once
// How the market's rules find the port the player is in. The port scene knows it, so the market's
// panels hand its lookup in here when they open; the rules never reach into the port scene
// themselves. Left empty (no market panel opened yet), a rule finds no port, says so in one line
// and trades nothing.
#include <optional>

#include "data/rows/world/PortConf.h"
#include "shell/util/StandInHook.h"

class PortInfo;

struct MarketHooks {
    MarketHooks() = delete;

    // MarketPort::Info
    inline static StandInHook<PortInfo*(const char* who)> portInfo;
    // MarketPort::Conf
    inline static StandInHook<std::optional<PortConf>(const char* who)> portConf;

    // The port's saved state and row as the port scene has them; null or none, after an error line
    // naming `who`, when there is none.
    static PortInfo* Info(const char* who);
    static std::optional<PortConf> Conf(const char* who);
};
