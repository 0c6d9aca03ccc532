#include "story/SecondEndController.h"

REGISTER_COMPONENT(SecondEndController);

void SecondEndController::Remember() {}
