#pragma once
// Pointer and key input, in virtual-screen coordinates (origin bottom-left, height 1136 by
// default). The window backend and the test harness feed it; the event system reads it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// The few keys the game reads besides the back key and typing.
enum class KeyCode { Space };

struct PointerEvent {
    enum class Kind { Down, Move, Up, Scroll };
    Kind kind;
    Vec2 position;
    int pointerId = 0;
    Vec2 scroll{};  // for Scroll
};

class Input {
public:
    // Feeding (backend, harness). Events queued now are seen by the next frame's Input phase.
    static void QueuePointer(PointerEvent e);
    static void QueueKeyBack();  // Escape / the phone's back key
    static void QueueText(const std::string& utf8);
    static void QueueKeyDown(KeyCode key);

    // Reading (event system, game). Valid during the frame that consumed them.
    static const std::vector<PointerEvent>& framePointerEvents();
    static bool backPressed();
    // The key went down in this frame.
    static bool GetKeyDown(KeyCode key);
    static const std::string& frameText();
    static bool pointerDown();
    static Vec2 pointerPosition();
    // Like the usual engine's GetMouseButtonDown(0)/Up(0) within this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vec2 mousePosition() { return pointerPosition(); }
    // Pointers held now, told apart by PointerEvent::pointerId (a mouse is one).
    static int touchCount();
    // Pointer `pointerId` moved in this frame.
    static bool touchMoved(int pointerId);

    // Engine: moves the queue into this frame's events (called first thing in a frame).
    static void BeginFrame();
    static void Reset();
};

}  // namespace eng
