#pragma once
// The short animation before the opening talk. Until it is built it shows nothing and sends
// "OnPreBattleOver" a frame later, so the opening still moves on.
#include <string>

class PreBattleAnim {
public:
    PreBattleAnim() = delete;
    static void Show(const std::string& kind);
};
