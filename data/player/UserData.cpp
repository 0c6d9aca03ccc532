#include "data/player/UserData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"

void UserData::ChangeGamecenterId() {
    static bool said = false;
    if (!said) eng::Log::Info("UserData::ChangeGamecenterId: not built yet");
    said = true;
}

