// The deck editor: the repair of a hostile deck, the cost limit, pages, sorting, a swap, leaving.
#include "cards/CardEditUI.h"
#include "cards/editor/CardEditManager.h"
#include "shell/dialogs/ReminderUI.h"
#include "tests/cards/DuelFixture.h"

namespace {
std::vector<std::string> Ids(const std::vector<Card>& cards) {
    std::vector<std::string> out;
    for (const Card& c : cards) out.push_back(c.id);
    return out;
}
// Dereferences the lookup without a check, so the id must exist in the card table.
Card Row(const std::string& id) { return *Card::ById(id); }
}  // namespace

TEST_F(DuelTest, TheRepairKeepsOneCopyFillsTheDeckToTenAndLosesNothingOwned) {
    NewGameInPort();
    struct Case {
        const char* what;
        std::vector<std::string> deck, bag;
        std::vector<std::string> wantDeck, wantBag;
    };
    // Traced through the first case: the earlier card_1 goes and the later one stays last, leaving
    // nine. The collection's card_1 is dropped as a copy of a deck card, then its next card,
    // card_11, fills the tenth place. In the second case the two card_13 shrink to one before
    // card_11 and card_12 follow.
    const Case cases[] = {
        {"a repeated id in a ten-card deck and the collection",
         {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6", "card_7", "card_8", "card_9", "card_1"},
         {"card_1", "card_11", "card_12"},
         {"card_2", "card_3", "card_4", "card_5", "card_6", "card_7", "card_8", "card_9", "card_1", "card_11"},
         {"card_12"}},
        {"twelve cards: the last two join the collection's end",
         {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6", "card_7", "card_8", "card_9", "card_10", "card_11", "card_12"},
         {"card_13", "card_13"},
         {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6", "card_7", "card_8", "card_9", "card_10"},
         {"card_13", "card_11", "card_12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists belong to the one shared user, so each case has to empty them first.
        User().cardPlayBag.clear();
        User().cardBag.clear();
        for (const auto& id : c.deck) User().cardPlayBag.push_back(Row(id));
        for (const auto& id : c.bag) User().cardBag.push_back(Row(id));
        CardEditUI::FixCardsBug();
        EXPECT_EQ(Ids(User().cardPlayBag), c.wantDeck);
        EXPECT_EQ(Ids(User().cardBag), c.wantBag);
    }
}

TEST_F(DuelTest, TheLimitGrowsWithTheCardsOwnedAndHasNoTierFor34) {
    NewGameInPort();
    struct Case {
        int owned;
        int limit;
        int tier;
    };
    for (const Case& c : {Case{12, 30, 1}, Case{13, 31, 2}, Case{26, 32, 3}, Case{41, 33, 4}, Case{56, 33, 4}, Case{57, 35, 5}}) {
        SCOPED_TRACE(c.owned);
        User().cardPlayBag.clear();
        // The deck is empty and the collection holds copies of a single card, so the limit follows
        // the number of cards and not the number of different ids.
        User().cardBag.assign(static_cast<size_t>(c.owned), Row("card_1"));
        EXPECT_EQ(User().GetMaxCardValue(), c.limit);
        EXPECT_EQ(CardEditUI::TierOf(c.limit), c.tier);
    }
    // The limits above jump from 33 to 35. A value without a tier of its own falls back to the
    // first one.
    EXPECT_EQ(CardEditUI::TierOf(34), 1);
}

TEST_F(DuelTest, TheEditorPagesSortsAndSwapsAndWillNotBeLeftOverTheLimit) {
    NewGameInPort();
    FillDeck();
    // Added out of table order on purpose, so the list below can't pass by simply keeping the
    // order of arrival.
    for (const char* id : {"card_30", "card_12", "card_25"}) User().AddCard(id, true);
    UIManager::Clear();
    CardEditUI::InitCardEditor();
    h->Step(1);
    CardEditManager* m = CardEditUI::Manager();
    ASSERT_TRUE(m);
    // Owned first in table order, then the unowned; the sample's 60 cards leave 50 to view.
    ASSERT_EQ(m->showCardBag.size(), 50u);
    const std::vector<std::string> first = Ids(m->showCard);
    EXPECT_EQ((std::vector<std::string>{first.begin(), first.begin() + 3}), (std::vector<std::string>{"card_12", "card_25", "card_30"}));
    // Already on the first page, so the index must stay at 0 and not go negative.
    m->PageUP();
    EXPECT_EQ(m->page, 0);
    // Six presses for five pages of ten: the index stops at 4, the last page that has cards.
    for (int i = 0; i < 6; ++i) CardEditUI::PageDown();
    EXPECT_EQ(m->page, 4);
    EXPECT_EQ(m->showCard.size(), 10u);
    // A shorter table: the last page's cells past its cards are hidden.
    std::vector<Card> all = m->showCardBag;
    // With 45 cards the page at index 4 keeps only 45 - 40 = 5, so cell 5 is the last one shown.
    // UpdatePage has to run before the refresh draws the cells.
    m->showCardBag.resize(45);
    m->UpdatePage();
    CardEditUI::RefreshCardEditor();
    eng::GameObject* editor = CardEditUI::GetInstance()->CardEditor.get();
    EXPECT_TRUE(editor->FindDeep("ownCard_5")->activeSelf());
    EXPECT_FALSE(editor->FindDeep("ownCard_6")->activeSelf());
    // The full list goes back before sorting, so the order is built from all 50 cards again.
    m->showCardBag = all;
    CardEditUI::RefreshOrder();
    for (int i = 0; i < 4; ++i) CardEditUI::PageUp();
    // Sorted: owned S (card_12) before owned B (card_25) and C (card_30); unowned after by rank.
    EXPECT_EQ(Ids(m->showCard)[0], "card_12");
    EXPECT_EQ(Ids(m->showCard)[1], "card_25");
    EXPECT_EQ(Ids(m->showCard)[2], "card_30");
    EXPECT_GE(CardEditManager::CardRank(m->showCard[3]), CardEditManager::CardRank(m->showCard[9]));
    // Swap deck cell 2 (card_2) for the collection's card_12: places and cost.
    const int32_t before = m->editValue;
    TapPath("UI/CardEditor(Clone)/frame/ownCard_1");
    h->Step(1);
    ASSERT_TRUE(CardEditUI::GetInstance()->CardDetail);
    TapPath("UI/OwnCardDetail(Clone)/frame/switch_button");
    h->Step(1);
    ASSERT_TRUE(m->isSelectCard);
    // The overlay blocks the view: a view cell does nothing now.
    std::string error;
    // Calls Tap with an error string and checks only isSelectCard, since a blocked tap is the
    // expected outcome here.
    h->Tap("UI/CardEditor(Clone)/frame/ownCard_2", &error);
    EXPECT_TRUE(m->isSelectCard);
    TapPath("UI/CardEditor(Clone)/frame/editCard_2");
    h->Step(1);
    EXPECT_FALSE(m->isSelectCard);
    // Cell names count from 1 and the deck from 0, so editCard_2 is index 1.
    EXPECT_EQ(User().cardPlayBag[1].id, "card_12");
    EXPECT_EQ(User().cardBag[User().GetCardBagIndex("card_2")].id, "card_2");
    EXPECT_EQ(User().GetCardBagIndex("card_2"), 1) << "card_2 took card_12's place in the collection";
    EXPECT_EQ(m->editValue, before + Row("card_12").cost - Row("card_2").cost);
    EXPECT_EQ(Ids(m->showCard)[0], "card_2");
    // Over the limit: leaving is refused with the limit in the line.
    m->editValueMax = m->editValue - 1;
    CardEditUI::CloseEditorBtn();
    h->Step(1);
    EXPECT_TRUE(CardEditUI::GetInstance()->CardEditor);
    EXPECT_NE(BoxText().find(std::to_string(m->editValueMax)), std::string::npos) << BoxText();
}

TEST_F(DuelTest, TheMarketEditorClosesOverWhatItWasOpenedOn) {
    NewGameInPort();
    FillDeck();
    const size_t before = UIManager::StackNames().size();
    CardEditUI::InitMarkCardEditor();
    h->Step(1);
    ASSERT_TRUE(CardEditUI::GetInstance()->CardEditor);
    // A deck cell is tapped first, so the way back is tried with whatever that tap put up. The
    // stack must return to its depth from before the editor opened.
    TapPath("UI/CardEditor(Clone)/frame/editCard_1");
    h->Step(1);
    CardEditUI::BackMarketBtn();
    h->Step(1);
    EXPECT_EQ(UIManager::StackNames().size(), before);
}
