/*
 * Reports the gate panel as not built yet, ignoring both arguments.
 */
#include "port/TransmitDoor.h"

#include "shell/log/NotBuiltYet.h"

void TransmitDoor::InitTransmitDoorPanel(SecretTreasure*, bool) {
    NotBuiltYet("TransmitDoor::InitTransmitDoorPanel");
}
