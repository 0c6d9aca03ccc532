/*
 * Drives the deck editor and the panels opened from it: card detail, card switch and cost table.
 * Open pushes the editor, attaches its CardEditManager and fills ten deck cells and ten collection
 * cells, each carrying its card in an EditCardSelect. Button handlers change the manager's state
 * and then repaint from it and from the user data. A swap starts in InitCardSwitch, is made by
 * SwapCard and always finishes through CancelCardSwitch when it succeeds in finding both cells.
 * Leaving the editor is refused while the deck cost is above its limit.
 */
#include "cards/CardEditUI.h"

#include <set>

#include "cards/duel/CardSceneUI.h"
#include "cards/editor/CardEditManager.h"
#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/PubMainUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"

namespace {
// A null panel gives null quietly, since its loading has already failed; only a child missing from
// an existing panel is logged.
eng::GameObject* Part(eng::GameObject* panel, const std::string& name) {
    eng::GameObject* c = panel ? panel->FindDeep(name) : nullptr;
    if (panel && !c) tLog::LogError("CardEditUI: panel \"" + UIManager::PanelName(panel) + "\" has no \"" + name + "\"", "");
    return c;
}
void SetText(eng::GameObject* panel, const std::string& name, const std::string& v) {
    if (eng::GameObject* c = Part(panel, name))
        if (auto* t = c->GetComponent<eng::Text>()) t->SetText(v);
}
// Adds a handler and removes none, so it is meant for a panel that was just pushed; calling it
// twice on one button would run both handlers.
void OnClick(eng::GameObject* panel, const std::string& name, std::function<void()> f) {
    if (eng::GameObject* c = Part(panel, name))
        if (auto* b = c->GetComponent<eng::Button>()) b->onClick.Add(std::move(f));
}
// Takes the field by reference and clears it, so closing a panel twice, or one that was never
// opened, does no harm.
void Close(eng::Ref<eng::GameObject>& field) {
    if (eng::GameObject* p = field.get()) UIManager::PopSpecifiedUI(p);
    field = nullptr;
}
// Missing user data counts as a short deck too. The chat line is shown from here, so callers only
// have to return.
bool DeckShort() {
    if (Grid::userData && Grid::userData->cardPlayBag.size() >= 10) return false;
    NpcChatControl::ShowNpcChat("cmsg_nocard_1");
    return true;
}
// The search resumes behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty.
std::string Replace(std::string s, const std::string& key, const std::string& value) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size())) s.replace(at, key.size(), value);
    return s;
}
}  // namespace

// Asks HasInstance first so that a mere lookup does not create the singleton. The result is null
// whenever the editor panel is gone, and callers test for that.
CardEditManager* CardEditUI::Manager() {
    if (!HasInstance()) return nullptr;
    eng::GameObject* e = GetInstance()->CardEditor.get();
    return e ? e->GetComponent<CardEditManager>() : nullptr;
}

void CardEditUI::EditCardBtn() {
    if (DeckShort()) return;
    UIManager::Clear();
    InitCardEditor();
}

void CardEditUI::InitCardEditor() { Open(true); }

// Unlike EditCardBtn this does not clear the other panels, because BackMarketBtn returns to what
// lies underneath.
void CardEditUI::InitMarkCardEditor() {
    if (DeckShort()) return;
    Open(false);
}

void CardEditUI::Open(bool pub) {
    CardEditUI& ui = *GetInstance();
    // The repair runs once per instance, and only on the pub way in; the market way opens the deck
    // as it is.
    if (pub && !ui.bugFixed) {
        FixCardsBug();
        ui.bugFixed = true;
    }
    eng::GameObject* p = UIManager::PushUI(Folder + "CardEditor");
    // Must be set before the manager is used, because Manager finds it through this field.
    ui.CardEditor = p;
    if (!p) return;
    UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    ui.cardEditManager = p->AddComponent<CardEditManager>();
    ui.cardEditManager->Init();
    OnClick(p, "close_button", pub ? Global::CallBack([] { CloseEditorBtn(); }) : Global::CallBack([] { BackMarketBtn(); }));
    OnClick(p, "scrollButton_left", [] { PageUp(); });
    OnClick(p, "scrollButton_right", [] { PageDown(); });
    OnClick(p, "sort_button", [] { RefreshOrder(); });
    OnClick(p, "number1_button", [] { InitEditIntroduce(); });
    RefleshCost();
    const size_t all = Global::GetAllCards().size();
    // The deck counts as a flat 10 on top of the collection: 25 collected cards show as 35 before
    // the slash.
    SetText(p, "number2_text2",
            std::to_string((Grid::userData ? Grid::userData->cardBag.size() : 0) + 10) + "/" + std::to_string(all));
    // RefreshCardEditor uses the EditCardSelect of each cell without a null check, so cells that
    // lack one must get it before that call.
    for (int n = 1; n <= 10; ++n)
        for (const char* cell : {"editCard_", "ownCard_"})
            if (eng::GameObject* c = Part(p, cell + std::to_string(n)))
                if (!c->GetComponent<EditCardSelect>()) c->AddComponent<EditCardSelect>();
    RefreshCardEditor();
}

