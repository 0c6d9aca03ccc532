/*
 * Passes each request for a chat, toast or dialog to the function installed in the matching entry.
 * Every call tests its entry first; when it is empty, Missing logs the loss and the call ends,
 * otherwise the arguments go on. The PlayNpcChat overloads pack their common trailing arguments
 * into a ChatTail, so their entries differ only in how the lines arrive. Calls that return bool
 * give the entry's own answer, or false when it is empty.
 */
#include "shell/say/ScreenSay.h"

#include "shell/log/tLog.h"

namespace {
// The one line an empty entry leaves: the call, and what the player does not see.
void Missing(const char* call, const std::string& what) {
    tLog::LogError(std::string("ScreenSay::") + call + ": nothing installed to show it; " + what + " is not shown", "");
}

// Fills ChatTail by position, so the order here must match its fields. `gift` and `id` are both
// strings, and swapping them would still compile.
ScreenSay::ChatTail Tail(int y, const std::string& gift, const std::string& id, ScreenSay::CallBack callBack,
                         bool stopDestory, int type) {
    return ScreenSay::ChatTail{y, gift, id, std::move(callBack), stopDestory, type};
}
}  // namespace

void ScreenSay::PlayNpcChat(const std::string& chatId, int y, const std::string& gift, const std::string& id,
                            CallBack callBack, bool stopDestory, int type) {
    // Missing returns void, so it can be returned from a void function: the line is logged and the
    // call ends in one statement. `callBack` is then dropped without being run.
    if (!chatById) return Missing("PlayNpcChat", "chat \"" + chatId + "\"");
    chatById(chatId, Tail(y, gift, id, std::move(callBack), stopDestory, type));
}

void ScreenSay::PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                            const std::vector<std::string>& name, const std::vector<std::string>& lines, int y,
                            const std::string& gift, const std::string& id, CallBack callBack, bool stopDestory,
                            int type) {
    // Only the number of lines is logged, not their text. The four lists are passed on as they
    // are, with no comparison of their lengths here.
    if (!chatByLines) return Missing("PlayNpcChat", "a chat of " + std::to_string(lines.size()) + " lines");
    chatByLines(icon, part, name, lines, Tail(y, gift, id, std::move(callBack), stopDestory, type));
}

void ScreenSay::PlayNpcChat(const Json& icon, const Json& part, const Json& name, const std::vector<std::string>& lines,
                            int y, const std::string& gift, const std::string& id, CallBack callBack, bool stopDestory,
                            int type) {
    if (!chatByColumnsAndLines) return Missing("PlayNpcChat", "a chat of " + std::to_string(lines.size()) + " lines");
    chatByColumnsAndLines(icon, part, name, lines, Tail(y, gift, id, std::move(callBack), stopDestory, type));
}

// A vector of strings would also convert to Json, but the overload above matches it exactly and
// wins, so this one gets the calls whose lines are a JSON column.
void ScreenSay::PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& lines, int y,
                            const std::string& gift, const std::string& id, CallBack callBack, bool stopDestory,
                            int type) {
    if (!chatByColumns) return Missing("PlayNpcChat", "a chat from a row's columns");
    chatByColumns(icon, part, name, lines, Tail(y, gift, id, std::move(callBack), stopDestory, type));
}

void ScreenSay::PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                            CallBack callBack, bool stopDestory, int type) {
    if (!chatByRow) return Missing("PlayNpcChat", "a chat row");
    chatByRow(talkItem, Tail(y, gift, id, std::move(callBack), stopDestory, type));
}

void ScreenSay::ShowNpcChat(const std::string& message, CallBack callBack, bool stopDestory) {
    // This call carries no ChatTail. An empty `callBack` is passed on as it is, so the entry has
    // to handle a line without one.
    if (!mateLine) return Missing("ShowNpcChat", "the mate's line \"" + message + "\"");
    mateLine(message, std::move(callBack), stopDestory);
}

bool ScreenSay::NormalBattleChat(CallBack callBack) {
    // The comma operator is needed because Missing returns void: it logs first, then the
    // expression yields false. The other bool calls below use the same form.
    if (!normalBattleChat) return Missing("NormalBattleChat", "the talk after the battle"), false;
    return normalBattleChat(std::move(callBack));
}

bool ScreenSay::CloseChat() {
    if (!closeChat) return Missing("CloseChat", "the chat box's close"), false;
    return closeChat();
}

// `no` comes before `yes` here, while Ask takes `yes` first. Both have the same type, so the
// compiler will not notice a swap.
bool ScreenSay::ChatYesOrNo(CallBack no, CallBack yes) {
    if (!chatYesOrNo) return Missing("ChatYesOrNo", "the chat's yes/no pair"), false;
    return chatYesOrNo(std::move(no), std::move(yes));
}

void ScreenSay::Toast(const std::string& code, const std::string& id, int64_t number) {
    if (!toast) return Missing("Toast", "toast " + code + " (" + id + ", " + std::to_string(number) + ")");
    toast(code, id, number);
}

bool ScreenSay::Remind(const std::string& text, const std::string& button, CallBack callBack) {
    if (!remind) return Missing("Remind", "message \"" + text + "\""), false;
    return remind(text, button, std::move(callBack));
}

bool ScreenSay::Ask(CallBack yes, const std::string& message, const std::string& title, CallBack no,
                    const std::string& yesText, const std::string& noText) {
    if (!ask) return Missing("Ask", "question \"" + message + "\""), false;
    // Both callbacks are moved on to the entry, so neither may be used here after this call.
    return ask(std::move(yes), message, title, std::move(no), yesText, noText);
}

bool ScreenSay::CloseQuestion() {
    if (!closeQuestion) return Missing("CloseQuestion", "the question's close"), false;
    return closeQuestion();
}
