#include "shell/chat/StreetNpcChatData.h"

#include "shell/chat/ChatLines.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"

namespace {
bool Queue(std::optional<ChatLines> lines, const std::string& where, int y, const std::string& gift,
           const std::string& id, Global::CallBack callBack, bool stopDestory, int type, bool isSchedule) {
    if (!lines || !ChatRows::Finish(*lines, 3, where)) return false;
    StreetNpcChatData d;
    d.iconList = std::move(lines->iconList);
    d.partList = std::move(lines->partList);
    d.nameList = std::move(lines->nameList);
    d.messageList = std::move(lines->messageList);
    d.y = y;
    d.gift = gift;
    d.id = id;
    d.callBack = std::move(callBack);
    d.stopDestory = stopDestory;
    d.type = type;
    d.isSchedule = isSchedule;
    Grid::role->streetNpcChatList.push_back(std::move(d));
    return true;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
}  // namespace

bool StreetNpcChatData::InitNpcChatData(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                        Global::CallBack callBack, bool stopDestory, int type, bool isSchedule) {
    auto row = ChatRows::FindRow(chatid, {"GirlStory"});
    if (!row) return false;
    return Queue(ChatRows::FromRow(*row, "street chat " + chatid), "street chat " + chatid, y, gift, id,
                 std::move(callBack), stopDestory, type, isSchedule);
}

bool StreetNpcChatData::InitNpcChatData(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                        Global::CallBack callBack, bool stopDestory, int type) {
    return Queue(ChatRows::FromRow(talkItem, "street chat row"), "street chat row", y, gift, id, std::move(callBack),
                 stopDestory, type, false);
}

bool StreetNpcChatData::InitNpcChatData(const std::vector<std::string>& icon, const std::vector<int>& part,
                                        const std::vector<std::string>& name, const std::vector<std::string>& messgae,
                                        int y, const std::string& gift, const std::string& id,
                                        Global::CallBack callBack, bool stopDestory, int type, bool isSchedule) {
    return Queue(ChatLines{icon, part, name, messgae}, "street chat lists", y, gift, id, std::move(callBack),
                 stopDestory, type, isSchedule);
}

void StreetNpcChatData::ReplaceParams(const std::optional<std::string>& a, const std::optional<std::string>& b,
                                      const std::optional<std::string>& c) {
    for (std::string& line : messageList) {
        ReplaceAll(line, "{a%}", a.value_or(""));
        if (b) ReplaceAll(line, "{b%}", *b);
        if (c) ReplaceAll(line, "{c%}", *c);
    }
}
