#include "governance/PubMainUI.h"

#include "shell/log/NotBuiltYet.h"

void PubMainUI::InitPubMainUI() { NotBuiltYet("PubMainUI::InitPubMainUI"); }
