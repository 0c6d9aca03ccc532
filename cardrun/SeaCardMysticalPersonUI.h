#pragma once
// The trial run's event frame, in its least form: the event row being shown, which the run-over
// panel reads to tell a run given up on the map from one that ended in an event.
#include <optional>

#include "data/rows/cards/RoguelikecardeventConf.h"
#include "shell/ui/SingletonBase.h"

class SeaCardMysticalPersonUI : public SingletonBase<SeaCardMysticalPersonUI> {
public:
    // The event row of the event being shown; none before the first event of the scene.
    std::optional<RoguelikecardeventConf> rlCardEventConf;
};
