#pragma once
// The wharf's own component: its greeter, the departure check and the restock and repair.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "data/rows/story/StoryConf.h"
#include "port/BasePortWelcome.h"

class WharfManager : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(WharfManager)
public:
    // The wharf's greeter; made when the component is added, which queues the wharf's reminders
    // unless the way in was the dock's back button.
    std::unique_ptr<BasePortWelcome> baseInfo;

    void Awake() override;

    // The departure key, which is also the row of the departure talk: the first that holds of
    // "noSailor", "noWater", "noFood", "noNeedSailor", "engineNoSailor", "captainNoSailor",
    // "hpNotGood", "soso" (10 days or less), "can".
    static std::string CheckSeawayDay();
    // Whether the current main-story step keeps the fleet in this port.
    static bool StoryHoldsFleet();
    // The hold's rule for one step: parm 1, a type list, no place or this port, conditions met.
    static bool StoryHolds(const StoryConf& step, const std::string& portId, const std::function<bool()>& conditions);
    // The leave-port button: the story hold, a refusal, or the warning line with its yes/no.
    static void ExitPortBtn();
    // Sails: the days-at-sea count restarts, then the sea map.
    static void ExitPortYesBtn();

    // A full restock of food and water, and a full repair, each after a yes.
    static void SupplyBtn();
    static void RepairShipsBtn();
};
