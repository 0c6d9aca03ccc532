/*
 * Plays a history event from its opening dialogue through the three presses to its closing
 * dialogue. The caller's callback and chat height are not stored in the popup: each step passes
 * them on to the next through its closure. The one pause level taken in `Start` is released in
 * `ContinueTime`, on the failed panel's path as well.
 */
#include "explore/events/HistoryUI.h"

#include <utility>

#include "data/TimePause.h"
#include "data/player/DayEndHooks.h"
#include "explore/DetailUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "world/events/History.h"

namespace {
// The calendar's history events come through this.
const StandInInstall kDayEnd([] {
    DayEndHooks::startHistory = [](const std::string& id) { HistoryUI::Start(id, nullptr, 420); };
});
}  // namespace

void HistoryUI::Start(const std::string& id, Global::CallBack callBack, int y) {
    if (start) return start(id, std::move(callBack), y);
    auto event = std::make_shared<History>(id);
    if (!event->GetConf()) {
        tLog::LogError("HistoryUI::Start: history event \"" + id + "\" has no row; nothing is shown", "");
        if (callBack) callBack();
        return;
    }
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    std::shared_ptr<HistoryUI> self = GetInstance();
    self->history = std::move(event);
    self->history->ShowStartDiag([self, callBack, y] { self->Init(callBack, y); });
}

void HistoryUI::Init(Global::CallBack callBack, int y) {
    if (!PushPanel([] { DestroyInstance(); })) {
        ContinueTime(callBack);
        return;
    }
    InitUI(std::move(callBack), y);
}

void HistoryUI::InitUI(Global::CallBack callBack, int y) {
    const HistoryConf* row = history->GetConf();
    // The button holds the popup weakly, so the panel does not keep alive the popup that its own
    // destruction lets go.
    std::weak_ptr<HistoryUI> weak = weak_from_this();
    OneButtonFace(LanguageUtil::get(row->name), LanguageUtil::get(row->beginText), [weak, callBack, y] {
        if (std::shared_ptr<HistoryUI> self = weak.lock()) self->ShowInfo(callBack, y);
    });
    PictureAndClosing(EventPicture(row->icon), LanguageUtil::get(row->endText));
}

void HistoryUI::ShowInfo(Global::CallBack callBack, int y) {
    std::shared_ptr<HistoryUI> self = shared_from_this();
    Press(nullptr, nullptr, [self, callBack, y] {
        self->history->ShowEndDiag([callBack] { ContinueTime(callBack); }, y);
    });
}

void HistoryUI::ContinueTime(const Global::CallBack& callBack) {
    // The pause goes first, so the callback starts without this popup's level and can take one of
    // its own.
    TimePause::Reduce();
    if (callBack) callBack();
}
