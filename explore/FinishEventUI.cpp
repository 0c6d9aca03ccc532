#include "explore/FinishEventUI.h"

#include "shell/log/NotBuiltYet.h"

void FinishEventUI::Start(const std::string& id, bool isFinished) {
    if (start) return start(id, isFinished);
    NotBuiltYet("FinishEventUI::Start");
}
