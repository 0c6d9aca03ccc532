/*
 * Holds everything the card chat box needs for one conversation: its lines, the settings for its
 * end and the title. The static functions build a fresh record and queue it, returning false when
 * nothing was queued. ChatBox takes its own copy or moved record when it opens, then steps through
 * the messages and finally uses the callback and the closing flag.
 */
#pragma once
// One queued conversation of the card-run chat box (Grid.role->cardNpcChatList); `title` names the
// card-run event whose panel the box shows.
#include <string>
#include <vector>

#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"

// A plain value with defaults for its scalar members, so a record can be created empty and filled
// afterwards.
class CardNpcChatData {
public:
    using Json = JsonDataManager::Json;

    std::vector<std::string> iconList;
    std::vector<int> partList;
    std::vector<std::string> nameList;
    // Its length decides how many lines ChatBox steps through: with three messages, a tap on the
    // completed line at index 2 goes on to the callback.
    std::vector<std::string> messageList;
    std::string title;
    int y = 0;
    // ChatBox::GrantGiftUnlessOptions hands this to TaskBag::SetGift, unless the yes/no panel is
    // showing.
    std::string gift;
    std::string id;
    // May be empty. ChatBox::Next moves it out and clears it before the call, so further taps
    // cannot run it again.
    Global::CallBack callBack;
    // When false, the tap after the last line closes the box; when true, the box stays open after
    // the callback has run.
    bool stopDestory = false;
    int type = 0;

    // Row chatid of "elsetalk", else of "talk".
    static bool InitNpcChatData(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type, const std::string& title);
    // A text literal is a chat id, never a row (both convert).
    static bool InitNpcChatData(const char* chatid, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type, const std::string& title) {
        // Converting to std::string first picks the id overload; the bare pointer would lead back
        // here.
        return InitNpcChatData(std::string(chatid), y, gift, id, std::move(callBack), stopDestory, type, title);
    }
    // Uses the given row directly, without a table lookup.
    static bool InitNpcChatData(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type, const std::string& title);
    static bool InitNpcChatData(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                const std::string& gift, const std::string& id, Global::CallBack callBack,
                                bool stopDestory, int type, const std::string& title);
    // Chosen when the messages are a vector of texts, which matches this parameter exactly and
    // needs no conversion to JSON.
    static bool InitNpcChatData(const Json& icon, const Json& part, const Json& name,
                                const std::vector<std::string>& messgae, int y, const std::string& gift,
                                const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                const std::string& title);
    // The lists are copied into the record, so the caller's own may change or go away afterwards.
    static bool InitNpcChatData(const std::vector<std::string>& icon, const std::vector<int>& part,
                                const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                                const std::string& gift, const std::string& id, Global::CallBack callBack,
                                bool stopDestory, int type, const std::string& title);
};
