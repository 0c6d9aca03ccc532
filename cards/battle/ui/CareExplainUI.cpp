/*
 * Shows the help pictures one at a time with a page counter. InitCareExplainUI pushes the panel,
 * lists the picture names, wires the buttons and draws the first page; the arrows then move
 * currentPage and call ShowPage again.
 */
#include "cards/battle/ui/CareExplainUI.h"

#include "cards/battle/ui/BattleUi.h"
#include "engine/ui/RawImage.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string& R() { return CareExplainUI::kResource; }
}  // namespace

void CareExplainUI::InitCareExplainUI() {
    careExplainUI = BattleUi::Push(R(), careExplainUIBag, [] { DestroyInstance(); });
    if (!careExplainUI) return;
    // One texture name per page, so a further name here adds a page.
    allCard = {"CareExplain01", "CareExplain02"};
    BattleUi::OnTap(BattleUi::Part(careExplainUIBag, R(), "rightBtn"), R(), [] {
        // The instance is looked up at the tap and not captured; the check keeps a late tap from
        // creating a new one without a panel.
        if (!HasInstance()) return;
        GetInstance()->currentPage += 1;
        GetInstance()->ShowPage();
    });
    BattleUi::OnTap(BattleUi::Part(careExplainUIBag, R(), "leftBtn"), R(), [] {
        if (!HasInstance()) return;
        GetInstance()->currentPage -= 1;
        GetInstance()->ShowPage();
    });
    BattleUi::OnTap(BattleUi::Part(careExplainUIBag, R(), "Button"), R(), [] {
        if (eng::GameObject* g = UIManager::PopUI()) eng::Object::Destroy(g);
    });
    ShowPage();
}

// With two pictures, page 0 shows only the right arrow and the text "1/2"; page 1 shows only the
// left arrow and "2/2".
void CareExplainUI::ShowPage() {
    pageList = PagedList<std::string>(allCard, currentPage, pageNum);
    BattleUi::Show(careExplainUIBag, R(), "rightBtn", pageList.HasNextPage());
    BattleUi::Show(careExplainUIBag, R(), "leftBtn", pageList.HasPreviousPage());
    if (eng::GameObject* pic = BattleUi::Part(careExplainUIBag, R(), "01"))
        if (auto* raw = pic->GetComponent<eng::RawImage>(); raw && !pageList.empty()) raw->SetTexture("Texture/" + pageList[0]);
    BattleUi::SetText(careExplainUIBag, R(), "Text", std::to_string(currentPage + 1) + "/" + std::to_string(pageList.TotalPages));
}
