#pragma once
// The carriage official's yes/no offer on the street, and whether one more port may be developed.
#include <string>

#include "shell/core/Global.h"

class GovtOfficialUI {
public:
    GovtOfficialUI() = delete;
    // The carriage says `message` in a street chat that stays open; once it is shown the chat gets
    // the two buttons, each of which closes the chat itself through its callback.
    static void InitGovtOfficialUI(Global::CallBack yes, const std::string& message, Global::CallBack no,
                                   const std::string& yesText, const std::string& noText);
    // Below the captain-skill limit, or the port is one of those developed already.
    static bool checkIsDeveleped(const std::string& portId);
};
