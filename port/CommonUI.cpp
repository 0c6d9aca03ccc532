#include "port/CommonUI.h"

#include "shell/log/NotBuiltYet.h"

void CommonUI::InitMainUI() { NotBuiltYet("CommonUI::InitMainUI"); }
