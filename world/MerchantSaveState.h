#pragma once
// The moving state of one merchant or war fleet of a section. Only the chase count and the
// battle flag reach the save; the rest lives with the sea scene's movement.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "world/sections/MoveState.h"

class MerchantSaveState {
public:
    // Memory only.
    int32_t m_stayInPortCounter = 0;      // frames left to wait at a path end
    std::array<float, 3> originPos{};     // where the current chase began
    float x = 0;                          // current position, world units
    float y = 0;
    // Saved.
    int32_t m_chaseCounter = 0;
    // Memory only.
    int32_t m_pathTileIndexCounter = 1;   // next path point
    int32_t m_pathDirectionId = 1;        // +1 forward, -1 back along the path
    MoveState oldFleetState = MoveState::inPort;
    MoveState merchantFleetState = MoveState::inPort;
    // Saved.
    bool battle = false;  // fought since the new year
    // Memory only.
    std::optional<std::string> logoid;
    std::optional<std::string> frame;
    bool inScreen = false;
    int32_t directionIndex = 0;
    bool m_windMoving = false;
    int32_t m_windMovingCounter = 0;
    bool firstOutScreen = false;

    // A fresh state for a fleet starting at (x, y), facing a random one of the eight directions.
    // The save reader builds states through the plain constructor, which draws nothing.
    static MerchantSaveState New(float startX, float startY);

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("m_chaseCounter", self.m_chaseCounter);
        v("battle", self.battle);
    }
};
