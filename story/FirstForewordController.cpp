#include "story/FirstForewordController.h"

REGISTER_COMPONENT(FirstForewordController);

void FirstForewordController::Remember() {}
