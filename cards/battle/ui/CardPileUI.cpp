/*
 * Pages through the battle's draw and discard piles on one panel, each pile with its own page
 * index and pair of arrows. InitCardBagUI pushes the panel, points at the battle's lists, draws
 * both first pages and then wires the taps. An arrow moves its index and goes through ShowPage,
 * which rebuilds the page that the cell taps read from. A tapped cell opens the detail panel on
 * top through Init.
 */
#include "cards/battle/ui/CardPileUI.h"

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/ui/BattleUi.h"
#include "cards/battle/ui/NewCardFace.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string& R() { return CardPileUI::kResource; }
// Used when there is no battle, so ShowPage draws an empty page instead of following a null pile.
const std::vector<CardPileUI::CardRef> kNone;
}  // namespace

void CardPileUI::InitCardBagUI() {
    cardBagPanl = BattleUi::Push(R(), cardBagPanlBag, [] { DestroyInstance(); });
    if (!cardBagPanl) return;
    BattleUi::OnTap(BattleUi::Part(cardBagPanlBag, R(), "Button_1"), R(), [] {
        if (eng::GameObject* g = UIManager::PopUI()) eng::Object::Destroy(g);
    });
    RogueLikeCardSceneManager* m = BattleUi::Battle();
    // These point at the battle's own lists and do not copy them, so turning a page shows cards
    // moved since the viewer opened. They are valid only as long as that battle's manager lives.
    allRLCardListCard = m ? &m->ourRLCardList : nullptr;
    allRLRemoveCardListCard = m ? &m->ourRLCardDropList : nullptr;
    ShowDrawPage();
    ShowRemovePage();
    // The handlers hold this viewer: a detail's close drops the singleton, and the open viewer
    // must go on paging its own piles.
    std::shared_ptr<CardPileUI> self = shared_from_this();
    for (int k = 1; k <= 10; ++k) {
        BattleUi::OnTap(BattleUi::Part(cardBagPanlBag, R(), "playercard_" + std::to_string(k)), R(),
                        [self, k] { self->onCellSelected(nullptr, k); });
        BattleUi::OnTap(BattleUi::Part(cardBagPanlBag, R(), "removecard_" + std::to_string(k)), R(),
                        [self, k] { self->onRemoveCellSelected(nullptr, k); });
    }
    const std::pair<const char*, void (CardPileUI::*)()> arrows[] = {
        {"rightBtn", &CardPileUI::NextPage}, {"leftBtn", &CardPileUI::TopPage},
        {"rightBtn_1", &CardPileUI::removeNextPage}, {"leftBtn_1", &CardPileUI::removeTopPage}};
    for (const auto& arrow : arrows) {
        // Copied out of the local array, which is gone by the time an arrow is tapped.
        void (CardPileUI::*step)() = arrow.second;
        BattleUi::OnTap(BattleUi::Part(cardBagPanlBag, R(), arrow.first), R(), [self, step] { (self.get()->*step)(); });
    }
}

// Pages count from 0 and cells from 1. With 23 cards, page 1 puts cards 11 to 20 into the ten
// cells; page 2 fills cells 1 to 3, hides the other seven and hides the right arrow.
void CardPileUI::ShowPage(const std::vector<CardRef>* pile, int page, PagedList<CardRef>& out, const std::string& cell,
                          const std::string& right, const std::string& left) {
    out = PagedList<CardRef>(pile ? *pile : kNone, page, pageNum);
    BattleUi::Show(cardBagPanlBag, R(), right, out.HasNextPage());
    BattleUi::Show(cardBagPanlBag, R(), left, out.HasPreviousPage());
    for (int k = 1; k <= 10; ++k) {
        eng::GameObject* c = BattleUi::Part(cardBagPanlBag, R(), cell + std::to_string(k));
        if (!c) continue;
        if (static_cast<int>(out.size()) < k) {
            c->SetActive(false);
            continue;
        }
        // Painted before it is turned on, so a reused cell does not come back with its former
        // card.
        NewCardFace::PaintView(c, out[static_cast<size_t>(k - 1)]);
        c->SetActive(true);
    }
}

void CardPileUI::ShowDrawPage() { ShowPage(allRLCardListCard, currentPage, pageList, "playercard_", "rightBtn", "leftBtn"); }
void CardPileUI::ShowRemovePage() {
    ShowPage(allRLRemoveCardListCard, removeCurrentPage, removePageList, "removecard_", "rightBtn_1", "leftBtn_1");
}

// The index is not clamped here; it relies on ShowPage showing the right arrow only when the page
// just drawn had a next one. The other three steps rely on their arrows in the same way.
void CardPileUI::NextPage() {
    currentPage += 1;
    ShowDrawPage();
}
void CardPileUI::TopPage() {
    currentPage -= 1;
    ShowDrawPage();
}
void CardPileUI::removeNextPage() {
    removeCurrentPage += 1;
    ShowRemovePage();
}
void CardPileUI::removeTopPage() {
    removeCurrentPage -= 1;
    ShowRemovePage();
}

// Cell 4 reads pageList[3], the page as last built, not a position in the whole pile. A number
// past the end of a short page is ignored.
void CardPileUI::onCellSelected(eng::GameObject*, int num) {
    if (num < 1 || num > static_cast<int>(pageList.size())) return;
    data = pageList[static_cast<size_t>(num - 1)];
    Init(data);
}

void CardPileUI::onRemoveCellSelected(eng::GameObject*, int num) {
    if (num < 1 || num > static_cast<int>(removePageList.size())) return;
    data = removePageList[static_cast<size_t>(num - 1)];
    Init(data);
}

void CardPileUI::Init(const CardRef& card) {
    if (!card) return;
    // The detail drops the viewer's singleton when it closes; the open viewer keeps working on the
    // instance its handlers already hold.
    DecendantsBag bag;
    // The detail gets a local bag, so cardBagPanlBag goes on naming the viewer's parts while the
    // detail lies on top.
    eng::GameObject* p = BattleUi::Push(kDetail, bag, [] { DestroyInstance(); });
    if (!p) return;
    NewCardFace::PaintDetailReadOnly(p, bag, kDetail, card);
}
