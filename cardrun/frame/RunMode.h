#pragma once
// Where the two modes of an event panel differ: the run bag and unlocks, the ports the seeded
// draws are keyed on, the area of the drop rows, the marking of the port and what follows a start
// event. The street and trial twins of a panel are one template over one of these.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/RogueLikeCardBag.h"

class MysticalPersonUI;
class SeaCardMysticalPersonUI;

struct StreetRun {
    using Frame = MysticalPersonUI;
    static constexpr bool kTrial = false;
    static std::shared_ptr<RogueLikeCardBag> Bag();
    static const std::vector<std::string>& LockCards();
    // Rank and card draws.
    static std::string DrawPort();
    // The levelled roll; none when the port is not set.
    static std::optional<std::string> LevelPort();
    static std::string Area();
    // The current port done; false (an error line) without a run.
    static bool MarkDone();
    static void Redraw();
    static void AfterStartEvent();
    static std::shared_ptr<Frame> GetFrame();
};

struct TrialRun {
    using Frame = SeaCardMysticalPersonUI;
    static constexpr bool kTrial = true;
    static std::shared_ptr<RogueLikeCardBag> Bag();
    static const std::vector<std::string>& LockCards();
    static std::string DrawPort();
    static std::optional<std::string> LevelPort();
    static std::string Area();
    static bool MarkDone();
    static void Redraw() {}
    static void AfterStartEvent();
    static std::shared_ptr<Frame> GetFrame();
};
