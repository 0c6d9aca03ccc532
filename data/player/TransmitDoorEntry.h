#pragma once
// The way into the teleport gate for the model, which must not know the panel (the secret
// treasure). The gate installs `open` whenever the HUD is built; left empty, asking for the gate
// only logs.
#include "shell/util/StandInHook.h"

class SecretTreasure;

struct TransmitDoorEntry {
    TransmitDoorEntry() = delete;

    // TransmitDoor::InitTransmitDoorPanel
    inline static StandInHook<void(SecretTreasure*, bool)> open;

    static void Open(SecretTreasure* item, bool isPortComing);
};
