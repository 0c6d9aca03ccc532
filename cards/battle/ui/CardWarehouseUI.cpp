/*
 * Shows the two pile counts on the battle screen, plays their change animation and opens the pile
 * viewer on a tap. Init pushes the panel and fills the bag that the other methods look their parts
 * up in, so it has to come first.
 */
#include "cards/battle/ui/CardWarehouseUI.h"

#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/CardPileUI.h"
#include "cards/battle/ui/NewcardbattleUI.h"

namespace {
const std::string& R() { return CardWarehouseUI::kResource; }
}  // namespace

void CardWarehouseUI::Init() {
    cardWarehouseUI = BattleUi::Push(R(), cardWarehouseUIBag, [] { DestroyInstance(); });
    BattleUi::OnTap(BattleUi::Part(cardWarehouseUIBag, R(), "ButtonRange"), R(), [] {
        // The gate is asked at the tap, not when the handler is wired.
        if (NewcardbattleUI::IsCanClick()) CardPileUI::GetInstance()->InitCardBagUI();
    });
    // The check avoids creating a battle screen just to close its gate.
    if (NewcardbattleUI::HasInstance()) NewcardbattleUI::GetInstance()->CanNotClick(true);
}

void CardWarehouseUI::ChangeNum(int left, int right) {
    BattleUi::SetText(cardWarehouseUIBag, R(), "Text", std::to_string(left) + "/" + std::to_string(right));
}

void CardWarehouseUI::ShowAnim() { BattleUi::Trigger(BattleUi::Part(cardWarehouseUIBag, R(), "ButtonRange"), R(), "change", "change"); }

// Fades the "dark" image in to an alpha of 0.313, about 80 of 255.
void CardWarehouseUI::Dim(float time) {
    if (!HasInstance() || !GetInstance()->cardWarehouseUI) return;
    BattleUi::TweenColour(UIHelper::Get(GetInstance()->cardWarehouseUIBag, "dark"), 1, 1, 1, 0.313f, time);
}

// Fades the same image back to alpha 0; it stays active but cannot be seen.
void CardWarehouseUI::Brighten(float time) {
    if (!HasInstance() || !GetInstance()->cardWarehouseUI) return;
    BattleUi::TweenColour(UIHelper::Get(GetInstance()->cardWarehouseUIBag, "dark"), 1, 1, 1, 0, time);
}
