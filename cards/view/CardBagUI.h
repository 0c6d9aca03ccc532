#pragma once
// The card list viewer: a list of run cards, 20 a page, with the detail of a tapped card. The run
// NPC's chat panel and the trial map open it on the run's deck.
#include <memory>
#include <vector>

#include "cards/RogueLikeCard.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class CardBagUI : public SingletonBase<CardBagUI> {
public:
    using Cards = std::vector<std::shared_ptr<RogueLikeCard>>;

    eng::Ref<eng::GameObject> cardBagPanl;
    DecendantsBag cardBagPanlBag;
    // The caller's own list, read again at every page change.
    const Cards* allCard = nullptr;
    PagedList<std::shared_ptr<RogueLikeCard>> pageList{{}, 0, 20};
    std::shared_ptr<RogueLikeCard> data;
    int currentPage = 0;
    int pageNum = 20;

    // Opens the viewer on `cards`, which must outlive the panel (the run's deck does).
    void InitCardBagUI(const Cards& cards);
    void publicUI();
    void PageView();
    void NextPage();
    void TopPage();
    // The detail of card `num` (1 to 20) of the page.
    void onCellSelected(eng::GameObject* cell, int num);
    void Init(const std::shared_ptr<RogueLikeCard>& card);
    void SetDefaultSelected();
    void DestroyPanel();

    // The detail popup last opened.
    eng::Ref<eng::GameObject> detailPanel;
};
