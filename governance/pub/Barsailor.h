#pragma once
// One reaction of a pub sailor, a row of table "barsailor": which "npcchat" lines a sailor of
// that gender says for an action, a friendliness and an honour outcome.
#include <optional>
#include <string>

#include "shell/cache/JsonDataManager.h"

class Barsailor {
public:
    inline static const std::string kTable = "barsailor";

    std::string id;
    std::string sexual;
    int acttype = 0;  // 1 greeting, 2 treat, 3 invitation
    int friendly = 0;
    int poptype = 0;
    std::string npctalkid;

    // False (an error line) when a cell is missing or a number does not read.
    bool InitBarsailor(const JsonDataManager::Json& curItem);
};
