// The save and message cipher on a 64 KB text: Encrypt (AES-128-ECB, PKCS7, Base64) and Decrypt
// as the game and the server call them, beside the bare AES of the same bytes, which is what
// `openssl speed -evp aes-128-ecb -bytes 65536` measures. Bytes per second are of the plain text.
#include <string>

#include "bench/BenchCommon.h"
#include "common/Cipher.h"

namespace {

constexpr size_t kBytes = 64 * 1024;

const tidemark::AesEcb& Key() {
    static const tidemark::AesEcb key = *tidemark::AesEcb::FromKey("BenchCipherKey01");
    return key;
}

// A save-like text: JSON letters, some Chinese.
const std::string& Plain() {
    static const std::string text = [] {
        std::string t;
        while (t.size() < kBytes) t += "{\"id\":\"10023\",\"name\":\"潮汐号\",\"hp\":1520,\"x\":36.9},";
        t.resize(kBytes);
        return t;
    }();
    return text;
}

void AesOnly64K(benchmark::State& state) {
    FrameShare share(state);
    for (auto _ : state) benchmark::DoNotOptimize(Key().EncryptBytes(Plain()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(AesOnly64K)->Unit(benchmark::kMicrosecond);

void Encrypt64K(benchmark::State& state) {
    FrameShare share(state);
    for (auto _ : state) benchmark::DoNotOptimize(Key().Encrypt(Plain()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(Encrypt64K)->Unit(benchmark::kMicrosecond);

void Decrypt64K(benchmark::State& state) {
    const std::string text = *Key().Encrypt(Plain());
    FrameShare share(state);
    for (auto _ : state) {
        auto back = Key().Decrypt(text);
        if (!back || back->size() != kBytes) return state.SkipWithError("the text did not decipher");
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(Decrypt64K)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
