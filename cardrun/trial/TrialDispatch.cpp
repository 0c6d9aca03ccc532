#include "cardrun/trial/TrialDispatch.h"

#include "shell/log/NotBuiltYet.h"

void TrialDispatch::ShowDeck(const std::vector<std::shared_ptr<RogueLikeCard>>&) { NotBuiltYet("CardBagUI::InitCardBagUI"); }

void TrialDispatch::ShowWeapons(const std::vector<std::shared_ptr<SecretWeapon>>&) {
    NotBuiltYet("SeaCardSecretweaponinfoUI::ShowSecretweaponinfoUI");
}
