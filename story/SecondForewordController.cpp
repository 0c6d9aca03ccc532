#include "story/SecondForewordController.h"

REGISTER_COMPONENT(SecondForewordController);

void SecondForewordController::Remember() {}
