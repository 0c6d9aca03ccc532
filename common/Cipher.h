#pragma once
// The one cipher of the game and its servers: AES-128 in ECB mode with PKCS7 padding over OpenSSL,
// written as standard padded Base64 on one line. No key lives here: callers pass the 16 key
// characters they read from the settings. Each thread keeps its own OpenSSL contexts, so the
// server's request threads share nothing and a call pays for no set-up.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tidemark {

class AesEcb {
public:
    static constexpr size_t kKeySize = 16;

    // A key is exactly 16 visible ASCII characters (their bytes are the AES key).
    static bool IsValidKey(std::string_view key);
    // None for a key that is not valid.
    static std::optional<AesEcb> FromKey(std::string_view key);

    // Raw bytes in and out; none only if OpenSSL itself fails.
    std::optional<std::string> EncryptBytes(std::string_view plain) const;
    // None for a length that is not whole blocks, or padding that does not check out (a wrong key).
    std::optional<std::string> DecryptBytes(std::string_view cipher) const;

    // Text to Base64 of its encipherment, and back.
    std::optional<std::string> Encrypt(std::string_view text) const;
    std::optional<std::string> Decrypt(std::string_view base64) const;

private:
    AesEcb() = default;
    std::array<unsigned char, kKeySize> key_{};
};

// Standard alphabet, padded, one line, no line end.
std::string Base64Encode(std::string_view bytes);
// Strict: only the standard alphabet, length a multiple of 4, "=" only as the last one or two
// characters, and no stray bits under the padding. None otherwise.
std::optional<std::string> Base64Decode(std::string_view text);

// `length` characters of [A-Za-z0-9] from the system's secure random source; empty if it fails.
std::string GenerateKey(size_t length = AesEcb::kKeySize);
// `bytes` random bytes as lower-case hex; empty if the random source fails.
std::string RandomHex(size_t bytes);
// HMAC-SHA-256 of `data` keyed by `key`, as lower-case hex.
std::string HmacSha256Hex(std::string_view key, std::string_view data);

}  // namespace tidemark
