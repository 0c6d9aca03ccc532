#pragma once
// The base of the world events (war, its close, history and sea events): a row id and the way an
// event plays one of its "elsetalk" dialogues.
#include <string>

#include "shell/core/Global.h"

class Event {
public:
    std::string id;

    // Plays dialogue `id` of "elsetalk" as one NPC chat at height y; `callback` runs when it ends.
    // "0" runs the callback at once. The chat box takes its own pause level, so one level is given
    // back first: the event's panel hands its level on to the chat. A missing or short row is a
    // data error line and runs the callback at once with the pause unchanged, so a chain of
    // dialogues never stalls.
    static void ShowDiag(const std::string& id, Global::CallBack callback, int y);
};
