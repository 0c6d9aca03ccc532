/*
 * Turns one 64-bit seed into a repeatable stream of numbers. Seed expands it into four state
 * words, NextU32 steps them, and Value and both Range forms draw from NextU32, so an added or
 * dropped draw shifts the results that follow.
 */
#include "engine/time/Random.h"

namespace eng {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero for good under xor, shift and rotate.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Rng::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Taken now, since s_[1] changes below before t is used.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Rng::Range(int min, int max) {
    // An empty range draws nothing, so the stream does not move.
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: unbiased and defined the same everywhere.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span. Range(0, 10) gives 6: a draw of 0x80000000 leaves high half 5 and
        // low half 0, so it is redrawn, while 0xC0000000 leaves high half 7 and low half
        // 0x80000000 and returns 7.
        uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float Rng::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Rng::Range(float min, float max) {
    float t = Value();
    float v = min + (max - min) * t;
    // Rounding must never step outside the closed range.
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v;
}

Rng& Random::rng() {
    static Rng r(1);
    return r;
}

}  // namespace eng
