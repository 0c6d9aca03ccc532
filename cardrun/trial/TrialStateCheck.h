#pragma once
// A trial state read from slot "6" is installed only when its run fits this game's tables and the
// map's board: a save from another data version, or a damaged one, is refused whole.
#include <optional>
#include <string>

class TryTrainbag;

class TrialStateCheck {
public:
    TrialStateCheck() = delete;

    // Why the state cannot be installed; none when it can.
    static std::optional<std::string> Refusal(const TryTrainbag& state);
};
