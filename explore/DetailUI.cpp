#include "explore/DetailUI.h"

#include "shell/log/tLog.h"

void DetailUI::UpdateMoveUI() {}

void DetailUI::UpdateWindUI() {
    static bool said = false;
    if (said) return;
    said = true;
    tLog::Log("DetailUI::UpdateWindUI: not built yet", "", 1);
}
