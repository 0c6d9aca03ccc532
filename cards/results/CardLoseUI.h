#pragma once
// The run-over panel: a lost or abandoned run shows its training progress and a box per milestone
// passed, then a farewell talk ends the run in the port, on the trial map or after the battle.
#include <string>

#include "cards/results/RunOverPanel.h"
#include "shell/ui/SingletonBase.h"

class CardLoseUI : public SingletonBase<CardLoseUI>, public RunOverPanel {
public:
    inline static const RunOverLook kLook{"RLCard/gameover", "m_loss", "event_19"};

    // The trial run was already torn down by this panel.
    bool endgame = false;

    void Lose();
    // Takes the panel off the stack wherever it stands (the trial save's reply calls it).
    void PopAndDestroy();
    // "Button3": the farewell by the scene the run ended in.
    void Leave();
    // Empties the trial run and draws its start bonuses once, then uploads the trial state.
    void TrialTeardown();

private:
    bool left_ = false;
};
