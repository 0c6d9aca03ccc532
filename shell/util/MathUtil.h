#pragma once
// Random numbers, plane geometry and a few number/text conversions used everywhere.
//
// Two random sources:
//  - the clock source (GetIntRandom, GetFloatRandom, RandInt): every draw reseeds the engine's
//    random stream from the clock's millisecond plus a draw of that stream, then draws from it;
//  - the fixed-seed source (…WithRegularSeed): one generator kept for the seed last asked for, so a
//    seed stored with a port gives the same series every time it is replayed from its start.
// The clock is injectable: headless runs and tests read simulated time, so `--seed N` repeats
// every draw of both sources. Both generators are fully specified (no library distributions), so
// a saved seed gives the same numbers on every compiler and standard library.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class MathUtil {
public:
    MathUtil() = delete;

    // Last seed given to the engine's stream by the clock source; -1 before the first draw.
    static int seed;
    // Seed of the fixed-seed generator; -1 until one is asked for.
    static int seedFixation;

    // Milliseconds the clock source reads. An empty function restores the default, the engine's
    // unscaled time (simulated in headless runs).
    static void SetClock(std::function<int64_t()> nowMs);

    // ---- clock source ----
    // [min, max)
    static int GetIntRandom(int min, int max, bool changeSeed);
    // [min, max]
    static float GetFloatRandom(float min, float max, bool changeSeed);
    static int RandInt(int start, int end) { return GetIntRandom(start, end, true); }
    // New clock seed; the fixed-seed series starts again from its beginning.
    static void ChangeSeed();

    // ---- forced draws (tests and the runner's force-draw) ----
    // The next clock-source draws return these, in order, before the generator is asked (and
    // without touching it). A value outside the drawing call's range, or not whole for an integer
    // draw, is refused with an error line and kept for TakeForcedDrawError; that call draws from
    // the generator instead. The queue empties at engine shutdown.
    static void ForceDraws(const std::vector<double>& values);
    static size_t ForcedDrawsLeft();
    // The last refusal, once; none when every forced value fitted its call.
    static std::optional<std::string> TakeForcedDrawError();

    // ---- fixed-seed source ----
    static void InitSeedFixation(int seedRegular);
    // [min, max)
    static int GetIntRandomWithRegularSeed(int seedRegular, int min, int max);
    static float GetFloatRandomWithRegularSeed(int seedRegular, float min, float max);

    // Unit vector of a random non-zero (x, y) with x, y in {-1, 0, 1}.
    static eng::Vec2 CreateRandomVector2WithoutZero();

    // ---- geometry ----
    // Heading in degrees, 0 along +y, growing toward +x; always in [0, 360).
    static float getAngle1(float dx, float dy);
    static float getAngle(eng::Vec3 startPoint, eng::Vec3 endPoint);
    static float getAngle(float x0, float y0, float x1, float y1);
    // v turned clockwise by `angle` degrees.
    static eng::Vec2 RotationMatrix(eng::Vec3 v, float angle);
    static eng::Vec3 BezierCurve(eng::Vec3 P0, eng::Vec3 P1, float t);
    static eng::Vec3 BezierCurve(eng::Vec3 P0, eng::Vec3 P1, eng::Vec3 P2, float t);
    static eng::Vec3 BezierCurve(eng::Vec3 P0, eng::Vec3 P1, eng::Vec3 P2, eng::Vec3 P3, float t);
    static eng::Vec3 GetMiddlePoint2D(eng::Vec3 a, eng::Vec3 b);
    // Unit normal of a - b in the plane (left or right of it); zero when a and b (nearly) meet.
    static eng::Vec3 GetVerticalVector2D(eng::Vec3 a, eng::Vec3 b, bool right);
    static int NumberSign(float number);

    // ---- numbers and text ----
    // str2 is one of the ","-separated parts of str1.
    static bool JudgeContainsStr(const std::string& str1, const std::string& str2);
    // 0.125 -> "12%", 0.135 -> "14%": A as written in decimal, times 100, halves to even.
    // Empty (and an error line) for NaN or infinity.
    static std::string DecimalsToPercent(double A);
    // 999 -> "999", 1500 -> "2k", 12345 -> "12k" (halves to even).
    static std::string IntToSimplifyString(int num);
    // The part after the last "/", or the whole text.
    static std::string GetPathEndStr(const std::string& str);
    // "main_12_3" -> 12. None (and an error line naming the id) when the part after the first "_"
    // is not a decimal 32-bit integer.
    static std::optional<int> GetNumFromMainStoryId(const std::string& id);
};
