/*
 * Reports the call through NotBuiltYet, then has MysticalPersonUI close the event panels.
 */
#include "cardrun/events/AddLittleByHp.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void AddLittleByHp::ShowAddPointPanel() {
    NotBuiltYet("AddLittleByHp::ShowAddPointPanel");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
