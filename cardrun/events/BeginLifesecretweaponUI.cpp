/*
 * Reports the requested event through NotBuiltYet, then has MysticalPersonUI close its panels.
 */
#include "cardrun/events/BeginLifesecretweaponUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void BeginLifesecretweaponUI::InitGiveSecretweaponUI() {
    NotBuiltYet("BeginLifesecretweaponUI::InitGiveSecretweaponUI");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
