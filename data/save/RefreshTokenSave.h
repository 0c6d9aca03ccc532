#pragma once
// The refresh token of the last WeChat sign-in (record "RefreshToken"). A secret: kept enciphered
// like every record and never written to the log.
#include <optional>
#include <string>

class RefreshTokenSave {
public:
    std::optional<std::string> refresh_token;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("refresh_token", self.refresh_token); }
};
