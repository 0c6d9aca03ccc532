/*
 * Shows a list of run cards page by page and keeps one card selected. OpenList pushes the view,
 * draws a page through PageView and then wires slots and arrows. PageView cuts the page out of
 * allCard and selects its first card, which passes through onCellSelected to RefreshUI. allCard
 * and currentPage are read during OpenList, so they have to be set before it.
 */
#include "cardrun/events/CardListPanel.h"

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/EventParts.h"
#include "cardrun/events/LevelUpCardUI.h"
#include "cardrun/events/RemoveCardUI.h"
#include "cardrun/events/SeaCardLevelUpCardUI.h"
#include "cardrun/events/SeaCardRemoveCardUI.h"
#include "cardrun/frame/RunMode.h"
#include "cards/view/CardView.h"

template <class Mode, class Self> bool CardListPanel<Mode, Self>::OpenList(const std::string& path) {
    listPath_ = path;
    // The frame receives a callback that destroys this singleton, so the click handlers below look
    // the instance up when they run instead of capturing this.
    listPanel = Mode::GetFrame()->PushEventPanel(path, [] { Self::DestroyInstance(); });
    if (!listPanel) return false;
    listBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(listPanel.get(), nullptr, false);
    PageView();
    for (int i = 1; i <= pageNum; ++i)
        eventparts::OnClick(listBag, listPath_, "playercard_" + std::to_string(i), [i] {
            auto p = Self::GetInstance();
            p->onCellSelected(UIHelper::Get(p->listBag, "playercard_" + std::to_string(i)), i);
        });
    eventparts::OnClick(listBag, listPath_, "rightBtn", [] { Self::GetInstance()->NextPage(); });
    eventparts::OnClick(listBag, listPath_, "leftBtn", [] { Self::GetInstance()->TopPage(); });
    return true;
}

template <class Mode, class Self> void CardListPanel<Mode, Self>::DetachList() {
    for (int i = 1; i <= pageNum; ++i) eventparts::Detach(listBag, "playercard_" + std::to_string(i));
    eventparts::Detach(listBag, "rightBtn");
    eventparts::Detach(listBag, "leftBtn");
}

template <class Mode, class Self> void CardListPanel<Mode, Self>::PageView() {
    pageList = PagedList<std::shared_ptr<RogueLikeCard>>(allCard, currentPage, pageNum);
    const int pages = pageList.TotalPages;
    // currentPage counts from 0. With three pages the right arrow shows on pages 0 and 1, the left
    // one on 1 and 2.
    eventparts::SetActive(listBag, listPath_, "rightBtn", currentPage + 1 < pages);
    eventparts::SetActive(listBag, listPath_, "leftBtn", currentPage > 0);
    for (int i = 1; i <= pageNum; ++i) {
        const std::string slot = "playercard_" + std::to_string(i);
        // Slots count from 1 and pageList from 0: a page of four cards fills slots 1 to 4 from
        // entries 0 to 3 and hides slots 5 and 6.
        if (i > static_cast<int>(pageList.size())) {
            eventparts::SetActive(listBag, listPath_, slot, false);
            continue;
        }
        eventparts::ShowCard(listBag, listPath_, slot, pageList[static_cast<size_t>(i - 1)]);
        eventparts::SetActive(listBag, listPath_, slot, true);
    }
    SetDefaultSelected();
    // The label counts from 1, and a list without pages reads "1/1" rather than "1/0".
    eventparts::SetText(listBag, listPath_, "ExplainText3", std::to_string(currentPage + 1) + "/" + std::to_string(pages > 0 ? pages : 1));
}

template <class Mode, class Self> void CardListPanel<Mode, Self>::NextPage() {
    if (currentPage + 1 >= pageList.TotalPages) return;
    ++currentPage;
    PageView();
}

template <class Mode, class Self> void CardListPanel<Mode, Self>::TopPage() {
    if (currentPage <= 0) return;
    --currentPage;
    PageView();
}

// On an empty page slot 1 is out of range, so this clears the selection instead.
template <class Mode, class Self> void CardListPanel<Mode, Self>::SetDefaultSelected() {
    onCellSelected(UIHelper::Get(listBag, "playercard_1"), 1);
}

// Only the number decides; the object passed in is ignored.
template <class Mode, class Self> void CardListPanel<Mode, Self>::onCellSelected(eng::GameObject*, int num) {
    if (num < 1 || num > static_cast<int>(pageList.size())) {
        // Clearing both fields keeps a card of an earlier page from staying selected when the new
        // page has none.
        data = nullptr;
        currentCardNum = 0;
        eventparts::ShowSkill(listBag, listPath_, "ExplainText1", "ExplainText2", nullptr);
        return;
    }
    data = pageList[static_cast<size_t>(num - 1)];
    currentCardNum = num;
    RefreshUI(num);
}

template <class Mode, class Self> void CardListPanel<Mode, Self>::RefreshUI(int num) {
    for (int i = 1; i <= pageNum && i <= static_cast<int>(pageList.size()); ++i)
        if (eng::GameObject* g = UIHelper::Get(listBag, "playercard_" + std::to_string(i)))
            if (auto* v = g->GetComponent<CardView>()) {
                if (i == num) v->SelecteState();
                else v->HideSelectedState();
            }
    eventparts::ShowSkill(listBag, listPath_, "ExplainText1", "ExplainText2", data);
}

// The template bodies live in this .cpp, so each pair of mode and panel needs its line here; a new
// panel without one would fail to link.
template class CardListPanel<StreetRun, RemoveCardUI>;
template class CardListPanel<TrialRun, SeaCardRemoveCardUI>;
template class CardListPanel<StreetRun, LevelUpCardUI>;
template class CardListPanel<TrialRun, SeaCardLevelUpCardUI>;
