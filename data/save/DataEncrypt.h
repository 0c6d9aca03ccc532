#pragma once
// Makes the cipher object of one encipher or decipher call. Nothing is kept between calls: the
// object holds only its key, and each call opens its own OpenSSL context.
#include <optional>
#include <string_view>

#include "common/Cipher.h"

class DataEncrypt {
public:
    DataEncrypt() = delete;

    // AES-128, ECB, PKCS7 with the bytes of `key`; none for a key that is not 16 visible ASCII characters.
    static std::optional<tidemark::AesEcb> GetAlgorithm(std::string_view key) { return tidemark::AesEcb::FromKey(key); }
};
