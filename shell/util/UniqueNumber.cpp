/*
 * Makes id numbers from one shared generator, which is created on first use or by Seed and dropped
 * at every engine reset.
 */
#include "shell/util/UniqueNumber.h"

#include <array>
#include <optional>

#include "engine/scene/Engine.h"
#include "engine/time/Random.h"

namespace {

std::optional<eng::Rng> g_rng;

void EnsureResetHook() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    eng::Engine::AddResetHook([] { g_rng.reset(); });
}

eng::Rng& Generator() {
    EnsureResetHook();
    if (!g_rng) {
        // `hi` is drawn before `lo`; swapping the two draws would change the ids of a seeded run.
        uint64_t hi = eng::Random::rng().NextU32(), lo = eng::Random::rng().NextU32();
        g_rng.emplace((hi << 32) | lo);
    }
    return *g_rng;
}

}  // namespace

void UniqueNumber::Seed(uint64_t seed) {
    EnsureResetHook();
    g_rng.emplace(seed);
}

std::string UniqueNumber::UniqueGuidNumber() {
    eng::Rng& rng = Generator();
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t word = rng.NextU32();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    // Only bytes 0 to 7 reach the result, with byte 7 on top, so its high bit decides the sign.
    // All four words are drawn regardless, so each id moves the generator on by four.
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return std::to_string(static_cast<int64_t>(value));
}
