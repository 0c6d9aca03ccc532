#pragma once
// A card-run result talk: a row of "elsetalk" in the card chat, box height 330, no gift, kept open
// after its last line so that `after` can put its buttons on it.
#include <string>

#include "shell/core/Global.h"

class CardTalk {
public:
    CardTalk() = delete;
    static constexpr int kHeight = 330;

    // A row that is missing (or "0") is an error naming it, and the chat opens with no lines so
    // that `after` runs at once: a run's end always shows its way out.
    static void Play(const std::string& talkId, const std::string& title, Global::CallBack after);
};
