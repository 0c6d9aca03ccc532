/*
 * Reports the unbuilt heal-or-level choice and closes the street event's panels, marking no port
 * done.
 */
#include "cardrun/events/RestoreHpOrLevelupUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void RestoreHpOrLevelupUI::InitRestoreHpOrLevelPanle() {
    NotBuiltYet("RestoreHpOrLevelupUI::InitRestoreHpOrLevelPanle");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
