#include "common/Cipher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>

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

std::string Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // EVP_EncodeBlock writes one unbroken line (the BIO filter would wrap at 64).
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0 || text.size() > kMaxBytes) return std::nullopt;
    size_t pads = 0;
    if (text.back() == '=') pads = text[text.size() - 2] == '=' ? 2 : 1;
    signed char bad = 0;
    for (size_t i = 0; i < text.size() - pads; ++i) bad |= kBase64Values[static_cast<unsigned char>(text[i])];
    if (bad < 0) return std::nullopt;
    // Bits under the padding must be zero, or two different texts would decode alike.
    if (pads > 0) {
        int last = Base64Value(static_cast<unsigned char>(text[text.size() - pads - 1]));
        if ((pads == 1 && (last & 0x03) != 0) || (pads == 2 && (last & 0x0f) != 0)) return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) < pads) return std::nullopt;
    // EVP_DecodeBlock counts the bytes that stand for "=" as zeros.
    out.resize(static_cast<size_t>(n) - pads);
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
