#include "fleet/ShowSailorUI.h"

#include "shell/log/NotBuiltYet.h"

void ShowSailorUI::InitReplaceSailor(const std::shared_ptr<Room>&, bool) { NotBuiltYet("ShowSailorUI::InitReplaceSailor"); }
