/*
 * Both actions do nothing but report their name through NotBuiltYet.
 */
#include "cards/CardLoseUI.h"

#include "shell/log/NotBuiltYet.h"

void CardLoseUI::PopAndDestroy() { NotBuiltYet("CardLoseUI::PopAndDestroy"); }

void CardLoseUI::Lose() { NotBuiltYet("CardLoseUI::Lose"); }
