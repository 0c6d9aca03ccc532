/*
 * Shows a sea event on the shared panel and applies it when the panel closes. The end text is
 * built from the previewed amounts before opening; the button then plays a sound, applies the
 * change, releases the pause level and runs the callback, in that order.
 */
#include "explore/SailEventUI.h"

#include <cstdlib>
#include <utility>

#include "data/TimePause.h"
#include "explore/DetailUI.h"
#include "explore/FloatEventPanel.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/NotBuiltYet.h"
#include "world/events/SailEvent.h"

namespace {
// Searching resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

std::string SailEventUI::EndText(SailEvent& sailEvent) {
    std::string text = LanguageUtil::get(sailEvent.GetConf().endText);
    const std::vector<int32_t> amounts = sailEvent.GetEffectNumber();
    // Widened to 64 bits before the sign is dropped, because the lowest 32-bit value has no
    // positive 32-bit counterpart. An amount of -30 is shown as "30"; without an amount the
    // placeholder stays in the text.
    if (!amounts.empty()) ReplaceAll(text, "{%d}", std::to_string(std::llabs(int64_t{amounts[0]})));
    if (amounts.size() >= 2) ReplaceAll(text, "{%f}", std::to_string(std::llabs(int64_t{amounts[1]})));
    return text;
}

void SailEventUI::Start(std::shared_ptr<SailEvent> sailEvent, Global::CallBack callback) {
    if (start) return start(std::move(sailEvent), std::move(callback));
    NotBuiltYet("SailEventUI (its own panel; the shared event panel stands in)");
    // Without an event no pause level is taken, so only the callback has to run.
    if (!sailEvent) {
        if (callback) callback();
        return;
    }
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    const SailEventConf& row = sailEvent->GetConf();
    // If the panel cannot open, the handler runs at once, so the event is applied either way.
    FloatEventPanel::OpenOrGoOn(row.name, row.beginText, EndText(*sailEvent), "sailevent/" + row.icon,
                                [sailEvent, callback] {
                                    const std::string& id = sailEvent->id;
                                    AudioUtil::PlaySound(id == "5" || id == "6" ? "luckyevent" : "unfortunate");
                                    sailEvent->ChangeDrop();
                                    TimePause::Reduce();
                                    if (callback) callback();
                                });
}
