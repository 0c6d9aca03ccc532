#include "story/ThirdEndController.h"

REGISTER_COMPONENT(ThirdEndController);

void ThirdEndController::Remember() {}
