#include "cardrun/CardMapUI.h"

#include "shell/log/NotBuiltYet.h"

void CardMapUI::Destrory() { NotBuiltYet("CardMapUI::Destrory"); }
