/*
 * Reports the unbuilt coin heal and closes the street event's panels, marking no port done.
 */
#include "cardrun/events/RestoreHpByCoinUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void RestoreHpByCoinUI::InitRestoreHpByCoinsPanle() {
    NotBuiltYet("RestoreHpByCoinUI::InitRestoreHpByCoinsPanle");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
