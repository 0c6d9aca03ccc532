#include "common/Cipher.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>

namespace tidemark {
namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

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

std::optional<std::string> AesEcb::EncryptBytes(std::string_view plain) const {
    if (plain.size() > kMaxBytes) return std::nullopt;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key_.data(), nullptr) != 1) return std::nullopt;
    std::string out(plain.size() + 16, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), o + n, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

std::optional<std::string> AesEcb::DecryptBytes(std::string_view cipher) const {
    if (cipher.empty() || cipher.size() % 16 != 0 || cipher.size() > kMaxBytes) return std::nullopt;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key_.data(), nullptr) != 1) return std::nullopt;
    std::string out(cipher.size() + 16, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), o + n, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

std::optional<std::string> AesEcb::Encrypt(std::string_view text) const {
    auto bytes = EncryptBytes(text);
    if (!bytes) return std::nullopt;
    return Base64Encode(*bytes);
}

std::optional<std::string> AesEcb::Decrypt(std::string_view base64) const {
    auto bytes = Base64Decode(base64);
    if (!bytes) return std::nullopt;
    return DecryptBytes(*bytes);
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
