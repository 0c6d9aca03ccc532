#include "cardrun/events/LifesecretweaponUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void LifesecretweaponUI::InitGiveSecretweaponUI() {
    NotBuiltYet("LifesecretweaponUI::InitGiveSecretweaponUI");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
