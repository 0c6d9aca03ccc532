/*
 * Declares a component with two roles: an instance times the typing of an open box, while the
 * static overloads queue chats and need no instance. The overloads differ only in how the lines
 * are given, as a chat id, a row, JSON columns or plain lists; the trailing arguments are the same
 * for each and travel unchanged into the record.
 */
#pragma once
// The typing component of the card-run chat box (first step at once) and the statics through which
// the card run queues its event chats.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"

class CardEventChatControl : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(CardEventChatControl)
public:
    using Json = JsonDataManager::Json;
    // Registers the timer method by name, so it has to run before AddInvokeRepeating is used.
    CardEventChatControl();

    // Called by ChatBox::Refresh at the start of each line; the box stops it again once the line
    // is complete or a tap completes it.
    void AddInvokeRepeating();
    void CancelInvokeRepeating();
    // One tick of the timer; it does nothing when no box exists.
    void SetInterval();
    // Destroying the component, which rides on the box, is what releases the queue for the next
    // chat.
    void OnDestroy() override;

    // Row chatid of "elsetalk", else of "talk".
    static void PlayNpcChat(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type, const std::string& title);
    // A text literal is a chat id, never a row (both convert).
    static void PlayNpcChat(const char* chatid, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type, const std::string& title) {
        // The explicit std::string settles the overload; passing the pointer on would select this
        // same function again and never end.
        PlayNpcChat(std::string(chatid), y, gift, id, std::move(callBack), stopDestory, type, title);
    }
    // Takes a row already in hand, so no table is searched.
    static void PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type, const std::string& title);
    // Columns in JSON but messages as ready texts; the exact vector type makes this win over the
    // all-JSON overload.
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name,
                            const std::vector<std::string>& messgae, int y, const std::string& gift,
                            const std::string& id, Global::CallBack callBack, bool stopDestory, int type,
                            const std::string& title);
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                            const std::string& gift, const std::string& id, Global::CallBack callBack,
                            bool stopDestory, int type, const std::string& title);
    // Here the parts are ints and the other three lists are texts, so no JSON is involved.
    static void PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                            const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                            const std::string& gift, const std::string& id, Global::CallBack callBack,
                            bool stopDestory, int type, const std::string& title);
};
