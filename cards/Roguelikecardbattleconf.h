#pragma once
// Row of a card-run battle. Only the battle kind exists so far; the music picks by it.
#include <string>

class Roguelikecardbattleconf {
public:
    std::string type;  // "1", "2" or "3" (the area's boss)
};
