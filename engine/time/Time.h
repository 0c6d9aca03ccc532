#pragma once
#include <cstdint>

namespace eng {

// Frame time. Headless runs use a fixed frame time (1/60 s), so a run is the same every time.
class Time {
public:
    static float deltaTime() { return delta_ * scale_; }
    static float unscaledDeltaTime() { return delta_; }
    static float timeScale() { return scale_; }
    static void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
    static double time() { return time_; }                  // game time since start
    static double unscaledTime() { return unscaledTime_; }  // real frame time since start
    static double realtimeSinceStartup() { return unscaledTime_; }
    static uint64_t frameCount() { return frame_; }
    static int targetFrameRate() { return targetFps_; }
    static void SetTargetFrameRate(int fps) { targetFps_ = fps; }

    // Engine only: advances one frame of `dt` real seconds.
    static void BeginFrame(float dt) {
        delta_ = dt;
        ++frame_;
        unscaledTime_ += dt;
        time_ += static_cast<double>(dt) * scale_;
    }
    static void Reset() {
        delta_ = 0;
        scale_ = 1;
        time_ = unscaledTime_ = 0;
        frame_ = 0;
        targetFps_ = 60;
    }

private:
    static inline float delta_ = 0;
    static inline float scale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline uint64_t frame_ = 0;
    static inline int targetFps_ = 60;
};

}  // namespace eng
