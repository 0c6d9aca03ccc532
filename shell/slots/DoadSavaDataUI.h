#pragma once
// The panel of the load list of save slots. Only its redraw exists so far: a test or the panel's owner
// may install `refresh`; left empty nothing is drawn.

#include "shell/ui/SingletonBase.h"
#include "shell/util/StandInHook.h"

class DoadSavaDataUI : public SingletonBase<DoadSavaDataUI> {
public:
    // Redraws the four slots when the panel is open; called after every stored slot summary.
    void Refresh();
    inline static StandInHook<void()> refresh;
};
