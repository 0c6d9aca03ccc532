/*
 * Logs the request and releases one pause level without opening a panel.
 */
#include "explore/ObservePanelUI.h"

#include "data/TimePause.h"
#include "shell/log/NotBuiltYet.h"

void ObservePanelUI::InitObservePanelUI() {
    NotBuiltYet("ObservePanelUI::InitObservePanelUI");
    TimePause::Reduce();
}
