#pragma once
// The teleport gate: jumps between the worlds that hold main ports.
class SecretTreasure;

class TransmitDoor {
public:
    // Opens the gate panel; a jump spends one use of `item`. isPortComing is false when it was
    // opened from the backpack rather than on arrival in a port.
    static void InitTransmitDoorPanel(SecretTreasure* item, bool isPortComing);
};
