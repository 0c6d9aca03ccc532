#pragma once
// Save texts and the six slot summaries. Not built yet: only the sign-in's entry exists, and it
// only says so, once.
#include <nlohmann/json_fwd.hpp>

class SLGameManager {
public:
    SLGameManager() = delete;

    // Sets the six in-memory summaries from the "Login" reply's "minis".
    static void RefreshMiniData(const nlohmann::json& minis);
};
