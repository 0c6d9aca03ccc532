#pragma once
// The engine's random stream. Its own generator and range reduction, so one seed gives the same
// numbers on every compiler and standard library.
#include <cstdint>

namespace eng {

// xoshiro128** seeded through splitmix64: small, fast, fully specified.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [min, max): the maximum is excluded; max <= min gives min.
    int Range(int min, int max);
    // [min, max]: both ends included.
    float Range(float min, float max);
    // [0, 1]
    float Value();

private:
    uint32_t s_[4];
};

class Random {
public:
    static void InitState(uint64_t seed) { rng().Seed(seed); }
    static int Range(int min, int max) { return rng().Range(min, max); }
    static float Range(float min, float max) { return rng().Range(min, max); }
    static float value() { return rng().Value(); }
    static Rng& rng();
};

}  // namespace eng
