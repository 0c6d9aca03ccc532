/*
 * Supplies the event panel templates with the state of their mode. The street reads the user data,
 * the map and the scene's port, while the trial reads mainly its frame singleton and
 * Grid::tryTrainbag. Values are looked up at each call and not cached, and absent user, map or
 * trial data yields null, blank text or an empty list.
 */
#include "cardrun/frame/RunMode.h"

#include "cardrun/CardMapUI.h"
#include "cardrun/MysticalPersonOnclick.h"
#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "port/street/PortBuildingUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/Map.h"

namespace {
// LockCards returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<std::string> kNone;
}

std::shared_ptr<RogueLikeCardBag> StreetRun::Bag() { return Grid::userData ? Grid::userData->rogueLikeCardBag : nullptr; }

const std::vector<std::string>& StreetRun::LockCards() { return Grid::userData ? Grid::userData->lockCardIdList : kNone; }

// An unset port becomes blank text here, while LevelPort passes the absence on to its caller.
std::string StreetRun::DrawPort() { return PortSceneInitData::portTypeId.value_or(""); }

std::optional<std::string> StreetRun::LevelPort() { return PortSceneInitData::portTypeId; }

std::string StreetRun::Area() { return Grid::map ? Grid::map->mapConf.area : ""; }

bool StreetRun::MarkDone() {
    auto bag = Bag();
    if (!bag) {
        tLog::LogError("card event: no street run to mark the port of", "");
        return false;
    }
    bag->PortRemoveEvent(MysticalPersonUI::CurrentPort());
    return true;
}

void StreetRun::Redraw() {
    // HasInstance is asked first, so a redraw does nothing when there is no port building screen.
    if (PortBuildingUI::HasInstance()) PortBuildingUI::GetInstance()->Refresh();
}

void StreetRun::AfterStartEvent() { MysticalPersonOnclick::ShowMySticalPerson(); }

std::shared_ptr<MysticalPersonUI> StreetRun::GetFrame() { return MysticalPersonUI::GetInstance(); }

std::shared_ptr<RogueLikeCardBag> TrialRun::Bag() {
    // The frame's bag wins; the trial state's bag serves only when the frame holds none.
    if (auto bag = SeaCardMysticalPersonUI::GetInstance()->rogueLikeCardBag) return bag;
    return Grid::tryTrainbag ? Grid::tryTrainbag->rogueLikeCardBag : nullptr;
}

const std::vector<std::string>& TrialRun::LockCards() { return Grid::tryTrainbag ? Grid::tryTrainbag->lockCardIdList : kNone; }

std::string TrialRun::DrawPort() { return SeaCardMysticalPersonUI::GetInstance()->portId; }

// Reads the scene's port, not the frame's portId that DrawPort and MarkDone use.
std::optional<std::string> TrialRun::LevelPort() { return PortSceneInitData::portTypeId; }

std::string TrialRun::Area() {
    const auto& conf = SeaCardMysticalPersonUI::GetInstance()->mapconf;
    return conf ? conf->area : "";
}

bool TrialRun::MarkDone() {
    if (!Grid::tryTrainbag) {
        tLog::LogError("card event: no trial state to mark the port of", "");
        return false;
    }
    Grid::tryTrainbag->PortRemoveEvent(SeaCardMysticalPersonUI::GetInstance()->portId);
    return true;
}

void TrialRun::AfterStartEvent() { CardMapUI::GetInstance()->InitCardMapUI(true); }

std::shared_ptr<SeaCardMysticalPersonUI> TrialRun::GetFrame() { return SeaCardMysticalPersonUI::GetInstance(); }
