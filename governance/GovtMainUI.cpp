#include "governance/GovtMainUI.h"

#include "shell/log/NotBuiltYet.h"

void GovtMainUI::InitGovtPanel() { NotBuiltYet("GovtMainUI::InitGovtPanel"); }
