#pragma once
// What the market's panels need of the port town: the port they stand in and the port screens'
// shared pieces (the inner HUD, the fleet picture, the back button). One place, so the panels do
// not each know how the port scene keeps its port.
#include <functional>
#include <optional>
#include <string>

#include "data/rows/world/PortConf.h"

class PortInfo;

class MarketPort {
public:
    MarketPort() = delete;

    // The saved state of the port the player is in; null, after an error line naming `who`, when
    // there is none.
    static PortInfo* Info(const char* who);
    // The port's row; none, after an error line naming `who`.
    static std::optional<PortConf> Conf(const char* who);
    // The port's id; empty when no port is entered.
    static std::string PortId();
    // Hands Info and Conf to the market's rules (MarketHooks); the panels that put a rule
    // component on screen call it first.
    static void InstallRuleHooks();

    // The inner HUD of the port's buildings, the fleet picture and a back button that leaves for
    // the port's main screen.
    static void InsideHud();
    // The port screens' back button over the panel on top; `onBack` runs when it is tapped.
    static void BackButton(std::function<void()> onBack);
    inline static const std::string kBackButton = "BackBtn";
};
