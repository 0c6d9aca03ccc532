/*
 * Reports the start event through NotBuiltYet, then closes the event panels again.
 */
#include "cardrun/events/AddMaxHpUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void AddMaxHpUI::InitAddMaxHpUI() {
    NotBuiltYet("AddMaxHpUI::InitAddMaxHpUI");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
