/*
 * Logs one line on the first call; later calls are silent.
 */
#include "data/UserData.h"

#include "engine/core/Log.h"

void UserData::ChangeGamecenterId() {
    static bool said = false;
    if (!said) eng::Log::Info("UserData::ChangeGamecenterId: not built yet");
    said = true;
}
