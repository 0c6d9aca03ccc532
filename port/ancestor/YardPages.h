#pragma once
// The paging both ancestor yards share: the panel and its parts, the page of eight entries below
// "PageFile", the page buttons and the back button. `Derived` is the yard's own panel (a singleton
// with PanelPath, PageView and onCellSelected); `Item` is what one entry of its page holds.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "port/ancestor/YardList.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "shell/util/PagedList.h"

namespace yard {

template <class Derived, class Item>
class YardPages {
public:
    eng::Ref<eng::GameObject> panel;
    DecendantsBag bag;
    eng::Ref<eng::GameObject> BackBtn;
    int currentPage = 0;
    PagedList<Item> pageList{{}, 0, kPage};
    eng::Ref<eng::GameObject> selectBox, content;

    void NextPage() {
        ++currentPage;
        self().PageView();
    }

    void PrePage() {
        if (currentPage > 0) --currentPage;
        self().PageView();
    }

    void Cancel() {
        if (eng::GameObject* b = BackBtn.get()) UIManager::PopSpecifiedUI(b);
        if (eng::GameObject* p = panel.get()) UIManager::PopSpecifiedUI(p);
    }

    void SetDefaultSelected() {
        if (pageList.empty()) return;
        self().onCellSelected(BaseShipUI::Below(panel.get(), "PageFile", "item0"), 0);
    }

protected:
    // The first page, its selection box and requirement rows found, the rows hidden.
    void FindParts() {
        currentPage = 0;
        selectBox = DialogParts::Find(bag, Derived::PanelPath, "selectBox");
        content = DialogParts::Find(bag, Derived::PanelPath, "content");
        HideRequirement(panel.get());
    }

    // The back button, the eight entries and the two page buttons, each calling the open yard.
    void BindPaging() {
        if (eng::GameObject* back = BackBtn.get())
            if (eng::GameObject* b = back->FindDeep("backBtn"))
                if (auto* button = b->GetComponent<eng::Button>())
                    button->onClick.Add([] { Derived::GetInstance()->Cancel(); });
        for (int i = 0; i < kPage; ++i)
            if (eng::GameObject* item = BaseShipUI::Below(panel.get(), "PageFile", "item" + std::to_string(i)))
                if (auto* button = item->GetComponent<eng::Button>())
                    button->onClick.Add([item, i] { Derived::GetInstance()->onCellSelected(item, i); });
        DialogParts::OnClick(bag, Derived::PanelPath, "topBtn", [] { Derived::GetInstance()->PrePage(); });
        DialogParts::OnClick(bag, Derived::PanelPath, "nextBtn", [] { Derived::GetInstance()->NextPage(); });
    }

    // `page` shown: the page buttons, each entry shown or hidden and `fill(item, i)` drawing a shown
    // one, then the first entry selected (no selection box on an empty page).
    template <class Fill>
    void ShowPage(PagedList<Item> page, Fill fill) {
        pageList = std::move(page);
        DialogParts::SetActive(bag, Derived::PanelPath, "nextBtn", pageList.HasNextPage());
        DialogParts::SetActive(bag, Derived::PanelPath, "topBtn", pageList.HasPreviousPage());
        for (int i = 0; i < kPage; ++i) {
            eng::GameObject* item = BaseShipUI::Below(panel.get(), "PageFile", "item" + std::to_string(i));
            if (!item) continue;
            const bool shown = i < static_cast<int>(pageList.size());
            item->SetActive(shown);
            if (shown) fill(item, i);
        }
        SetDefaultSelected();
        if (eng::GameObject* box = selectBox.get()) box->SetActive(!pageList.empty());
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace yard
