#include "governance/SchoolMainUI.h"

#include "shell/log/NotBuiltYet.h"

void SchoolMainUI::InitShoolPanel() { NotBuiltYet("SchoolMainUI::InitShoolPanel"); }
