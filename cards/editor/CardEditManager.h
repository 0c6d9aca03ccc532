#pragma once
// The deck editor's state while it is open: the collection view's cards and page, the deck's cost
// and its limit, and the card waiting to be switched in.
#include <cstdint>
#include <vector>

#include "data/rows/cards/Card.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

class CardEditManager : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(CardEditManager)
public:
    static constexpr int kPageSize = 10;
    static constexpr int kLastPage = 4;

    eng::Ref<eng::GameObject> cardSelect;
    bool isSelectCard = false;
    std::vector<Card> showCard;
    std::vector<Card> showCardBag;
    int page = 0;
    int32_t editValue = 0;
    int32_t editValueMax = 0;

    void Init();
    // Up to ten cards of the page; a short table leaves the rest of the cells empty.
    void UpdatePage();
    void InitEditValue();
    void PageUP();
    void PageDown();
    void OrderByRare();
    // Collection cards before unowned ones.
    static bool SortCardByHad(const Card& a, const Card& b);
    // Then the rarer first.
    static bool SortCardByRare(const Card& a, const Card& b);
    static int CardRank(const Card& card);
    // The deck's newCard and the collection's replacedCard change places, in the save and in the view.
    bool SwapCard(const Card& newCard, const Card& replacedCard);
    static void ReplaceCardFromList(std::vector<Card>& cards, const Card& oldCard, const Card& newCard);
    void CloseDetailBtn();
    void SwitchCardBtn();
    void CloseEditorBtn();
};

// A cell of the editor: the card it shows, and its tap.
class EditCardSelect : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EditCardSelect)
public:
    Card card;
    bool hasCard = false;
    CardEditManager* cardEditManager = nullptr;

    void Awake() override;
    void OnTap();
};
