#pragma once
// The redraws of the two slot lists (the port's archive room and the title's load list), for the
// save model that stores the summaries the server returns. Each panel installs its own entry when
// it opens, so the model never includes a panel; with no entry there is no open list to redraw.
#include "shell/util/StandInHook.h"

class SlotListHooks {
public:
    SlotListHooks() = delete;
    inline static StandInHook<void()> archivesRefresh;
    inline static StandInHook<void()> loadListRefresh;
};
