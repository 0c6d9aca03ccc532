#include "cards/duel/CardRoleUI.h"

#include "shell/log/NotBuiltYet.h"

void CardRoleUI::InitCareExplainUI() { NotBuiltYet("CardRoleUI::InitCareExplainUI"); }
