#pragma once
// The music switch as kept on the device (record "SetSave").
class SetSave {
public:
    bool musicOn = true;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("musicOn", self.musicOn); }
};
