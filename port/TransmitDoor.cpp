#include "port/TransmitDoor.h"

#include "shell/log/tLog.h"

void TransmitDoor::InitTransmitDoorPanel(SecretTreasure*, bool) {
    static bool said = false;
    if (said) return;
    said = true;
    tLog::Log("TransmitDoor::InitTransmitDoorPanel: not built yet", "", 1);
}
