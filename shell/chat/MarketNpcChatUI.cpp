/*
 * Gives the market characters a voice in the street chat box. A character type is mapped to a
 * fixed portrait and name, which go with the remark to StreetNpcChatControl::ShowNpcChat.
 * InitNpcChatUI builds on InitMarketNpcChatUI by wrapping the callback so that the box closes
 * after it. Letters take another route: their text is a row id played through PlayNpcChat, and the
 * day-end hook installed here leads to them.
 */
#include "shell/chat/MarketNpcChatUI.h"

#include "data/player/DayEndHooks.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/chat/StreetNpcChatUI.h"

namespace {
// The calendar sends the girls' mails through this.
const StandInInstall kDayEnd([] {
    DayEndHooks::girlMail = [](const std::string& mail, std::function<void()> then) {
        MarketNpcChatUI::GetInstance()->InitEmailUI(mail, std::move(then));
    };
});
}  // namespace

namespace {
struct Speaker {
    const char* icon;
    const char* name;
};
// Types without a speaker fall through to two empty strings, never null pointers, so callers can
// build a string or test the first character directly.
Speaker SpeakerOf(MartetNpcType t) {
    switch (t) {
        case MartetNpcType::role: return {"6038", "Tid_913"};
        case MartetNpcType::carriage: return {"2026", "Tid_919"};
        case MartetNpcType::dog: return {"6036", "Tid_918"};
        case MartetNpcType::table: return {"1132", "Tid_917"};
        case MartetNpcType::thief: return {"2021", "Tid_915"};
        case MartetNpcType::drummer: return {"1167", "Tid_914"};
        case MartetNpcType::fishing: return {"1117", "Tid_916"};
        case MartetNpcType::sailboat:
        case MartetNpcType::girl: break;
    }
    return {"", ""};
}
}  // namespace

std::string MarketNpcChatUI::GetIcon(MartetNpcType t) { return SpeakerOf(t).icon; }

std::string MarketNpcChatUI::GetName(MartetNpcType t) {
    const char* id = SpeakerOf(t).name;
    // An empty id is returned as an empty name without asking the language table.
    return *id ? LanguageUtil::get(id) : std::string();
}

void MarketNpcChatUI::InitMarketNpcChatUI(MartetNpcType t, const std::string& talk, Global::CallBack callback,
                                          bool destoryUI) {
    StreetNpcChatControl::ShowNpcChat(talk, GetIcon(t), GetName(t), 1, std::move(callback), destoryUI);
}

void MarketNpcChatUI::InitNpcChatUI(MartetNpcType t, const std::string& talk, Global::CallBack callback) {
    // Closes the street box itself rather than the top panel: a panel the callback opened stays up.
    InitMarketNpcChatUI(
        t, talk,
        [callback] {
            if (callback) callback();
            StreetNpcChatUI::GetInstance()->DestroyNpcChat();
        },
        false);
}

void MarketNpcChatUI::InitEmailUI(const std::string& talk, Global::CallBack callback) {
    StreetNpcChatControl::PlayNpcChat(talk, 330, "", "", std::move(callback), false, 0, false);
}
