#include "governance/FortMainUI.h"

#include "shell/log/NotBuiltYet.h"

void FortMainUI::InitFortPanel() { NotBuiltYet("FortMainUI::InitFortPanel"); }
