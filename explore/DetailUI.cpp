#include "explore/DetailUI.h"

#include "shell/core/Global.h"
#include "shell/log/NotBuiltYet.h"

void DetailUI::UpdateMoveUI() {}

void DetailUI::UpdateWindUI() {
    NotBuiltYet("DetailUI::UpdateWindUI");
}

void DetailUI::InitDetailUI() { NotBuiltYet("DetailUI::InitDetailUI"); }

void DetailUI::Refresh() { NotBuiltYet("DetailUI::Refresh"); }

void DetailUI::ClearHint() {
    Global::HintPortId.clear();
    Global::HintArea.clear();
    Global::MapCol.clear();
    Global::MapRow.clear();
    Global::HintPortPos = {0, 0};
}
