#pragma once
// The frame loop. One frame, always in this order:
//   Scene change             a load asked for in the previous frame (or an async one that is ready)
//   Input, Events            (systems: pointer input, event system)
//   Update                   Start for behaviours due, then Update in creation order
//   Routines                 routines and invokes that are due
//   Tweens, Animators        (systems)
//   LateUpdate
//   EndOfFrame               routines waiting for the end of the frame, then systems
//   Destroy                  deferred destroys
//   Render                   (systems: draw list, window)
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Behaviour;
class Object;

enum class FramePhase { Input, Events, Update, Routines, Tweens, Animators, LateUpdate, EndOfFrame, Render };

class Engine {
public:
    using System = std::function<void()>;
    // Systems of one phase run in registration order.
    static int AddSystem(FramePhase phase, System fn);
    static void RemoveSystem(int id);
    // Called by Shutdown so that modules forget their state between test cases and runs.
    static void AddResetHook(std::function<void()> fn);
    // A module's per-frame step and its reset, registered together; call it from the module's first use
    // behind a function-local static so it happens once per process.
    static void AddModule(FramePhase phase, System step, std::function<void()> reset);

    static void Step(float dt);
    static void StepFrames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    // Destroys every object of every scene (with their OnDisable/OnDestroy) and resets time.
    static void Shutdown();

    static bool inFrame();
    static FramePhase phase();

    // --- internals ---------------------------------------------------------
    static void RegisterBehaviour(Behaviour* b);
    static void UnregisterBehaviour(Behaviour* b);
    static void QueueStart(Behaviour* b);
    static void QueueDestroy(Object* obj, float delay);
    static void ProcessDestroys();
    static size_t behaviourCount();
};

}  // namespace eng
