#pragma once
// The id of the platform game-service user signed in on the device. No platform service is
// wired in here, so it is none unless something sets it (tests give "0", "" or an id).
#include <optional>
#include <string>

class GameServiceLogin {
public:
    GameServiceLogin() = delete;

    static std::optional<std::string> LocalPlayerId();
    static void SetLocalPlayerId(std::optional<std::string> id);
};
