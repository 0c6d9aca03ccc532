/*
 * Hands each list to the singleton that displays it, the card bag or the relic info panel, and
 * keeps nothing itself.
 */
#include "cardrun/trial/TrialDispatch.h"

#include "cardrun/weapons/SeaCardSecretweaponinfoUI.h"
#include "cards/view/CardBagUI.h"

void TrialDispatch::ShowDeck(const std::vector<std::shared_ptr<RogueLikeCard>>& cards) { CardBagUI::GetInstance()->InitCardBagUI(cards); }

void TrialDispatch::ShowWeapons(const std::vector<std::shared_ptr<SecretWeapon>>& weapons) {
    SeaCardSecretweaponinfoUI::GetInstance()->ShowSecretweaponinfoUI(weapons);
}
