/*
 * Reports the call through NotBuiltYet and closes the event panels again.
 */
#include "cardrun/events/AddPointUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void AddPointUI::ShowAddPointPanel() {
    NotBuiltYet("AddPointUI::ShowAddPointPanel");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