// Repairs the saved lists in place, and the order of the steps matters because the ids gathered
// from the deck decide what the collection may keep.
void CardEditUI::FixCardsBug() {
    UserData* user = Grid::userData.get();
    if (!user) return;
    auto& deck = user->cardPlayBag;
    auto& bag = user->cardBag;
    // 1. Only the last copy of an id stays in the deck.
    std::set<std::string> seen;
    // Walking from the back keeps the last copy and lets an erase shift only entries already
    // visited: a, b, a becomes b, a.
    for (size_t i = deck.size(); i-- > 0;) {
        if (!seen.insert(deck[i].id).second) deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // 2. At most ten; what is trimmed is kept for the collection.
    std::vector<Card> trimmed;
    while (deck.size() > 10) {
        // Inserting at the front keeps the deck's order: of twelve cards the twelfth is taken
        // first, then the eleventh is put before it.
        trimmed.insert(trimmed.begin(), std::move(deck.back()));
        deck.pop_back();
    }
    // 3. The collection holds nothing of the deck (as it was after step 1) and each id once.
    std::set<std::string> inBag;
    for (size_t i = bag.size(); i-- > 0;) {
        // The ids of trimmed cards are still in seen, so a copy in the collection is dropped here
        // and the trimmed card added below stays the only one.
        if (seen.count(bag[i].id) || !inBag.insert(bag[i].id).second) bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (Card& c : trimmed) bag.push_back(std::move(c));
    // A repeated id can leave the deck short; the deck always holds ten while cards are owned.
    while (deck.size() < 10 && !bag.empty()) {
        // Taken from the front of the collection. After a trim the deck already has ten, so
        // trimmed cards do not come straight back.
        deck.push_back(std::move(bag.front()));
        bag.erase(bag.begin());
    }
}

// A null card means the one stored in the cell's EditCardSelect, and a null atlasHolder means the
// open editor panel. With no card from either source the cell is left as it is.
void CardEditUI::InitCardData(eng::GameObject* o, const Card* card, eng::GameObject* atlasHolder) {
    if (!o) return;
    const EditCardSelect* s = o->GetComponent<EditCardSelect>();
    if (!card && s) card = &s->card;
    if (!card) return;
    if (!atlasHolder && HasInstance()) atlasHolder = GetInstance()->CardEditor.get();
    CardSceneUI::PaintFace(o, *card, atlasHolder);
    if (eng::GameObject* c = o->FindDeep("edit_text"))
        if (auto* t = c->GetComponent<eng::Text>()) t->SetText(std::to_string(card->cost));
}

void CardEditUI::RefreshCardEditor() {
    CardEditManager* m = Manager();
    eng::GameObject* p = HasInstance() ? GetInstance()->CardEditor.get() : nullptr;
    if (!m || !p || !Grid::userData) return;
    const auto& deck = Grid::userData->cardPlayBag;
    for (size_t n = 1; n <= 10; ++n) {
        if (eng::GameObject* c = Part(p, "editCard_" + std::to_string(n))) {
            auto* s = c->GetComponent<EditCardSelect>();
            // With a deck of eight, cells 9 and 10 get hasCard false and are hidden; their old
            // card stays in the component but is not repainted.
            s->hasCard = n <= deck.size();
            c->SetActive(s->hasCard);
            if (s->hasCard) s->card = deck[n - 1];
        }
        if (eng::GameObject* c = Part(p, "ownCard_" + std::to_string(n))) {
            auto* s = c->GetComponent<EditCardSelect>();
            s->hasCard = n <= m->showCard.size();
            c->SetActive(s->hasCard);
            if (!s->hasCard) continue;
            s->card = m->showCard[n - 1];
            const bool owned = Grid::userData->HasCardInBag(s->card.id);
            // The collection page also lists cards the player does not own; the tag and the "hide"
            // child tell these apart from owned ones.
            c->tag = owned ? "playerCard" : "playerCardHide";
            if (eng::GameObject* hide = c->FindDeep("hide")) hide->SetActive(!owned);
        }
    }
    RefreshCardEditorSwap();
}

// Repaints each filled cell from the card it holds, without reading the deck or the page again.
// That is enough after a swap, where only two cells changed.
void CardEditUI::RefreshCardEditorSwap() {
    eng::GameObject* p = HasInstance() ? GetInstance()->CardEditor.get() : nullptr;
    if (!p) return;
    for (int n = 1; n <= 10; ++n)
        for (const char* cell : {"editCard_", "ownCard_"})
            if (eng::GameObject* c = p->FindDeep(cell + std::to_string(n)))
                if (auto* s = c->GetComponent<EditCardSelect>(); s && s->hasCard) InitCardData(c, nullptr, nullptr);
}

void CardEditUI::RefleshCost() {
    CardEditManager* m = Manager();
    if (!m) return;
    // The manager's value has to be recomputed before it is read, since RefuseOverLimit also
    // relies on the result.
    m->InitEditValue();
    SetText(GetInstance()->CardEditor.get(), "number1_text2", std::to_string(m->editValue) + "/" + std::to_string(m->editValueMax));
}

void CardEditUI::InitCardDetail() {
    CardEditUI& ui = *GetInstance();
    ui.CardDetail = UIManager::PushUI(Folder + "CardDetail");
    if (eng::GameObject* d = ui.CardDetail.get()) {
        UIHelper::BuildDecendantsBagAndReplaceTextByTid(d, nullptr, true);
        OnClick(d, "close_button", [] {
            // The manager is looked up at the click instead of being captured, so the handler
            // holds no pointer to an editor that has closed.
            if (CardEditManager* m = Manager()) m->CloseDetailBtn();
        });
    }
    CardEditManager* m = Manager();
    RefreshCardDetail(nullptr, m && m->cardSelect ? m->cardSelect->GetComponent<EditCardSelect>() : nullptr);
}

void CardEditUI::InitOwnCardDetail() {
    CardEditUI& ui = *GetInstance();
    CardEditManager* m = Manager();
    const EditCardSelect* s = m && m->cardSelect ? m->cardSelect->GetComponent<EditCardSelect>() : nullptr;
    // Ownership picks the panel, and only the panel for an owned card gets a switch button, so a
    // card the player lacks cannot be swapped in from here.
    const bool owned = s && Grid::userData && Grid::userData->HasCardInBag(s->card.id);
    ui.CardDetail = UIManager::PushUI(Folder + (owned ? "OwnCardDetail" : "OwnCardDetailHide"));
    if (eng::GameObject* d = ui.CardDetail.get()) {
        UIHelper::BuildDecendantsBagAndReplaceTextByTid(d, nullptr, true);
        OnClick(d, "close_button", [] {
            if (CardEditManager* mm = Manager()) mm->CloseDetailBtn();
        });
        if (owned)
            OnClick(d, "switch_button", [] {
                if (CardEditManager* mm = Manager()) mm->SwitchCardBtn();
            });
    }
    RefreshCardDetail(nullptr, s);
}

// Without a cardObject the face is the panel's own "cardinfo" child. A null s, as when nothing is
// selected, leaves the panel's texts untouched.
void CardEditUI::RefreshCardDetail(eng::GameObject* cardObject, const EditCardSelect* s) {
    eng::GameObject* d = HasInstance() ? GetInstance()->CardDetail.get() : nullptr;
    if (!d || !s) return;
    eng::GameObject* face = cardObject ? cardObject : Part(d, "cardinfo");
    InitCardData(face, &s->card, nullptr);
    if (eng::GameObject* desc = face ? face->FindDeep("description") : nullptr)
        if (auto* t = desc->GetComponent<eng::Text>()) t->SetText(s->card.info);
    SetText(d, "Text_1", s->card.info);
    SetText(d, "Text_2", s->card.skill);
    SetText(d, "Text_3", s->card.skillinfo);
}

void CardEditUI::InitCardSwitch() {
    CardEditUI& ui = *GetInstance();
    ui.CardSwitch = UIManager::PushUI(Folder + "CardSwitch");
    eng::GameObject* o = ui.CardSwitch.get();
    if (!o) return;
    UIHelper::BuildDecendantsBagAndReplaceTextByTid(o, nullptr, true);
    OnClick(o, "cancel_button", [] { CancelCardSwitch(); });
    // The editor cannot be closed by this button while a swap is pending; CancelCardSwitch shows
    // it again and resets isSelectCard.
    if (eng::GameObject* close = Part(ui.CardEditor.get(), "close_button")) close->SetActive(false);
    CardEditManager* m = Manager();
    const EditCardSelect* s = m && m->cardSelect ? m->cardSelect->GetComponent<EditCardSelect>() : nullptr;
    if (s) InitCardData(Part(o, "swichCard"), &s->card, ui.CardEditor.get());
    if (m) m->isSelectCard = true;
}

void CardEditUI::CancelCardSwitch() {
    CardEditUI& ui = *GetInstance();
    Close(ui.CardSwitch);
    if (eng::GameObject* close = Part(ui.CardEditor.get(), "close_button")) close->SetActive(true);
    if (CardEditManager* m = Manager()) {
        m->cardSelect = nullptr;
        m->isSelectCard = false;
    }
}

void CardEditUI::SwapCard(eng::GameObject* deckCell) {
    CardEditManager* m = Manager();
    auto* d = deckCell ? deckCell->GetComponent<EditCardSelect>() : nullptr;
    auto* r = m && m->cardSelect ? m->cardSelect->GetComponent<EditCardSelect>() : nullptr;
    if (!m || !d || !r) return;
    // Copies, not references: both cells are overwritten below, and d->card would otherwise be
    // lost before r gets it.
    const Card n = d->card, chosen = r->card;
    // The cells trade cards only if the manager accepts the swap; on refusal they keep theirs, and
    // the selection still ends below.
    if (m->SwapCard(n, chosen)) {
        d->card = chosen;
        r->card = n;
    }
    RefreshCardEditorSwap();
    // Clears cardSelect, so it has to come after the last use of the chosen cell. The cost follows
    // because the deck may have changed.
    CancelCardSwitch();
    RefleshCost();
}

void CardEditUI::PageUp() {
    if (CardEditManager* m = Manager()) m->PageUP();
    RefreshCardEditor();
}

void CardEditUI::PageDown() {
    if (CardEditManager* m = Manager()) m->PageDown();
    RefreshCardEditor();
}

void CardEditUI::RefreshOrder() {
    // The new order shows only after the refresh that follows, which copies the manager's page
    // into the cells.
    if (CardEditManager* m = Manager()) m->OrderByRare();
    RefreshCardEditor();
}

bool CardEditUI::RefuseOverLimit() {
    CardEditManager* m = Manager();
    // A deck exactly at the limit passes: 31 of 31 may leave, 32 of 31 gets the reminder and
    // stays. Without a manager nothing is refused.
    if (!m || m->editValue <= m->editValueMax) return false;
    ReminderUI::GetInstance()->InitReminderUI(
        Replace(LanguageUtil::get("chatId_122"), "{deckCost}", std::to_string(m->editValueMax)), "Tid_119", nullptr);
    return true;
}

void CardEditUI::CloseEditorBtn() {
    if (RefuseOverLimit()) return;
    UIManager::Clear();
    PubMainUI::InitPrepareCard();
}

void CardEditUI::BackMarketBtn() {
    if (RefuseOverLimit()) return;
    CardEditUI& ui = *GetInstance();
    // Its own panels only: the bargaining panel or the offer underneath shows again.
    Close(ui.EditIntroduce);
    Close(ui.CardSwitch);
    Close(ui.CardDetail);
    Close(ui.CardEditor);
    ui.cardEditManager = nullptr;
}

// Maps the cost limit to the row marked in the introduction. Values without a case of their own,
// such as 30 or 34, fall back to row 1.
int CardEditUI::TierOf(int32_t limit) {
    switch (limit) {
        case 31: return 2;
        case 32: return 3;
        case 33: return 4;
        case 35: return 5;
        default: return 1;
    }
}

void CardEditUI::InitEditIntroduce() {
    CardEditUI& ui = *GetInstance();
    ui.EditIntroduce = UIManager::PushUI(Folder + "EditIntroduce");
    eng::GameObject* p = ui.EditIntroduce.get();
    if (!p) return;
    UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    JsonDataManager::Table table = JsonDataManager::getData("deckcost");
    if (table && table->is_object())
        for (const auto& [k, cells] : table->items()) {
            const auto& row = cells;  // clang cannot capture a structured binding
            // A missing column or one that is not a string gives an empty text, so an incomplete
            // row blanks its field instead of throwing.
            const auto raw = [&row](const char* col) {
                auto it = row.find(col);
                return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            // The table key is part of the child's name: the row with key 2 fills text2_4 with its
            // cost and text2_3 with its info.
            SetText(p, "text" + k + "_4", raw("cost"));
            SetText(p, "text" + k + "_3", raw("info"));
        }
    // Without a manager the limit is taken as 30, which marks row 1.
    const int tier = TierOf(Manager() ? Manager()->editValueMax : 30);
    for (int n = 1; n <= 5; ++n)
        if (eng::GameObject* mark = Part(p, "text" + std::to_string(n) + "_2")) mark->SetActive(n == tier);
    for (const char* b : {"close_button", "confirm_button"})
        OnClick(p, b, [] {
            if (HasInstance()) Close(GetInstance()->EditIntroduce);
        });
}
