#pragma once
// The moving state of one merchant or war fleet of a section. Only the chase count and the
// battle flag reach the save; the rest lives with the sea scene's movement.
#include <cstdint>

class MerchantSaveState {
public:
    int32_t m_chaseCounter = 0;
    bool battle = false;  // fought since the new year

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("m_chaseCounter", self.m_chaseCounter);
        v("battle", self.battle);
    }
};
