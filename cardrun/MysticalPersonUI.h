#pragma once
// The street run's event frame, in its least form: the event row being shown, which the run-over
// panel titles its farewell talk with. The frame itself comes with the run's event panels.
#include <optional>

#include "data/rows/cards/RoguelikecardeventConf.h"
#include "shell/ui/SingletonBase.h"

class MysticalPersonUI : public SingletonBase<MysticalPersonUI> {
public:
    // The event row of the event being shown; none before the first event of the scene.
    std::optional<RoguelikecardeventConf> rlCardEventConf;
};
