/*
 * Opens the run start panel and turns its one button into a new run, for the street and the trial
 * alike. ShowGameStartPanel reads the battle counter left by the last run and either fills the
 * event toggles through InitUI or leaves a plain start. Both buttons end in Begin, which makes the
 * run, sets the counter back to 0, takes the panel down and opens the picked event or the ordinary
 * beginning. Mode::kTrial selects which state object in Grid is read and written.
 */
#include "cardrun/start/GamestartPanel.h"

#include <memory>

#include "cardrun/CardMapUI.h"
#include "cardrun/MysticalPersonOnclick.h"
#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/EventParts.h"
#include "cardrun/start/GamestartUI.h"
#include "cardrun/start/SeaCardGamestartUI.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "engine/ui/Toggle.h"
#include "port/street/PortBuildingUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"

namespace {
// The run state's counter and start events, street or trial; null without one.
int32_t* BattleNum(bool trial) {
    // A pointer rather than a number, so the caller can tell a missing state from a count of 0.
    if (trial) return Grid::tryTrainbag ? &Grid::tryTrainbag->cardBattleNum : nullptr;
    return Grid::userData ? &Grid::userData->cardBattleNum : nullptr;
}

// Hands back a copy, refreshing the stored list first when it is empty. The street list can also
// be null, so it is tested again after the refresh.
std::vector<SticalPersonEventType> StartEvents(bool trial) {
    if (trial) {
        if (!Grid::tryTrainbag) return {};
        if (Grid::tryTrainbag->startEventList.empty()) Grid::tryTrainbag->RefreshEventList();
        return Grid::tryTrainbag->startEventList;
    }
    if (!Grid::userData) return {};
    auto& list = Grid::userData->startEventList;
    if (!list || list->empty()) Grid::userData->RefreshEventList();
    return list ? *list : std::vector<SticalPersonEventType>{};
}
}  // namespace

template <class Mode, class Self> void GamestartPanel<Mode, Self>::ShowGameStartPanel() {
    int32_t* battles = BattleNum(Mode::kTrial);
    if (!battles) {
        tLog::LogError(Mode::kTrial ? "run start: no trial state; the start panel is not opened"
                                    : "run start: no game; the start panel is not opened",
                       "");
        return;
    }
    auto frame = Mode::GetFrame();
    // Closing the panel destroys the singleton, so the next opening starts with index 0 and an
    // empty event list.
    eng::GameObject* panel = frame->PushEventPanel(PanelPath, [] { Self::DestroyInstance(); });
    if (!panel) return;
    gamestart = panel;
    gamestartBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    auto row = RoguelikecardeventConf::ById("event_18", Mode::kTrial);
    eventparts::SetText(gamestartBag, PanelPath, "talkBgText", row ? LanguageUtil::get(row->info) : "");
    // Strictly more than 10: a last run of 10 battles gets the plain start, one of 11 gets the two
    // events.
    const bool offer = *battles > kBattlesForStartEvents || Global::isTest;
    eventparts::SetActive(gamestartBag, PanelPath, "ToggleTitle", offer);
    if (offer) {
        InitUI();
        frame->AddOneButtons("Tid_1175", [] { Self::GetInstance()->Begin(true); });
    } else {
        // The start label has an id of its own: "Tid_30" already reads "music on" in the settings.
        frame->AddOneButtons(kPlainStartLabel, [] { Self::GetInstance()->Begin(false); });
    }
}

template <class Mode, class Self> void GamestartPanel<Mode, Self>::InitUI() {
    eventList = StartEvents(Mode::kTrial);
    // Stops at two entries, Toggle0 and Toggle1, however long the list is. A shorter list leaves
    // the remaining toggle untouched.
    for (size_t i = 0; i < eventList.size() && i < 2; ++i) {
        const std::string n = std::to_string(i);
        auto row = RoguelikecardeventConf::ById("event_" + std::to_string(static_cast<int>(eventList[i])), Mode::kTrial);
        eventparts::SetActive(gamestartBag, PanelPath, "Toggle" + n, true);
        eventparts::SetText(gamestartBag, PanelPath, "Label" + n, " > " + (row ? LanguageUtil::get(row->name) : ""));
        eng::GameObject* t = eventparts::Part(gamestartBag, PanelPath, "Toggle" + n);
        auto* toggle = t ? t->GetComponent<eng::Toggle>() : nullptr;
        if (!toggle) continue;
        const int at = static_cast<int>(i);
        // The position and its suffix are captured by value because the handler runs long after
        // the loop has ended.
        toggle->onValueChanged.Add([at, n](bool on) {
            auto self = Self::GetInstance();
            eventparts::SetActive(self->gamestartBag, PanelPath, "Background" + n, !on);
            // Switching a toggle off leaves index alone, so the last event switched on stays the
            // pick.
            if (on) self->index = at;
        });
    }
}

template <class Mode, class Self> void GamestartPanel<Mode, Self>::Begin(bool withEvent) {
    // The panel's singleton goes with the panel below: keep what the steps need first.
    auto keep = Self::GetInstance();
    std::optional<SticalPersonEventType> kind;
    // Without a tap index is still 0, which picks the first event. An empty list leaves kind
    // unset, and the run then begins as a plain start does.
    if (withEvent && index >= 0 && index < static_cast<int>(eventList.size())) kind = eventList[static_cast<size_t>(index)];
    if constexpr (Mode::kTrial) {
        if (!Grid::tryTrainbag) {
            tLog::LogError("run start: no trial state; no run is made", "");
            return;
        }
        Grid::TryTrainLoadInit();
        if (!Grid::tryTrainbag->rogueLikeCardBag) {
            tLog::LogError("run start: the trial run could not be made", "");
            return;
        }
        Grid::tryTrainbag->cardBattleNum = 0;
    } else {
        if (!Grid::userData) return;
        // The new bag is installed once Init has succeeded, so a failure leaves the previous run
        // and its counter as they were.
        auto bag = std::make_shared<RogueLikeCardBag>();
        if (!bag->Init(false)) {
            tLog::LogError("run start: the street run could not be made", "");
            return;
        }
        Grid::userData->rogueLikeCardBag = bag;
        Grid::userData->cardBattleNum = 0;
    }
    // The failure returns above come before this line and leave the panel standing. The next
    // screen is opened after the old one is gone.
    Mode::GetFrame()->DestroyPanel();
    if constexpr (Mode::kTrial) {
        if (kind) SeaCardMysticalPersonUI::GetInstance()->ShowPanel(*kind, MysticalPersonOnclick::kStartPort);
        else CardMapUI::GetInstance()->InitCardMapUI(true);
    } else {
        if (kind) MysticalPersonUI::GetInstance()->ShowPanel(*kind);
        else MysticalPersonOnclick::ShowMySticalPerson();
        if (PortBuildingUI::HasInstance()) PortBuildingUI::GetInstance()->RefreshNpc();
    }
}

// The member bodies live in this source file, so a further mode needs its own instantiation here
// or its calls will not link.
template class GamestartPanel<StreetRun, GamestartUI>;
template class GamestartPanel<TrialRun, SeaCardGamestartUI>;
