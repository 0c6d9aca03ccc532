#pragma once
// The street run's NPC: with no run it sells one at port "32229"; with a run it keeps the sea
// areas in their order, refuses an area's boss while the area is open, and introduces the port's
// event or battle in the card chat.
#include <string>

class MysticalPersonOnclick {
public:
    MysticalPersonOnclick() = delete;
    inline static const std::string kStartPort = "32229";
    static constexpr long long kPrice = 20000;

    // The NPC's button: the start offer, the area gate, then the port's entry.
    static void CheckTaskAccept();
    // Plays the current port's entry.
    static void ShowMySticalPerson();
    // True when no port of that sea area is open.
    static bool topAreaEvent(int area);
    static bool topAreaEvent(const std::string& area);
    // True when a boss of the current area may be fought.
    static bool CheckBossBattle();
    // A random open port of the current area as "<map kind>的<port>"; "" when there is none.
    static std::string GetPortNameByEvent();

    // The sea area of a port (of the map section its row names); "" when a row is missing.
    static std::string AreaOfPort(const std::string& portId);
    // The current sea area.
    static std::string CurrentArea();
    // Position of the area in the run's order; -1 for an area that is not listed (or no number).
    static int AreaPosition(const std::string& area);
    // The area's name text, or the area id itself (an error line) when its row is missing.
    static std::string AreaName(int area);
    // Steps Global::eventName to the next entry of the test stepping.
    static void StepTestEvent();
};
