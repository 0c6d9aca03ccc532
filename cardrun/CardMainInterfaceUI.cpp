#include "cardrun/CardMainInterfaceUI.h"

#include "shell/log/NotBuiltYet.h"

void CardMainInterfaceUI::Destroy() { NotBuiltYet("CardMainInterfaceUI::Destroy"); }
