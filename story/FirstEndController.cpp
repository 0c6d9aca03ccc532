#include "story/FirstEndController.h"

REGISTER_COMPONENT(FirstEndController);

void FirstEndController::Remember() {}
