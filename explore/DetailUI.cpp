#include "explore/DetailUI.h"

#include "shell/log/NotBuiltYet.h"

void DetailUI::UpdateMoveUI() {}

void DetailUI::UpdateWindUI() {
    NotBuiltYet("DetailUI::UpdateWindUI");
}

void DetailUI::InitDetailUI() { NotBuiltYet("DetailUI::InitDetailUI"); }

void DetailUI::Refresh() { NotBuiltYet("DetailUI::Refresh"); }
