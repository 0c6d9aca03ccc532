#include "common/Cipher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tidemark {
namespace {

// One encipher and one decipher context per thread, kept for the thread's life: making a context
// and fetching the cipher cost far more than enciphering a small message. Each remembers the key it
// was last given, so a call with the same key only resets it.
const EVP_CIPHER* Aes128Ecb() {
    static const EVP_CIPHER* cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
        return fetched ? fetched : EVP_aes_128_ecb();
    }();
    return cipher;
}

struct KeyedCtx {
    EVP_CIPHER_CTX* ctx = nullptr;
    std::array<unsigned char, 16> key{};
    bool keyed = false;
    ~KeyedCtx() { EVP_CIPHER_CTX_free(ctx); }

    // Ready for one whole message with `k`; null if OpenSSL fails.
    EVP_CIPHER_CTX* Start(const std::array<unsigned char, 16>& k, int encrypt) {
        if (!ctx && !(ctx = EVP_CIPHER_CTX_new())) return nullptr;
        int ok = keyed && key == k ? EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, nullptr, encrypt)
                                   : EVP_CipherInit_ex(ctx, Aes128Ecb(), nullptr, k.data(), nullptr, encrypt);
        keyed = ok == 1;
        if (!keyed) return nullptr;
        key = k;
        return ctx;
    }
};

struct ThreadCtx {
    KeyedCtx enc, dec;
};
ThreadCtx& Mine() {
    thread_local ThreadCtx t;
    return t;
}

// EVP counts in int; keep well clear of its limit.
constexpr size_t kMaxBytes = static_cast<size_t>(INT_MAX) - 64;

// -1 for every byte outside the standard alphabet; a table, since replies are checked byte by byte.
const std::array<signed char, 256> kBase64Values = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return t;
}();

int Base64Value(unsigned char c) { return kBase64Values[c]; }

}  // namespace

bool AesEcb::IsValidKey(std::string_view key) {
    if (key.size() != kKeySize) return false;
    for (unsigned char c : key)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

std::optional<AesEcb> AesEcb::FromKey(std::string_view key) {
    if (!IsValidKey(key)) return std::nullopt;
    AesEcb a;
    for (size_t i = 0; i < kKeySize; ++i) a.key_[i] = static_cast<unsigned char>(key[i]);
    return a;
}

namespace {

bool EncryptInto(const std::array<unsigned char, 16>& key, std::string_view plain, std::string& out) {
    if (plain.size() > kMaxBytes) return false;
    EVP_CIPHER_CTX* ctx = Mine().enc.Start(key, 1);
    if (!ctx) return false;
    out.resize(plain.size() + 16);
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx, o + n, &tail) != 1)
        return false;
    out.resize(static_cast<size_t>(n + tail));
    return true;
}

bool DecryptInPlace(const std::array<unsigned char, 16>& key, std::string& bytes) {
    if (bytes.empty() || bytes.size() % 16 != 0 || bytes.size() > kMaxBytes) return false;
    EVP_CIPHER_CTX* ctx = Mine().dec.Start(key, 0);
    if (!ctx) return false;
    int n = 0, tail = 0;
    auto* io = reinterpret_cast<unsigned char*>(bytes.data());
    // In place is allowed when input and output are the same buffer exactly.
    if (EVP_DecryptUpdate(ctx, io, &n, io, static_cast<int>(bytes.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx, io + n, &tail) != 1)
        return false;
    bytes.resize(static_cast<size_t>(n + tail));
    return true;
}

}  // namespace

std::optional<std::string> AesEcb::EncryptBytes(std::string_view plain) const {
    std::string out;
    if (!EncryptInto(key_, plain, out)) return std::nullopt;
    return out;
}

std::optional<std::string> AesEcb::DecryptBytes(std::string_view cipher) const {
    std::string bytes(cipher);
    if (!DecryptInPlace(key_, bytes)) return std::nullopt;
    return bytes;
}

std::optional<std::string> AesEcb::Encrypt(std::string_view text) const {
    // The enciphered bytes go through one buffer per thread; only the Base64 text is new.
    thread_local std::string scratch;
    if (!EncryptInto(key_, text, scratch)) return std::nullopt;
    return Base64Encode(scratch);
}

std::optional<std::string> AesEcb::Decrypt(std::string_view base64) const {
    std::optional<std::string> bytes = Base64Decode(base64);
    if (!bytes || !DecryptInPlace(key_, *bytes)) return std::nullopt;
    return bytes;
}

namespace {

// OpenSSL's Base64 goes a byte at a time, ten times slower than AES itself; where the processor
// has AVX2 the bulk of a text goes 24 bytes to 32 letters a step (the tails and other processors
// still through OpenSSL), with the same letters, padding and refusals.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TIDEMARK_WIDE_BASE64 1

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Whole steps of 24 bytes while at least 32 can be read; the bytes consumed (letters: 4/3 of them).
__attribute__((target("avx2"))) size_t EncodeWide(const unsigned char* in, size_t n, unsigned char* out) {
    const __m256i shuffle = _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10,  //
                                             1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m256i offsets = _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0,  //
                                             65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
    size_t done = 0;
    for (; n - done >= 32; done += 24, out += 32) {
        // Bytes 0..11 in the low lane, 12..23 in the high one.
        __m256i v = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done + 12)), 1);
        v = _mm256_shuffle_epi8(v, shuffle);
        // Each three bytes abc, held as b a c b, into four 6-bit values, one a byte.
        __m256i hi = _mm256_mulhi_epu16(_mm256_and_si256(v, _mm256_set1_epi32(0x0fc0fc00)),
                                        _mm256_set1_epi32(0x04000040));
        __m256i lo = _mm256_mullo_epi16(_mm256_and_si256(v, _mm256_set1_epi32(0x003f03f0)),
                                        _mm256_set1_epi32(0x01000010));
        __m256i six = _mm256_or_si256(hi, lo);
        // 0..25 -> 'A', 26..51 -> 'a', 52..61 -> '0', 62 -> '+', 63 -> '/': by an offset per range.
        __m256i range = _mm256_subs_epu8(six, _mm256_set1_epi8(51));
        range = _mm256_sub_epi8(range, _mm256_cmpgt_epi8(six, _mm256_set1_epi8(25)));
        __m256i letters = _mm256_add_epi8(six, _mm256_shuffle_epi8(offsets, range));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), letters);
    }
    return done;
}

