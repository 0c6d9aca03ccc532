/*
 * Shows a borrowed list of cards a page at a time and opens a second panel with the detail of a
 * tapped card. InitCardBagUI resets the page, pushes the list panel and hands over to publicUI,
 * which paints once and wires the buttons. Each page turn moves currentPage and runs PageView,
 * which rebuilds pageList. A tap looks its card up in that same pageList, so the paint has to come
 * before any selection.
 */
#include "cards/view/CardBagUI.h"

#include <string>

#include "cardrun/MysticalPersonUI.h"
#include "cards/battle/ui/NewCardUIHelper.h"
#include "cards/view/CardFaceParts.h"
#include "cards/view/CardView.h"
#include "engine/ui/Selectable.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kList = "RLCard/cardbag";
const char* const kDetail = "RLCard/Battle/cardbattleinfo";

// Clearing first leaves one handler however often an object is wired. A null object, which Part
// has already logged, is passed over.
void OnClick(eng::GameObject* o, std::function<void()> f) {
    if (!o) return;
    if (auto* b = o->GetComponent<eng::Button>()) {
        b->onClick.Clear();
        b->onClick.Add(std::move(f));
    }
}
}  // namespace

void CardBagUI::InitCardBagUI(const Cards& cards) {
    allCard = &cards;
    currentPage = 0;
    eng::GameObject* panel = UIManager::PushUI(kList, [] { DestroyInstance(); });
    if (!panel) {
        tLog::LogError("CardBagUI: no panel \"" + std::string(kList) + "\"", "");
        return;
    }
    cardBagPanl = panel;
    cardBagPanlBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    OnClick(cardface::Part(cardBagPanlBag, "Button_1", panel), [] {
        if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
    });
    publicUI();
}

void CardBagUI::publicUI() {
    PageView();
    // The buttons hold this viewer: a detail's closing resets the singleton, not the open list.
    std::shared_ptr<CardBagUI> self = shared_from_this();
    // The cells are wired once for all pages: n is looked up in pageList at the time of the tap,
    // so it means whatever card the cell shows then.
    for (int n = 1; n <= pageNum; ++n) {
        eng::GameObject* cell = cardface::Part(cardBagPanlBag, "playercard_" + std::to_string(n), cardBagPanl.get());
        OnClick(cell, [self, cell, n] { self->onCellSelected(cell, n); });
    }
    OnClick(cardface::Part(cardBagPanlBag, "rightBtn", cardBagPanl.get()), [self] { self->NextPage(); });
    OnClick(cardface::Part(cardBagPanlBag, "leftBtn", cardBagPanl.get()), [self] { self->TopPage(); });
}

void CardBagUI::PageView() {
    static const Cards kNone;
    // With no list set an empty one is paged, so the cells all end hidden.
    pageList = PagedList<std::shared_ptr<RogueLikeCard>>(allCard ? *allCard : kNone, currentPage, pageNum);
    eng::GameObject* panel = cardBagPanl.get();
    if (eng::GameObject* right = cardface::Part(cardBagPanlBag, "rightBtn", panel)) right->SetActive(pageList.HasNextPage());
    if (eng::GameObject* left = cardface::Part(cardBagPanlBag, "leftBtn", panel)) left->SetActive(pageList.HasPreviousPage());
    for (int n = 1; n <= pageNum; ++n) {
        eng::GameObject* cell = cardface::Part(cardBagPanlBag, "playercard_" + std::to_string(n), panel);
        if (!cell) continue;
        // Cells count from 1 and the list from 0: with 5 cards on the page, cells 1 to 5 take
        // entries 0 to 4 and cells 6 to 20 are hidden.
        if (static_cast<int>(pageList.size()) >= n) {
            // A cell keeps its CardView across page turns; one is added only when the cell has
            // none.
            CardView* view = cell->GetComponent<CardView>();
            if (!view) view = cell->AddComponent<CardView>();
            view->RefreshCardView(pageList[static_cast<size_t>(n - 1)]);
            cell->SetActive(true);
        } else {
            cell->SetActive(false);
        }
    }
    // currentPage is 0-based: a value of 1 with 3 pages reads "2/3", and a single page leaves the
    // text blank.
    cardface::SetText(cardface::Part(cardBagPanlBag, "ExplainText3", panel),
                      pageList.TotalPages > 1 ? std::to_string(currentPage + 1) + "/" + std::to_string(pageList.TotalPages) : "");
}

// PageView keeps this in range by showing rightBtn only while a next page exists; a call from
// elsewhere has to make sure of that itself.
void CardBagUI::NextPage() {
    ++currentPage;
    PageView();
}

void CardBagUI::TopPage() {
    --currentPage;
    PageView();
}

void CardBagUI::onCellSelected(eng::GameObject*, int num) {
    if (num < 1 || num > static_cast<int>(pageList.size())) return;
    data = pageList[static_cast<size_t>(num - 1)];
    Init(data);
}

void CardBagUI::Init(const std::shared_ptr<RogueLikeCard>& card) {
    if (!card) return;
    eng::GameObject* panel = UIManager::PushUI(kDetail, [] { DestroyInstance(); });
    if (!panel) {
        tLog::LogError("CardBagUI: no panel \"" + std::string(kDetail) + "\"", "");
        return;
    }
    detailPanel = panel;
    // The bag is needed only while this call paints. `part` refers to it by reference, so a click
    // handler must not capture `part`.
    const DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    auto part = [&](const std::string& name) { return cardface::Part(bag, name, panel); };
    NewCardUIHelper::ReplaceCardDisplay(part("card_1"), *card, MysticalPersonUI::GetInstance()->GetCardIconManager(), nullptr);
    const RogueLikeCardConf& conf = card->GetConf();
    cardface::SetText(part("Textinformation2"), conf.info);
    cardface::SetText(part("Textinformation3"), conf.skill ? conf.skill->skill : std::string());
    cardface::SetText(part("Textinformation4"), conf.skill ? conf.skill->skillinfo : std::string());
    if (eng::GameObject* close = part("Button3")) {
        close->SetActive(true);
        // The handler names its own panel, so it does not depend on what is on top when the button
        // is pressed.
        eng::Ref<eng::GameObject> self = panel;
        OnClick(close, [self] { UIManager::PopSpecifiedUI(self.get()); });
    }
    if (eng::GameObject* play = part("Button1")) {
        if (auto* b = play->GetComponent<eng::Button>()) b->interactable = false;
        play->SetActive(false);
    }
    if (eng::GameObject* close = part("Button2")) close->SetActive(false);
}

// The cell argument goes unread, so null will do; an empty page opens nothing.
void CardBagUI::SetDefaultSelected() { onCellSelected(nullptr, 1); }

// PopUI takes whatever is on top, so the panel to be closed has to be there before this is called.
void CardBagUI::DestroyPanel() {
    if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
    MysticalPersonUI::GetInstance()->DestroyPanel();
}
