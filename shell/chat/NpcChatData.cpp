/*
 * Turns the various ways of naming a conversation (a chat id, a row, separate columns, plain
 * lists, a story step) into one record at the back of the role's NPC queue. Each overload first
 * obtains a set of lines, then hands it to Queue, which checks them and appends. Story and side
 * story steps share FromStep, which resolves the step's row and then its chat row. Nothing here
 * opens the box, so a caller that gets true must still play the queue.
 */
#include "shell/chat/NpcChatData.h"

#include <optional>

#include "shell/chat/ChatLines.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "story/SideStory.h"
#include "story/Story.h"

namespace {
// An empty optional means the source gave no usable lines; it is tested before the dereference, so
// a bad source ends here with false and the queue untouched. The lines come by value, which lets
// Finish work on this call's own copy, and they are moved into the record only after Finish has
// accepted them.
bool Queue(std::optional<ChatLines> lines, const std::string& where, int y, const std::string& gift,
           const std::string& id, Global::CallBack callBack, bool stopDestory, int type) {
    if (!lines || !ChatRows::Finish(*lines, 2, where)) return false;
    auto d = MakeChatRecord<NpcChatData>(std::move(*lines), y, gift, id, std::move(callBack), stopDestory, type);
    Grid::role->npcChatDataList.push_back(std::move(d));
    return true;
}
}  // namespace

bool NpcChatData::InitNpcChatData(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                  Global::CallBack callBack, bool stopDestory, int type) {
    // The chat file comes first, so an id present in both tables takes its row from there.
    auto row = ChatRows::FindRow(chatid, {Global::chatFileName, Global::storyChatFileName});
    if (!row) return false;
    return Queue(ChatRows::FromRow(*row, "chat " + chatid), "chat " + chatid, y, gift, id, std::move(callBack),
                 stopDestory, type);
}

bool NpcChatData::InitNpcChatData(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                  Global::CallBack callBack, bool stopDestory, int type) {
    return Queue(ChatRows::FromRow(talkItem, "chat row"), "chat row", y, gift, id, std::move(callBack), stopDestory,
                 type);
}

bool NpcChatData::InitNpcChatData(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                  const std::string& gift, const std::string& id, Global::CallBack callBack,
                                  bool stopDestory, int type) {
    return Queue(ChatRows::FromColumns(icon, part, name, messgae, "chat columns"), "chat columns", y, gift, id,
                 std::move(callBack), stopDestory, type);
}

bool NpcChatData::InitNpcChatData(const Json& icon, const Json& part, const Json& name,
                                  const std::vector<std::string>& messgae, int y, const std::string& gift,
                                  const std::string& id, Global::CallBack callBack, bool stopDestory, int type) {
    return Queue(ChatRows::FromColumns(icon, part, name, messgae, "chat columns"), "chat columns", y, gift, id,
                 std::move(callBack), stopDestory, type);
}

bool NpcChatData::InitNpcChatData(const std::vector<std::string>& icon, const std::vector<int>& part,
                                  const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                                  const std::string& gift, const std::string& id, Global::CallBack callBack,
                                  bool stopDestory, int type) {
    // Copies: filling "9999" must not change a list the caller keeps for the next chat.
    return Queue(ChatLines{icon, part, name, messgae}, "chat lists", y, gift, id, std::move(callBack), stopDestory,
                 type);
}

namespace {
// S needs only an id that joins to a string and a GetConf() whose result tests like a pointer and
// has chatid, part and gift.
template <class S>
bool FromStep(const S& step, const char* what, Global::CallBack callBack, bool stopDestory, int type) {
    auto conf = step.GetConf();
    if (!conf) {
        tLog::LogError(std::string(what) + " " + step.id + " has no row; its chat is not queued", "");
        return false;
    }
    // Only the story chat table is searched for a step, unlike the chat id overload, which looks
    // in two.
    auto row = ChatRows::FindRow(conf->chatid, {Global::storyChatFileName});
    if (!row) return false;
    const std::string where = std::string(what) + " " + step.id + " chat " + conf->chatid;
    // The step row's part becomes the record's y, the height of the box, and not a speaker's slot
    // as in partList.
    return Queue(ChatRows::FromRow(*row, where), where, conf->part, conf->gift, step.id, std::move(callBack),
                 stopDestory, type);
}
}  // namespace

bool NpcChatData::InitNpcChatData(const Story& story, Global::CallBack callBack, bool stopDestory, int type) {
    return FromStep(story, "story", std::move(callBack), stopDestory, type);
}

bool NpcChatData::InitNpcChatData(const SideStory& sideStory, Global::CallBack callBack, bool stopDestory, int type) {
    return FromStep(sideStory, "side story", std::move(callBack), stopDestory, type);
}
