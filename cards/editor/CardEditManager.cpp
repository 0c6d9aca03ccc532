/*
 * Keeps the deck editor's card lists and handles its taps. Init gathers the cards that are not in
 * the deck into showCardBag, and UpdatePage copies the current page of it into showCard. Paging
 * and sorting change the page or the bag and then rebuild that copy. A cell's tap either opens a
 * detail panel or, while isSelectCard is set, completes a switch with a deck cell.
 */
#include "cards/editor/CardEditManager.h"

#include <algorithm>

#include "cards/CardEditUI.h"
#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "governance/PubMainUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(CardEditManager);
REGISTER_COMPONENT(EditCardSelect);

namespace {
bool Selected(eng::GameObject* go) {
    auto* a = go ? go->GetComponent<eng::Animator>() : nullptr;
    return a && a->GetBool("select");
}
void SetSelected(eng::GameObject* go, bool on) {
    if (auto* a = go ? go->GetComponent<eng::Animator>() : nullptr) a->SetBool("select", on);
}
}  // namespace

void CardEditManager::Init() {
    const UserData* user = Grid::userData.get();
    // Without user data the limit falls back to 30, and no card is left out as being in the deck.
    editValueMax = user ? user->GetMaxCardValue() : 30;
    isSelectCard = false;
    showCardBag.clear();
    for (const auto& c : Global::GetAllCards())
        if (c && !(user && user->HasCardInPlay(c->id))) showCardBag.push_back(*c);
    std::stable_sort(showCardBag.begin(), showCardBag.end(), SortCardByHad);
    page = 0;
    UpdatePage();
    InitEditValue();
}

void CardEditManager::UpdatePage() {
    showCard.clear();
    // Page 2 starts at index 20 and takes up to ten cards; a page past the end of the bag leaves
    // showCard empty.
    for (size_t i = static_cast<size_t>(page) * kPageSize; i < showCardBag.size() && showCard.size() < kPageSize; ++i)
        showCard.push_back(showCardBag[i]);
}

void CardEditManager::InitEditValue() {
    editValue = 0;
    if (!Grid::userData) return;
    const auto& deck = Grid::userData->cardPlayBag;
    // Only the first ten deck entries count towards the cost.
    for (size_t i = 0; i < deck.size() && i < 10; ++i) editValue += deck[i].cost;
}

void CardEditManager::PageUP() {
    if (page > 0) --page;
    UpdatePage();
}

void CardEditManager::PageDown() {
    // Pages run from 0 to 4 whatever the bag's size, so the view reaches at most 50 cards.
    if (page < kLastPage) ++page;
    UpdatePage();
}

bool CardEditManager::SortCardByHad(const Card& a, const Card& b) {
    const bool ha = Grid::userData && Grid::userData->HasCardInBag(a.id);
    const bool hb = Grid::userData && Grid::userData->HasCardInBag(b.id);
    // True only when a is owned and b is not. Two cards of equal standing give false both ways, as
    // the sort requires, and the stable sort then keeps their earlier order.
    return ha && !hb;
}

bool CardEditManager::SortCardByRare(const Card& a, const Card& b) {
    // Ownership is tested in both directions first, so rank decides only between two owned or two
    // unowned cards. An owned "B" therefore stands before an unowned "SS".
    if (SortCardByHad(a, b)) return true;
    if (SortCardByHad(b, a)) return false;
    return CardRank(a) > CardRank(b);
}

int CardEditManager::CardRank(const Card& card) {
    if (card.rare == "SS") return 4;
    if (card.rare == "S") return 3;
    if (card.rare == "A") return 2;
    if (card.rare == "B") return 1;
    // Any other rarity text ranks below "B".
    return 0;
}

void CardEditManager::OrderByRare() {
    std::stable_sort(showCardBag.begin(), showCardBag.end(), SortCardByRare);
    UpdatePage();
}

void CardEditManager::ReplaceCardFromList(std::vector<Card>& cards, const Card& oldCard, const Card& newCard) {
    // The id and the new card are copied first because either argument may refer to an element of
    // `cards`, which the loop overwrites.
    const std::string oldId = oldCard.id;
    const Card replacement = newCard;
    for (Card& c : cards)
        if (c.id == oldId) c = replacement;
}

bool CardEditManager::SwapCard(const Card& newCard, const Card& replacedCard) {
    if (!Grid::userData) return false;
    const Card leaving = newCard, joining = replacedCard;
    // The save is changed first; if it refuses, both view lists stay as they were.
    if (!Grid::userData->SwitchCardToPlay(leaving, joining)) return false;
    // The card leaving the deck takes the exact place of the one joining it, in the page and in
    // the bag, with no new sort.
    ReplaceCardFromList(showCard, joining, leaving);
    ReplaceCardFromList(showCardBag, joining, leaving);
    return true;
}

void CardEditManager::CloseDetailBtn() {
    if (CardEditUI::HasInstance()) {
        if (eng::GameObject* d = CardEditUI::GetInstance()->CardDetail.get()) UIManager::PopSpecifiedUI(d);
        CardEditUI::GetInstance()->CardDetail = nullptr;
    }
    SetSelected(cardSelect.get(), false);
    cardSelect = nullptr;
}

// Unlike CloseDetailBtn, this clears only the mark: cardSelect still points at the chosen card
// after the switch view is opened.
void CardEditManager::SwitchCardBtn() {
    if (CardEditUI::HasInstance()) {
        if (eng::GameObject* d = CardEditUI::GetInstance()->CardDetail.get()) UIManager::PopSpecifiedUI(d);
        CardEditUI::GetInstance()->CardDetail = nullptr;
    }
    CardEditUI::InitCardSwitch();
    SetSelected(cardSelect.get(), false);
}

void CardEditManager::CloseEditorBtn() {
    UIManager::Clear();
    PubMainUI::InitPrepareCard();
}

void EditCardSelect::Awake() {
    cardEditManager = CardEditUI::Manager();
    if (auto* b = gameObject()->GetComponent<eng::Button>()) {
        eng::Ref<EditCardSelect> self = this;
        b->onClick.Add([self] {
            if (EditCardSelect* s = self.get()) s->OnTap();
        });
    }
}

void EditCardSelect::OnTap() {
    CardEditManager* m = CardEditUI::Manager();
    if (!m || !hasCard) return;
    eng::GameObject* me = gameObject();
    // The tag "enemyCard" marks deck cells here. During a switch only they react; a tap on a
    // collection cell is dropped.
    const bool deckCell = me->CompareTag("enemyCard");
    if (m->isSelectCard) {
        if (deckCell) CardEditUI::SwapCard(me);
        return;
    }
    if (Selected(me)) return;
    // Choosing another cell first unmarks the old one and closes its detail panel, so that two
    // details do not stack up.
    if (eng::GameObject* prev = m->cardSelect.get(); prev && prev != me) {
        SetSelected(prev, false);
        CardEditUI& ui = *CardEditUI::GetInstance();
        if (eng::GameObject* d = ui.CardDetail.get()) UIManager::PopSpecifiedUI(d);
        ui.CardDetail = nullptr;
    }
    m->cardSelect = me;
    SetSelected(me, true);
    if (deckCell) CardEditUI::InitCardDetail();
    else CardEditUI::InitOwnCardDetail();
}
