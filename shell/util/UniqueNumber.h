#pragma once
// Unique ids of ships, sailors and equipment: a random (version-4) UUID whose first 8 bytes,
// read little-endian, are written as a signed decimal. The bytes come from our own generator, so
// a seeded run makes the same ids every time.
#include <cstdint>
#include <string>

class UniqueNumber {
public:
    UniqueNumber() = delete;

    static std::string UniqueGuidNumber();
    // Same seed, same ids from here on. Unseeded, the generator takes its seed from the engine's
    // random stream on first use (which `--seed` sets), and again after every engine reset.
    static void Seed(uint64_t seed);
};
