#include "explore/BattleEventUI.h"

#include "shell/log/NotBuiltYet.h"

void BattleEventUI::Start(const std::string& id, const std::string& date) {
    if (start) return start(id, date);
    NotBuiltYet("BattleEventUI::Start");
}
