#pragma once
// What the model asks of the screen: an NPC chat, a toast for a gain or a loss, a message box, a
// yes/no question. Model code (data/, world/, story/) reaches the screen through this header (or a
// hooks header beside its own code), never through a panel's header.
//
// The chat boxes and the dialogs install the entries at registration. An entry left empty (a test
// that took it out) logs one error line naming the call and does nothing else: no box opens, no
// callback runs, no pause level is taken.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "shell/util/StandInHook.h"

// Who says a chat line: the portrait below "Sprites/icon/roleIcon/" and the shown name.
struct ChatSpeaker {
    std::string iconId;
    std::string name;
};

struct ScreenSay {
    ScreenSay() = delete;

    using CallBack = std::function<void()>;
    using Json = nlohmann::ordered_json;

    // ---- NPC chats ----
    // Each queues a record (nothing when the chat id or the row is bad) and plays the NPC queue, as
    // NpcChatControl::PlayNpcChat does: the box opens when the boxes before it have closed, and
    // `callBack` runs when it is read to its end, which is where a caller gives a pause level back.
    // `stopDestory` keeps the box open after its callback (for a choice the callback adds).
    static void PlayNpcChat(const std::string& chatId, int y, const std::string& gift, const std::string& id,
                            CallBack callBack, bool stopDestory, int type);
    // A text literal is a chat id, never a row (both convert).
    static void PlayNpcChat(const char* chatId, int y, const std::string& gift, const std::string& id,
                            CallBack callBack, bool stopDestory, int type) {
        PlayNpcChat(std::string(chatId), y, gift, id, std::move(callBack), stopDestory, type);
    }
    // Lines said in turn: portrait, slot (1 left, 2 right), name and text of each.
    static void PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                            const std::vector<std::string>& name, const std::vector<std::string>& lines, int y,
                            const std::string& gift, const std::string& id, CallBack callBack, bool stopDestory,
                            int type);
    // The same with the speakers' columns of a table row.
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name, const std::vector<std::string>& lines,
                            int y, const std::string& gift, const std::string& id, CallBack callBack, bool stopDestory,
                            int type);
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& lines, int y,
                            const std::string& gift, const std::string& id, CallBack callBack, bool stopDestory,
                            int type);
    // A whole chat row.
    static void PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                            CallBack callBack, bool stopDestory, int type);
    // One line of the player's mate. Without a callback the line gives back the pause level its box took.
    static void ShowNpcChat(const std::string& message, CallBack callBack = nullptr, bool stopDestory = false);
    // The talk after a won battle that no story step took (NpcChatControl::NormalBattleChat). False
    // when there is nothing to say.
    static bool NormalBattleChat(CallBack callBack);
    // Closes the open NPC chat box (by name: a message box over it stays). False when none is open.
    static bool CloseChat();
    // The yes/no pair under the open NPC chat box's last line; false when no box is open to hold it.
    static bool ChatYesOrNo(CallBack no, CallBack yes);

    // ---- toasts, message box, question ----
    // A gain or loss toast (PopBox::PopMessage): `code` picks the caption ("3" a nation's
    // contribution, "7" a title, "14" a card, ...), `id` what was gained, `number` how much.
    static void Toast(const std::string& code, const std::string& id, int64_t number);
    // The one-button message box with text id `text`, button label `button` ("" the usual) and
    // `callBack`. One at a time: false when none opened, and then the callback never runs.
    static bool Remind(const std::string& text, const std::string& button = "", CallBack callBack = nullptr);
    // The yes/no question, one at a time: false when one is open already (or none can open), and
    // then neither callback ever runs. It never touches the game-time pause: a caller that stops
    // time gives its level back in both `yes` and `no`, or at once on false. `yes` closes the
    // question when it is done (CloseQuestion); the no button closes it itself after `no`.
    static bool Ask(CallBack yes, const std::string& message, const std::string& title = "", CallBack no = nullptr,
                    const std::string& yesText = "", const std::string& noText = "");
    // Takes the open yes/no question down, whoever opened it (the sea HUD asks with the same
    // panel). False when none is open.
    static bool CloseQuestion();

    // ---- the entries ----
    // What every chat call carries after its lines.
    struct ChatTail {
        int y = 0;
        std::string gift, id;
        CallBack callBack;
        bool stopDestory = false;
        int type = 0;
    };
    inline static StandInHook<void(const std::string& chatId, const ChatTail&)> chatById;
    inline static StandInHook<void(const std::vector<std::string>& icon, const std::vector<int>& part,
                                   const std::vector<std::string>& name, const std::vector<std::string>& lines,
                                   const ChatTail&)>
        chatByLines;
    inline static StandInHook<void(const Json& icon, const Json& part, const Json& name,
                                   const std::vector<std::string>& lines, const ChatTail&)>
        chatByColumnsAndLines;
    inline static StandInHook<void(const Json& icon, const Json& part, const Json& name, const Json& lines,
                                   const ChatTail&)>
        chatByColumns;
    inline static StandInHook<void(const Json& talkItem, const ChatTail&)> chatByRow;
    inline static StandInHook<void(const std::string& message, CallBack, bool stopDestory)> mateLine;
    inline static StandInHook<bool(CallBack)> normalBattleChat;
    inline static StandInHook<bool()> closeChat;
    inline static StandInHook<bool(CallBack no, CallBack yes)> chatYesOrNo;
    inline static StandInHook<void(const std::string& code, const std::string& id, int64_t number)> toast;
    inline static StandInHook<bool(const std::string& text, const std::string& button, CallBack)> remind;
    inline static StandInHook<bool(CallBack yes, const std::string& message, const std::string& title, CallBack no,
                                   const std::string& yesText, const std::string& noText)>
        ask;
    inline static StandInHook<bool()> closeQuestion;
};
