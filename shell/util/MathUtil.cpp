/*
 * Draws random numbers from two sources and holds the plane geometry and text conversions beside
 * them. A clock-source draw first consults the queue of forced values, then renews or keeps its
 * seed, rewinds the engine's stream to that seed and draws. The fixed-seed draws use a generator
 * of their own, rebuilt when the seed asked for differs from the one it was made from. The two
 * sources meet in ChangeSeed, which also restarts the fixed series. Seeds, clock and queue are
 * process-wide state, cleared by a reset hook that is registered on first use.
 */
#include "shell/util/MathUtil.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "shell/util/UtilReport.h"
#include "engine/scene/Engine.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "shell/core/Global.h"

int MathUtil::seed = -1;
int MathUtil::seedFixation = -1;

namespace {

using util_report::Quoted;
void ReportError(const std::string& line) { util_report::Error(line); }
void ReportInfo(const std::string& line) { util_report::Info(line); }

int64_t DefaultClockMs() { return static_cast<int64_t>(std::floor(eng::Time::unscaledTime() * 1000.0)); }

std::function<int64_t()> g_clock;

std::deque<double> g_forced;
std::optional<std::string> g_forcedError;

// The fixed-seed generator and the seed it was made from. That seed is tracked apart from
// seedFixation: InitSeedFixation moves seedFixation without touching the generator, and a draw
// for the new seed must not carry on another seed's series.
std::optional<eng::Rng> g_rd;
int g_rdSeed = -1;

// Sign-extends, so a negative seed has one defined 64-bit pattern: -1 becomes 64 set bits.
uint64_t SeedBits(int s) { return static_cast<uint64_t>(static_cast<int64_t>(s)); }

void MakeRd(int s) {
    g_rd.emplace(SeedBits(s));
    g_rdSeed = s;
}

// [0, 1) with 53 random bits.
double NextDouble(eng::Rng& r) {
    // The first draw supplies the high half; swapping the two would change every series already
    // tied to a seed. The shift by 11 leaves 53 bits, as many as a double holds exactly, so the
    // result stays below 1.
    uint64_t hi = r.NextU32(), lo = r.NextU32();
    uint64_t bits = ((hi << 32) | lo) >> 11;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

void EnsureResetHook() {
    // Survives the reset itself, so the hook is added once per process however many methods call
    // this.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A new run (or test) starts like a new process: no seeds yet, the engine's clock.
    eng::Engine::AddResetHook([] {
        MathUtil::seed = -1;
        MathUtil::seedFixation = -1;
        g_rd.reset();
        g_rdSeed = -1;
        g_clock = nullptr;
        g_forced.clear();
        g_forcedError.reset();
    });
}

int64_t NowMs() { return g_clock ? g_clock() : DefaultClockMs(); }

// Whole decimal 32-bit integer, nothing around it.
bool ParseInt32(const std::string& s, int& out, bool& outOfRange) {
    outOfRange = false;
    if (s.empty()) return false;
    // from_chars takes a leading "-" but neither "+" nor spaces. It stops at the first foreign
    // character, so "12x" parses as 12 and only the pointer check below rejects it; out is then
    // already overwritten.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec == std::errc::result_out_of_range) outOfRange = true;
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits) {
    // Carries from the right: "129" becomes "130", and "99" runs through to "00" and gains a
    // leading 1.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

void MathUtil::SetClock(std::function<int64_t()> nowMs) {
    EnsureResetHook();
    g_clock = std::move(nowMs);
}

void MathUtil::ChangeSeed() {
    EnsureResetHook();
    int64_t ms = NowMs() % 1000;
    // The remainder of a negative clock is negative: -1 gives -1 and becomes 999. This keeps the
    // new seed from being negative, as -1 means that no seed exists yet.
    if (ms < 0) ms += 1000;
    // The added draw continues the stream from wherever the last draw left it, so two calls in the
    // same millisecond need not get the same seed.
    seed = static_cast<int>(ms) + eng::Random::Range(0, 99999);
    // Rebuilds even when the seed is unchanged, so a clock-source draw that reseeds in the middle
    // of a fixed series sends that series back to its start.
    MakeRd(seedFixation);
}

namespace {

// The next forced value when it lies in [min, max) (`whole`) or [min, max]; none, with the
// refusal recorded, when it does not.
std::optional<double> TakeForced(double min, double max, bool whole) {
    if (g_forced.empty()) return std::nullopt;
    const double v = g_forced.front();
    // Removed before the check: a refused value is used up and does not block the ones behind it.
    g_forced.pop_front();
    const bool fits = whole ? (v == std::floor(v) && v >= min && v < max) : (v >= min && v <= max);
    if (fits) return v;
    auto num = [](double d) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", d);
        return std::string(buf);
    };
    const std::string range = "[" + num(min) + ", " + num(max) + (whole ? ")" : "]");
    g_forcedError = "forced draw " + num(v) + " is outside the call's range " + range;
    ReportError("MathUtil: " + *g_forcedError + "; drawn from the generator instead");
    return std::nullopt;
}

}  // namespace

void MathUtil::ForceDraws(const std::vector<double>& values) {
    EnsureResetHook();
    g_forced.insert(g_forced.end(), values.begin(), values.end());
}

size_t MathUtil::ForcedDrawsLeft() { return g_forced.size(); }

std::optional<std::string> MathUtil::TakeForcedDrawError() {
    std::optional<std::string> e = std::move(g_forcedError);
    // Moving out of an optional leaves it engaged, so without this reset the same refusal would be
    // reported again.
    g_forcedError.reset();
    return e;
}

int MathUtil::GetIntRandom(int min, int max, bool changeSeed) {
    // Comes before any seeding, so a forced draw changes neither the seed nor the fixed series.
    if (std::optional<double> v = TakeForced(min, max, true)) return static_cast<int>(*v);
    if (seed == -1 || changeSeed) ChangeSeed();
    else ReportInfo("保持随机数种子为:" + std::to_string(seed));
    // Rewinds the stream on every call. With changeSeed false and a seed present, repeating the
    // call with the same range therefore returns the same number.
    eng::Random::InitState(SeedBits(seed));
    return eng::Random::Range(min, max);
}

float MathUtil::GetFloatRandom(float min, float max, bool changeSeed) {
    if (std::optional<double> v = TakeForced(min, max, false)) return static_cast<float>(*v);
    if (seed == -1 || changeSeed) ChangeSeed();
    else ReportInfo("保持随机数种子为:" + std::to_string(seed));
    eng::Random::InitState(SeedBits(seed));
    return eng::Random::Range(min, max);
}

void MathUtil::InitSeedFixation(int seedRegular) {
    EnsureResetHook();
    seedFixation = seedRegular;
    // Also moves the shared engine stream, from which ChangeSeed takes its next addend.
    eng::Random::InitState(SeedBits(seedRegular));
}

int MathUtil::GetIntRandomWithRegularSeed(int seedRegular, int min, int max) {
    EnsureResetHook();
    seedFixation = seedRegular;
    // The empty check is needed besides the comparison, because -1 is both the initial g_rdSeed
    // and a seed a caller may pass. Asking for the same seed again continues its series.
    if (!g_rd || g_rdSeed != seedRegular) MakeRd(seedRegular);
    return g_rd->Range(min, max);
}

float MathUtil::GetFloatRandomWithRegularSeed(int seedRegular, float min, float max) {
    EnsureResetHook();
    seedFixation = seedRegular;
    if (!g_rd || g_rdSeed != seedRegular) MakeRd(seedRegular);
    // Computed in double and rounded to float last, so a draw very close to 1 can come out as max
    // itself.
    return static_cast<float>(NextDouble(*g_rd) * (static_cast<double>(max) - min) + min);
}

eng::Vec2 MathUtil::CreateRandomVector2WithoutZero() {
    // Within one frame the clock stands still, so the reseeded draws follow a fixed chain that
    // could in principle cycle through zeros only; give up after a while instead of hanging.
    for (int attempt = 0; attempt < 64; ++attempt) {
        // Both draws must reseed: with a kept seed each would rewind to the same state, making y
        // equal x and a zero pair repeat on every attempt.
        int x = GetIntRandom(-1, 2, true);
        int y = GetIntRandom(-1, 2, true);
        if (x != 0 || y != 0) return eng::Vec2(static_cast<float>(x), static_cast<float>(y)).normalized();
    }
    return {1, 0};
}

float MathUtil::getAngle1(float dx, float dy) {
    // Passing dx first measures from +y toward +x: (1, 0) gives 90, and (-1, 0) gives -90, lifted
    // to 270 below. Two equal points give 0.
    double a = std::atan2(static_cast<double>(dx), static_cast<double>(dy));
    if (a < 0) a += 6.283185307179586;
    float deg = static_cast<float>(a * Global::RADIAN_TO_DEGREE);
    // Just below a full turn the float rounds up to 360; the sea map maps [0, 360) to facings.
    if (deg >= 360.0f) deg = 0.0f;
    return deg;
}

float MathUtil::getAngle(eng::Vec3 startPoint, eng::Vec3 endPoint) {
    return getAngle1(endPoint.x - startPoint.x, endPoint.y - startPoint.y);
}

float MathUtil::getAngle(float x0, float y0, float x1, float y1) { return getAngle1(x1 - x0, y1 - y0); }

eng::Vec2 MathUtil::RotationMatrix(eng::Vec3 v, float angle) {
    double a = angle * 3.141592653589793 / 180.0;
    double c = std::cos(a), s = std::sin(a);
    // Same sense as getAngle1: (0, 1) turned by 90 becomes (1, 0), adding 90 to its heading. z is
    // ignored.
    return {static_cast<float>(c * v.x + s * v.y), static_cast<float>(c * v.y - s * v.x)};
}

eng::Vec3 MathUtil::BezierCurve(eng::Vec3 P0, eng::Vec3 P1, float t) { return P0 * (1 - t) + P1 * t; }

eng::Vec3 MathUtil::BezierCurve(eng::Vec3 P0, eng::Vec3 P1, eng::Vec3 P2, float t) {
    // The weights sum to 1, so t = 0 gives P0 and t = 1 gives P2. t is not clamped; values outside
    // [0, 1] run past the ends.
    float u = 1 - t;
    return P0 * (u * u) + P1 * (2 * u * t) + P2 * (t * t);
}

eng::Vec3 MathUtil::BezierCurve(eng::Vec3 P0, eng::Vec3 P1, eng::Vec3 P2, eng::Vec3 P3, float t) {
    float u = 1 - t;
    return P0 * (u * u * u) + P1 * (3 * u * u * t) + P2 * (3 * u * t * t) + P3 * (t * t * t);
}

eng::Vec3 MathUtil::GetMiddlePoint2D(eng::Vec3 a, eng::Vec3 b) {
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0};
}

eng::Vec3 MathUtil::GetVerticalVector2D(eng::Vec3 a, eng::Vec3 b, bool right) {
    float dx = a.x - b.x, dy = a.y - b.y;
    // Right is meant looking from a to b: a = (0, 0), b = (1, 0) gives (0, -1).
    eng::Vec2 v = right ? eng::Vec2(-dy, dx) : eng::Vec2(dy, -dx);
    float len = v.magnitude();
    if (len <= 0.00001f) return {};
    return {v.x / len, v.y / len, 0};
}

int MathUtil::NumberSign(float number) {
    if (number > 0) return 1;
    if (number < 0) return -1;
    return 0;
}

bool MathUtil::JudgeContainsStr(const std::string& str1, const std::string& str2) {
    size_t start = 0;
    while (true) {
        size_t comma = str1.find(',', start);
        size_t end = comma == std::string::npos ? str1.size() : comma;
        // Compares whole parts without trimming: "12,3" holds "12" but not "1". An empty str1
        // counts as one empty part, so an empty str2 matches it.
        if (str1.compare(start, end - start, str2) == 0) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

std::string MathUtil::DecimalsToPercent(double A) {
    if (!std::isfinite(A)) {
        ReportError("MathUtil::DecimalsToPercent: " + std::to_string(A) + " is not a number");
        return {};
    }
    // A as a decimal of 15 significant digits (the way it was written, not its binary
    // neighbour), so 0.135 is a true tie and goes to even.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, A, std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);  // [-]d.dddddddddddddde±XX
    bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    size_t ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);  // 15 digits
    int exponent = std::stoi(text.substr(ePos + 1));
    // value = digits × 10^(exponent - 14); × 100 shifts by two more.
    int shift = exponent - 12;
    std::string whole;
    if (shift >= 0) {
        // Works on text, so a large A cannot overflow an integer type.
        whole = digits + std::string(static_cast<size_t>(shift), '0');
    } else {
        // Number of digits behind the decimal point after the times 100. For 0.135 the exponent is
        // -1 and cut is 13, leaving "13" and a fraction of 5 followed by zeros; the tie with an
        // odd 13 gives 14.
        size_t cut = static_cast<size_t>(-shift);
        if (cut > digits.size()) {
            whole = "0";  // below half of one
        } else {
            whole = digits.substr(0, digits.size() - cut);
            std::string frac = digits.substr(digits.size() - cut);
            std::string half = "5" + std::string(frac.size() - 1, '0');
            // Both strings have the same length, so text order is numeric order.
            int cmp = frac.compare(half);
            bool odd = !whole.empty() && (whole.back() - '0') % 2 == 1;
            // Happens when all 15 digits are fraction: 0.005 is 0.5 percent, a tie that stays at
            // the even 0, while 0.006 rounds up to 1.
            if (whole.empty()) whole = "0";
            if (cmp > 0 || (cmp == 0 && odd)) IncrementDigits(whole);
        }
    }
    size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    // A negative value that rounds to zero loses its sign: -0.001 gives "0%".
    if (negative && whole != "0") whole.insert(whole.begin(), '-');
    return whole + "%";
}

std::string MathUtil::IntToSimplifyString(int num) {
    // Negative numbers also leave here, written in full: -5000 stays "-5000".
    if (num < 1000) return std::to_string(num);
    int q = num / 1000, r = num % 1000;
    if (r > 500 || (r == 500 && q % 2 == 1)) ++q;
    return std::to_string(q) + "k";
}

std::string MathUtil::GetPathEndStr(const std::string& str) {
    size_t slash = str.rfind('/');
    return slash == std::string::npos ? str : str.substr(slash + 1);
}

std::optional<int> MathUtil::GetNumFromMainStoryId(const std::string& id) {
    size_t first = id.find('_');
    if (first == std::string::npos) {
        ReportError("MathUtil::GetNumFromMainStoryId: story id " + Quoted(id) + " has no \"_\"");
        return std::nullopt;
    }
    size_t second = id.find('_', first + 1);
    // A second "_" is optional: "main_12" yields "12" just as "main_12_3" does.
    std::string part = id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    int value = 0;
    bool outOfRange = false;
    if (!ParseInt32(part, value, outOfRange)) {
        ReportError("MathUtil::GetNumFromMainStoryId: story id " + Quoted(id) + ": " + Quoted(part) +
                    (outOfRange ? " is out of range" : " is not a decimal integer"));
        return std::nullopt;
    }
    return value;
}
