#include "explore/SailEventUI.h"

#include <utility>

#include "shell/log/NotBuiltYet.h"
#include "world/SailEvent.h"

void SailEventUI::Start(std::shared_ptr<SailEvent> sailEvent, Global::CallBack callback) {
    if (start) return start(std::move(sailEvent), std::move(callback));
    NotBuiltYet("SailEventUI::Start");
}
