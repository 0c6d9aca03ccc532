#include "explore/DetailUI.h"

void DetailUI::UpdateMoveUI() {}
