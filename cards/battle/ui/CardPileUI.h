#pragma once
// The pile viewer: the live draw and discard piles, ten cards a page each, and a read-only detail of
// any card.
#include <memory>
#include <string>
#include <vector>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class CardPileUI : public SingletonBase<CardPileUI> {
public:
    inline static const std::string kResource = "cardbag_1";
    inline static const std::string kDetail = "Battle/cardbattleinfo";
    using CardRef = std::shared_ptr<RogueLikeCard>;

    eng::Ref<eng::GameObject> cardBagPanl;
    DecendantsBag cardBagPanlBag;
    // The battle's own piles, read whenever a page is shown (null while no battle).
    std::vector<CardRef>* allRLCardListCard = nullptr;
    PagedList<CardRef> pageList{{}, 0, 10};
    std::vector<CardRef>* allRLRemoveCardListCard = nullptr;
    PagedList<CardRef> removePageList{{}, 0, 10};
    CardRef data;
    int currentPage = 0;
    int pageNum = 10;
    int removeCurrentPage = 0;

    void InitCardBagUI();
    void NextPage();
    void TopPage();
    void removeNextPage();
    void removeTopPage();
    void onCellSelected(eng::GameObject* item, int num);
    void onRemoveCellSelected(eng::GameObject* item, int num);
    void Init(const CardRef& rLcard);

private:
    void ShowDrawPage();
    void ShowRemovePage();
    void ShowPage(const std::vector<CardRef>* pile, int page, PagedList<CardRef>& out, const std::string& cell, const std::string& right,
                  const std::string& left);
};
