/*
 * Turns a progress value into an eased one and converts between curves and their text names.
 * Evaluate holds one closed formula per curve and hands the bouncing and springing curves to two
 * local helpers. The In and Out forms of a curve mirror each other, and the InOut forms join two
 * half-size pieces at t = 0.5. Names go both ways through one constant table: Name searches it by
 * value, TryParse by text, and Parse adds the error report and the Linear fallback. No state is
 * kept between calls.
 */
#include "engine/anim/Ease.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace eng {

namespace {
constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness that meet at height 1. Since 7.5625 is 2.75 squared, the first
// reaches exactly 1 at t = 1/2.75. The second is centred on 1.5/2.75 and is 0.5/2.75 wide on each
// side, so it goes from 0.25 + 0.75 = 1 down to 0.75 and back. Changing one constant alone opens a
// jump at a join.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float period, bool out) {
    // The decaying sine does not land exactly on the far end: 2^-10 leaves an error of up to about
    // 0.001. These two returns pin both ends and also clamp t outside the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A quarter period of shift puts the sine at -1 where the swing is largest, so the Out form
    // starts at -1 + 1 = 0 and the In form ends at 1.
    float s = period / 4;
    if (out) return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
    float u = t - 1;
    return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / period));
}

struct Named {
    Ease ease;
    const char* name;
};
// Each enumerator needs a row here. One without a row would be reported as "Linear" by Name and
// could not be parsed.
constexpr Named kNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},     {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},       {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},   {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The sizes are equal by now, so one index serves both. The casts matter because std::tolower
    // is undefined for negative char values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

// t is not clamped in general: Linear gives 1.5 for 1.5. Callers keep it within the range.
float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            // Both halves must give 0.5 at the middle: 4 * 0.125 on this side, and with u = -1,
            // 0.5 * -1 + 1 on the other.
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        // 2^-10 is about 0.001 and not 0, so the start is set by hand; OutExpo does the same for
        // its end.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        // The max keeps rounding, or a t slightly out of range, from giving sqrt a negative number
        // and returning NaN.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        // Negative while t is below kBack / (kBack + 1), about 0.63, which is the pull back before
        // the move.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: {
            const float s = kBack * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return 0.5f * (u * u * ((s + 1) * u - s));
            }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InElastic: return Elastic(t, 0.3f, false);
        case Ease::OutElastic: return Elastic(t, 0.3f, true);
        case Ease::InOutElastic:
            if (t < 0.5f) return 0.5f * Elastic(2 * t, 0.45f, false);
            // Elastic gives 0 for 0, so this half starts at exactly 0.5, where the first one ends.
            return 0.5f * Elastic(2 * t - 1, 0.45f, true) + 0.5f;
        // Running the curve backwards and flipping it turns the bounce at the end into one at the
        // start.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it is then treated
    // as linear.
    return t;
}

const char* Easing::Name(Ease ease) {
    for (auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

bool Easing::TryParse(std::string_view name, Ease& out) {
    for (auto& n : kNames)
        if (SameIgnoringCase(name, n.name)) {
            out = n.ease;
            return true;
        }
    return false;
}

Ease Easing::Parse(std::string_view name, const std::string& context) {
    Ease e = Ease::Linear;
    if (TryParse(name, e)) return e;
    Log::Error(context.empty() ? std::string() : context + ": ", "unknown ease \"", name, "\", using Linear");
    return Ease::Linear;
}

}  // namespace eng
