#include "cardrun/trial/TrialDispatch.h"

#include "cardrun/weapons/SeaCardSecretweaponinfoUI.h"
#include "shell/log/NotBuiltYet.h"

void TrialDispatch::ShowDeck(const std::vector<std::shared_ptr<RogueLikeCard>>&) { NotBuiltYet("CardBagUI::InitCardBagUI"); }

void TrialDispatch::ShowWeapons(const std::vector<std::shared_ptr<SecretWeapon>>& weapons) {
    SeaCardSecretweaponinfoUI::GetInstance()->ShowSecretweaponinfoUI(weapons);
}
