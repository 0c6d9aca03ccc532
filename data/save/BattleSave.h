#pragma once
// The battle speed as kept on the device (record "BattleSave").
class BattleSave {
public:
    bool speedup = false;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("speedup", self.speedup); }
};
