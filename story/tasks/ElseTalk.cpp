/*
 * Looks up one row of the table, translates its messages in order and hands the whole talk to the
 * NPC chat box in a single call. The row is checked before anything is played, so on a false
 * return `after` has not been passed on and will not run.
 */
#include "story/tasks/ElseTalk.h"

#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"

namespace story {

bool QueueElseTalk(const std::string& rowId, int y, const std::string& gift, Global::CallBack after, bool keepOpen,
                   const std::function<void(std::string&)>& fill, const std::string& what) {
    using Json = JsonDataManager::Json;
    JsonDataManager::Table table = JsonDataManager::getData("elsetalk");
    const Json* row = nullptr;
    if (table && table->is_object())
        if (auto it = table->find(rowId); it != table->end() && it->is_object()) row = &*it;
    if (!row || !row->contains("message") || !(*row)["message"].is_array() || (*row)["message"].empty()) {
        tLog::LogError(what + ": elsetalk row \"" + rowId + "\" is missing or has no lines; it is not said", "");
        return false;
    }
    std::vector<std::string> lines;
    for (const Json& m : (*row)["message"]) {
        // A message that is not a string still goes through the lookup and `fill`, so the talk has
        // as many lines as the row has messages.
        std::string line = LanguageUtil::get(m.is_string() ? m.get<std::string>() : std::string());
        if (fill) fill(line);
        lines.push_back(std::move(line));
    }
    ScreenSay::PlayNpcChat(row->value("icon", Json::array()), row->value("part", Json::array()),
                           row->value("name", Json::array()), lines, y, gift, "", std::move(after), keepOpen, 0);
    return true;
}

}  // namespace story
