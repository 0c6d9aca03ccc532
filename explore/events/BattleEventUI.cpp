/*
 * Carries a war from its outbreak into the standing: the event is made, its sections and ports are
 * listed, and the dialogue, the popup and the closing dialogue follow one another through
 * callbacks. The war becomes the one in progress only in the last step, `ContinueTime`, which also
 * gives back the pause level taken in `Start`. A panel that fails to open jumps straight to that
 * step.
 */
#include "explore/events/BattleEventUI.h"

#include <algorithm>
#include <utility>

#include "data/TimePause.h"
#include "data/player/DayEndHooks.h"
#include "data/player/UserData.h"
#include "explore/DetailUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/StringUtil.h"
#include "world/EventUtil.h"
#include "world/PortUtil.h"
#include "world/events/BattleEvent.h"

namespace {
// The calendar starts a war through this.
const StandInInstall kDayEnd([] {
    DayEndHooks::startWar = [](const std::string& id, const std::string& dateKey) { BattleEventUI::Start(id, dateKey); };
});
}  // namespace

namespace {
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
}  // namespace

void BattleEventUI::Start(const std::string& id, const std::string& date) {
    if (start) return start(id, date);
    auto event = std::make_shared<BattleEvent>(id);
    // `ExecutorEvent` uses the player data and `InitUI` the row without checking them, so both are
    // settled here, before the pause is taken.
    if (!event->GetConf() || !Grid::userData) {
        tLog::LogError("BattleEventUI::Start: war \"" + id + "\" has no row; no war breaks out", "");
        return;
    }
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    std::shared_ptr<BattleEventUI> self = GetInstance();
    self->battleEvent = std::move(event);
    self->date = date;
    self->ExecutorEvent();
    self->battleEvent->ShowStartDiag([self] { self->Init(); });
}

void BattleEventUI::ExecutorEvent() {
    // The event drew its sections when it was made; drawing again could name other sections than
    // the ones the saved war keeps.
    area = battleEvent->area;
    Rank& rank = Grid::userData->rank;
    for (const std::string& section : area) {
        // Sections and ports are checked separately: the end of a war empties the port list but
        // leaves the sections, so a section already listed still needs its ports added.
        AddOnce(rank.areaOfBattle, section);
        for (const std::string& port : PortUtil::GetAllPortOfArea(section)) AddOnce(rank.portOfBattle, port);
    }
}

void BattleEventUI::Init() {
    std::shared_ptr<BattleEventUI> self = shared_from_this();
    if (!PushPanel([] { DestroyInstance(); })) {
        // No panel to press: the war still breaks out, so its ports are not held without a war.
        ContinueTime();
        return;
    }
    InitUI();
}

void BattleEventUI::InitUI() {
    const BattleEventConf* row = battleEvent->GetConf();
    std::string areaName;
    // Only the first section gives its name; with no section or no name, "{%a}" is replaced by
    // nothing.
    if (!area.empty())
        if (std::optional<std::string> name = EventUtil::GetAreaName(area.front())) areaName = *name;
    auto withArea = [&](const std::string& textId) {
        std::string text = LanguageUtil::get(textId);
        StringUtil::ReplaceAll(text, "{%a}", areaName);
        return text;
    };
    std::weak_ptr<BattleEventUI> weak = weak_from_this();
    OneButtonFace(LanguageUtil::get(row->name), withArea(row->beginText), [weak] {
        if (std::shared_ptr<BattleEventUI> self = weak.lock()) self->ShowInfo();
    });
    PictureAndClosing(EventPicture(row->icon), withArea(row->endText));
}

void BattleEventUI::ShowInfo() {
    // The last press lets the singleton go, so the closures carry the popup through the closing
    // dialogue.
    std::shared_ptr<BattleEventUI> self = shared_from_this();
    Press(nullptr, nullptr, [self] { self->battleEvent->ShowEndDiag([self] { self->ContinueTime(); }); });
}

void BattleEventUI::ContinueTime() {
    if (Grid::userData) {
        battleEvent->triggerTime = date;
        Grid::userData->rank.battleEvent = battleEvent;
    }
    TimePause::Reduce();
}