// Whole steps of 32 letters while they stay below `n`; writes 32 bytes a step of which 24 count
// (`out` needs 8 to spare). The letters consumed, or none at the first letter outside the alphabet.
__attribute__((target("avx2"))) std::optional<size_t> DecodeWide(const unsigned char* in, size_t n,
                                                                 unsigned char* out) {
    // A letter is in the alphabet when its low-nibble class and high-nibble class share no bit.
    const __m256i lutLo = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                           0x1B, 0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                           0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i lutHi = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                           0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                           0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m256i lutRoll = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                             0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i mask2F = _mm256_set1_epi8(0x2f);
    const __m256i pack = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,  //
                                          2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, -1, -1);
    size_t done = 0;
    for (; n - done >= 32; done += 32, out += 24) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + done));
        __m256i hiNibbles = _mm256_and_si256(_mm256_srli_epi32(v, 4), mask2F);
        __m256i loNibbles = _mm256_and_si256(v, mask2F);
        __m256i hiClass = _mm256_shuffle_epi8(lutHi, hiNibbles);
        __m256i loClass = _mm256_shuffle_epi8(lutLo, loNibbles);
        if (!_mm256_testz_si256(loClass, hiClass)) return std::nullopt;
        __m256i roll = _mm256_shuffle_epi8(lutRoll, _mm256_add_epi8(_mm256_cmpeq_epi8(v, mask2F), hiNibbles));
        __m256i six = _mm256_add_epi8(v, roll);
        // Four 6-bit values into three bytes, then the two lanes' 12 bytes side by side.
        __m256i pairs = _mm256_maddubs_epi16(six, _mm256_set1_epi32(0x01400140));
        __m256i words = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
        __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(words, pack), lanes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
    }
    return done;
}
#endif

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // One unbroken line (OpenSSL's BIO filter would wrap at 64); EVP_EncodeBlock ends with a NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    size_t done = 0;
#ifdef TIDEMARK_WIDE_BASE64
    if (HasAvx2()) done = EncodeWide(in, bytes.size(), o);
#endif
    int n = EVP_EncodeBlock(o + done / 3 * 4, in + done, static_cast<int>(bytes.size() - done));
    out.resize(n >= 0 ? done / 3 * 4 + static_cast<size_t>(n) : 0);
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0 || text.size() > kMaxBytes) return std::nullopt;
    size_t pads = 0;
    if (text.back() == '=') pads = text[text.size() - 2] == '=' ? 2 : 1;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    std::string out(text.size() / 4 * 3 + 32, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    size_t done = 0;
#ifdef TIDEMARK_WIDE_BASE64
    // The last four letters may hold padding: they go the careful way below.
    if (HasAvx2()) {
        std::optional<size_t> wide = DecodeWide(in, text.size() - 4, o);
        if (!wide) return std::nullopt;
        done = *wide;
    }
#endif
    signed char bad = 0;
    for (size_t i = done; i < text.size() - pads; ++i) bad |= kBase64Values[in[i]];
    if (bad < 0) return std::nullopt;
    // Bits under the padding must be zero, or two different texts would decode alike.
    if (pads > 0) {
        int last = Base64Value(in[text.size() - pads - 1]);
        if ((pads == 1 && (last & 0x03) != 0) || (pads == 2 && (last & 0x0f) != 0)) return std::nullopt;
    }
    const size_t head = done / 4 * 3;
    int n = EVP_DecodeBlock(o + head, in + done, static_cast<int>(text.size() - done));
    if (n < 0 || static_cast<size_t>(n) < pads) return std::nullopt;
    // EVP_DecodeBlock counts the bytes that stand for "=" as zeros.
    out.resize(head + static_cast<size_t>(n) - pads);
    return out;
}

std::string GenerateKey(size_t length) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    out.reserve(length);
    while (out.size() < length) {
        unsigned char buf[64];
        if (RAND_bytes(buf, sizeof buf) != 1) return {};
        // 62 letters: drop bytes of 248 and above so every letter is equally likely.
        for (unsigned char b : buf)
            if (b < 248 && out.size() < length) out += kAlphabet[b % 62];
    }
    return out;
}

std::string RandomHex(size_t bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string raw(bytes, '\0');
    if (bytes > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char b : raw) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    static const char kHex[] = "0123456789abcdef";
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
              data.size(), md, &len))
        return {};
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += kHex[md[i] >> 4];
        out += kHex[md[i] & 15];
    }
    return out;
}

}  // namespace tidemark
