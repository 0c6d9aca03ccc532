#include "story/FourthForewordController.h"

REGISTER_COMPONENT(FourthForewordController);

void FourthForewordController::Remember() {}
