#include "explore/DetailUI.h"

#include "shell/log/tLog.h"

void DetailUI::UpdatePrestigeUI() {
    static bool said = false;
    if (said) return;
    said = true;
    tLog::Log("DetailUI::UpdatePrestigeUI: not built yet", "", 1);
}
