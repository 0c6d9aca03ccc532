/*
 * Keeps a conversation as four parallel lists, where one index gives the portrait, slot, speaker
 * and text of a line, together with the settings that travel with it. The static overloads build a
 * record and queue it, returning only whether that worked. ReplaceParams edits a record's messages
 * in place.
 */
#pragma once
// One queued conversation of the street and girl chat box (Grid.role->streetNpcChatList).
#include <optional>
#include <string>
#include <vector>

#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"

class StreetNpcChatData {
public:
    using Json = JsonDataManager::Json;

    // StreetNpcChatUI::InitUI checks its index against messageList alone and then reads the other
    // three lists at the same index, so none of them may be shorter than messageList.
    std::vector<std::string> iconList;
    std::vector<int> partList;
    std::vector<std::string> nameList;
    std::vector<std::string> messageList;
    int y = 0;
    std::string gift;
    std::string id;
    Global::CallBack callBack;
    bool stopDestory = false;
    int type = 0;
    // When true the box draws the last lines at once, at most two, instead of starting from the
    // first.
    bool isSchedule = false;

    // Row chatid of "GirlStory".
    static bool InitNpcChatData(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type, bool isSchedule);
    // Takes string literals without a conversion at the call. chatid must not be null, because a
    // std::string is built from it.
    static bool InitNpcChatData(const char* chatid, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type, bool isSchedule) {
        return InitNpcChatData(std::string(chatid), y, gift, id, std::move(callBack), stopDestory, type, isSchedule);
    }
    // Told apart from the chatid overloads by its argument count: seven here, eight there, the
    // extra one being isSchedule.
    static bool InitNpcChatData(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type);
    static bool InitNpcChatData(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                const std::string& gift, const std::string& id, Global::CallBack callBack,
                                bool stopDestory, int type, bool isSchedule);
    static bool InitNpcChatData(const Json& icon, const Json& part, const Json& name,
                                const std::vector<std::string>& messgae, int y, const std::string& gift,
                                const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                                bool isSchedule);
    static bool InitNpcChatData(const std::vector<std::string>& icon, const std::vector<int>& part,
                                const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                                const std::string& gift, const std::string& id, Global::CallBack callBack,
                                bool stopDestory, int type, bool isSchedule);

    // "{a%}" becomes a (removed when a is none); "{b%}" and "{c%}" change only when given.
    void ReplaceParams(const std::optional<std::string>& a, const std::optional<std::string>& b = std::nullopt,
                       const std::optional<std::string>& c = std::nullopt);
};
