#pragma once
// A paged list of run cards, six a page, with a selected card: what the removal list and the
// level-up list share. Slots beyond the page are hidden; the arrows show only when that page
// exists; a new page selects its first card; "ExplainText3" reads page / pages.
#include <memory>
#include <string>
#include <vector>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

template <class Mode, class Self>
class CardListPanel : public SingletonBase<Self> {
public:
    eng::Ref<eng::GameObject> listPanel;
    DecendantsBag listBag;
    std::vector<std::shared_ptr<RogueLikeCard>> allCard;
    PagedList<std::shared_ptr<RogueLikeCard>> pageList{{}, 0, 6};
    int currentPage = 0;
    int pageNum = 6;
    std::shared_ptr<RogueLikeCard> data;
    int currentCardNum = 0;

    void PageView();
    void NextPage();
    void TopPage();
    void SetDefaultSelected();
    void onCellSelected(eng::GameObject* item, int num);
    void RefreshUI(int num);

protected:
    // Pushes the list view and wires the six slots and the arrows; false when it is missing.
    bool OpenList(const std::string& path);
    // Detaches the slots and the arrows.
    void DetachList();
    std::string listPath_;
};
