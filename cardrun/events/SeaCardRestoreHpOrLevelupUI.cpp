/*
 * Reports the unbuilt trial choice, then closes the trial frame's event panels and leaves its port
 * unmarked.
 */
#include "cardrun/events/SeaCardRestoreHpOrLevelupUI.h"

#include "cardrun/SeaCardMysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void SeaCardRestoreHpOrLevelupUI::InitRestoreHpOrLevelPanle() {
    NotBuiltYet("SeaCardRestoreHpOrLevelupUI::InitRestoreHpOrLevelPanle");
    SeaCardMysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
