#pragma once
// A supply port of a section that has no port row: only whether it was found.
class VillagePortInfo {
public:
    bool isFind = false;

    void setFind(bool flag) { isFind = flag; }

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("isFind", self.isFind); }
};
