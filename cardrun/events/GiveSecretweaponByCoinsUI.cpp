#include "cardrun/events/GiveSecretweaponByCoinsUI.h"

#include "cardrun/MysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void GiveSecretweaponByCoinsUI::InitGiveSecretweaponUI() {
    NotBuiltYet("GiveSecretweaponByCoinsUI::InitGiveSecretweaponUI");
    MysticalPersonUI::GetInstance()->CloseAllEventPanels();
}
