#include "explore/HistoryUI.h"

#include <utility>

#include "shell/log/NotBuiltYet.h"

void HistoryUI::Start(const std::string& id, Global::CallBack callBack, int y) {
    if (start) return start(id, std::move(callBack), y);
    NotBuiltYet("HistoryUI::Start");
}
