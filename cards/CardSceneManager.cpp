#include "cards/CardSceneManager.h"

REGISTER_COMPONENT(CardSceneManager);

void CardSceneManager::Remember() {}
