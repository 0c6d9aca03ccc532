#include "cardrun/trial/TrialDispatch.h"

#include "cardrun/SeaCardMysticalPersonUI.h"
#include "shell/log/NotBuiltYet.h"

void TrialDispatch::ClearEvent() {
    if (SeaCardMysticalPersonUI::HasInstance()) SeaCardMysticalPersonUI::GetInstance()->rlCardEventConf.reset();
}

void TrialDispatch::ShowTwoButton(const std::string&, Global::CallBack, const std::string&, Global::CallBack) {
    NotBuiltYet("CardEventChatUI::ShowTwoButton");
}

void TrialDispatch::Lose() { NotBuiltYet("CardLoseUI::Lose"); }

void TrialDispatch::ShowDeck(const std::vector<std::shared_ptr<RogueLikeCard>>&) { NotBuiltYet("CardBagUI::InitCardBagUI"); }

void TrialDispatch::ShowWeapons(const std::vector<std::shared_ptr<SecretWeapon>>&) {
    NotBuiltYet("SeaCardSecretweaponinfoUI::ShowSecretweaponinfoUI");
}

void TrialDispatch::Open(int, const std::string&) { NotBuiltYet("SeaCardMysticalPersonUI::ShowPanel"); }
