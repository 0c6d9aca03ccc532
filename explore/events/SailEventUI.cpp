/*
 * Shows a sea event and applies its effect once the popup is over. There is no dialogue: `Start`
 * goes straight to the panel, the picture and the closing text are filled in at the press that
 * reveals them, and the third press leads to `ContinueTime`. That method applies the event,
 * releases the pause and runs the callback, and it does so too when the panel fails to open.
 */
#include "explore/events/SailEventUI.h"

#include <cstdlib>
#include <utility>

#include "data/TimePause.h"
#include "data/player/DayEndHooks.h"
#include "explore/DetailUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/util/StringUtil.h"
#include "world/events/SailEvent.h"

namespace {
// The calendar's sea events come through this.
const StandInInstall kDayEnd([] {
    DayEndHooks::startSailEvent = [](std::shared_ptr<SailEvent> event) { SailEventUI::Start(std::move(event), nullptr); };
});
}  // namespace

std::string SailEventUI::EndText(SailEvent& sailEvent) {
    std::string text = LanguageUtil::get(sailEvent.GetConf().endText);
    const std::vector<int32_t> amounts = sailEvent.GetEffectNumber();
    if (amounts.empty()) {
        tLog::LogError("SailEventUI: sea event \"" + sailEvent.id + "\" has no amount for its closing text", "");
        return text;
    }
    // Amounts are shown without their sign: -120 and 30 fill in "120" and "30". Widening to 64
    // bits first keeps the lowest 32-bit value from overflowing. With a single amount, a "{%f}"
    // stays in the text.
    StringUtil::ReplaceAll(text, "{%d}", std::to_string(std::llabs(int64_t{amounts[0]})));
    if (amounts.size() >= 2) StringUtil::ReplaceAll(text, "{%f}", std::to_string(std::llabs(int64_t{amounts[1]})));
    return text;
}

void SailEventUI::Start(std::shared_ptr<SailEvent> sailEvent, Global::CallBack callback) {
    if (start) return start(std::move(sailEvent), std::move(callback));
    if (!sailEvent) {
        if (callback) callback();
        return;
    }
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    std::shared_ptr<SailEventUI> self = GetInstance();
    self->sailEvent = std::move(sailEvent);
    self->callback = std::move(callback);
    self->Init();
}

void SailEventUI::Init() {
    if (!PushPanel([] { DestroyInstance(); })) {
        ContinueTime();
        return;
    }
    InitUI();
}

void SailEventUI::InitUI() {
    const SailEventConf& row = sailEvent->GetConf();
    std::weak_ptr<SailEventUI> weak = weak_from_this();
    OneButtonFace(LanguageUtil::get(row.name), LanguageUtil::get(row.beginText), [weak] {
        if (std::shared_ptr<SailEventUI> self = weak.lock()) self->ShowInfo();
    });
}

void SailEventUI::ShowInfo() {
    std::shared_ptr<SailEventUI> self = shared_from_this();
    Press([self] { self->SetImage("back_7", EventPicture(self->sailEvent->GetConf().icon)); },
          [self] { self->SetText("Text_6", EndText(*self->sailEvent)); },
          [self] {
              // `id` refers into the event, which `ContinueTime` takes away, so the sound is
              // chosen and played before it.
              const std::string& id = self->sailEvent->id;
              const bool lucky = id == "5" || id == "6";
              AudioUtil::PlaySound(lucky ? "luckyevent" : "unfortunate");
              self->ContinueTime();
          });
}

void SailEventUI::ContinueTime() {
    // Both fields are moved into locals first, so a callback that starts another sea event can
    // refill them without touching the one still running.
    std::shared_ptr<SailEvent> event = std::move(sailEvent);
    Global::CallBack then = std::move(callback);
    sailEvent.reset();
    if (event) event->ChangeDrop();
    TimePause::Reduce();
    if (then) then();
}
