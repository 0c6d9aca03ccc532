#include "cardrun/events/GiveSecretweaponUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void GiveSecretweaponUI::InitGiveSecretweaponUI() {
    NotBuiltYet("GiveSecretweaponUI::InitGiveSecretweaponUI");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
