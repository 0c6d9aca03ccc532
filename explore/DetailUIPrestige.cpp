/*
 * Reports the honour display as not built and draws nothing.
 */
#include "explore/DetailUI.h"

#include "shell/log/NotBuiltYet.h"

void DetailUI::UpdatePrestigeUI() {
    NotBuiltYet("DetailUI::UpdatePrestigeUI");
}
