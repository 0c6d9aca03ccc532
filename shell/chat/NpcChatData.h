#pragma once
// One queued conversation of the NPC chat box. Every builder appends the record to
// Grid.role->npcChatDataList and reports whether it did; a bad chat id or row queues nothing.
#include <string>
#include <vector>

#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"

class Story;
class SideStory;

class NpcChatData {
public:
    using Json = JsonDataManager::Json;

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

    // The "talk" row named by the step's row; y and gift from that row, id the step's.
    static bool InitNpcChatData(const Story& story, Global::CallBack callBack, bool stopDestory, int type);
    static bool InitNpcChatData(const SideStory& sideStory, Global::CallBack callBack, bool stopDestory, int type);
    // Row chatid of "elsetalk", else of "talk".
    static bool InitNpcChatData(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type);
    // A text literal is a chat id, never a row (both convert).
    static bool InitNpcChatData(const char* chatid, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type) {
        return InitNpcChatData(std::string(chatid), y, gift, id, std::move(callBack), stopDestory, type);
    }
    static bool InitNpcChatData(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                Global::CallBack callBack, bool stopDestory, int type);
    static bool InitNpcChatData(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                const std::string& gift, const std::string& id, Global::CallBack callBack,
                                bool stopDestory, int type);
    static bool InitNpcChatData(const Json& icon, const Json& part, const Json& name,
                                const std::vector<std::string>& messgae, int y, const std::string& gift,
                                const std::string& id, Global::CallBack callBack, bool stopDestory, int type);
    static bool InitNpcChatData(const std::vector<std::string>& icon, const std::vector<int>& part,
                                const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                                const std::string& gift, const std::string& id, Global::CallBack callBack,
                                bool stopDestory, int type);
};
