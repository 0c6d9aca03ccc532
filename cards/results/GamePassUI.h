#pragma once
// The final-victory panel: the run-over panel's twin after the last boss, with its own resource,
// music and text, the boss's farewell, and no new start bonuses.
#include <string>

#include "cards/results/RunOverPanel.h"
#include "shell/ui/SingletonBase.h"

class GamePassUI : public SingletonBase<GamePassUI>, public RunOverPanel {
public:
    inline static const RunOverLook kLook{"RLCard/gamepass", "m_win", "event_22"};

    void Win();
    void Leave();

private:
    bool left_ = false;
};
