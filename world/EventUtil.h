#pragma once
// The calendar's index of dated world events: "Y-M-D" (no leading zeros) to a row id of table
// "history" or "battleevent". Both stay empty until the world events are built, so no dated event
// fires yet; a test or their owner may fill them.
#include <map>
#include <string>

#include "shell/util/StandInHook.h"

class BattleEvent;

class EventUtil {
public:
    EventUtil() = delete;

    inline static std::map<std::string, std::string> historyDict;
    inline static std::map<std::string, std::string> battleDict;

    // The war event's own rules, kept here until the war events get their class (the one in
    // world/Rank.h is a stand-in with no row): whether its time has run out, and the row of
    // "eventfinish" its defeat plays. Left empty, a war event never runs out.
    static bool BattleEventOverTime(const BattleEvent& battleEvent);
    static std::string BattleEventFailureEvent(const BattleEvent& battleEvent);
    inline static StandInHook<bool(const BattleEvent&)> battleEventOverTime;
    inline static StandInHook<std::string(const BattleEvent&)> battleEventFailureEvent;
};
