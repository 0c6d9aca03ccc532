// The crew list, seating a sailor in a room, and the sailor card with star-up and dismissal.
#include "data/fleet/Kitchen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "fleet/shipyard/NumberText.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/util/StringUtil.h"
#include "tests/fleet/RoomsFixture.h"

// Helpers to set up an exact crew, open the list with or without a room, and read the list and the
// card. Nearly all checks depend on the order of the bag, as the rows follow it.
class CrewTest : public RoomsTest {
protected:
    // A bag of exactly these sailor rows, nobody seated.
    void Crew(const std::vector<std::string>& ids) {
        // Walks a copy of the bag and frees the seats before the bag is cleared; otherwise rooms
        // would go on holding UUIDs of sailors who are gone.
        for (const SailorPtr& s : std::vector<SailorPtr>(User().sailorBag)) User().RemoveSailorFromRoom(s->UUID);
        User().sailorBag.clear();
        for (const std::string& id : ids) Hire(id);
    }
    // With a room the list is there to seat somebody in it, and a tap on a row does so; without
    // one the same tap opens the sailor's card.
    static void OpenList(const std::shared_ptr<Room>& room = nullptr) {
        ShipBodySceneUI::GetInstance()->InitReplaceSailorUI(room, room != nullptr);
    }
    static const DecendantsBag& L() { return ShowSailorUI::GetInstance()->ChangesailorUIDecendantsBag; }
    static const DecendantsBag& Card() { return RoleInfoUI::GetInstance()->infoUIBag; }
    // Also false when the part or its button is missing, so a true answer says more than a false
    // one.
    static bool Usable(const DecendantsBag& bag, const std::string& part) {
        eng::GameObject* g = Part(bag, part);
        auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable;
    }
};

TEST_F(CrewTest, FivePerPageWithTheNextButtonOnlyWhileMoreFollow) {
    Crew({"6001", "6037", "6038", "6039", "6002"});
    OpenList();
    // StackNames runs from the first pushed to the last, so the list at the front means the main
    // view under it is gone.
    EXPECT_EQ(UIManager::StackNames().front(), "ChangesailorUI");
    // A page has five rows, Image_3 to Image_7: the row number is the place on the page plus 3.
    for (int n = 3; n <= 7; ++n) EXPECT_TRUE(Shown(L(), "Image_" + std::to_string(n))) << n;
    EXPECT_FALSE(Shown(L(), "bttn_1"));
    EXPECT_FALSE(Shown(L(), "bttn_2")) << "exactly five";
    EXPECT_EQ(Text(L(), "Text_title"), Tx("chatId_246"));
    // The limit shown is at least 5: were GetMaxSeaMan() 3, the label would read "5/5".
    const int cap = std::max(User().GetMaxSeaMan(), 5);
    EXPECT_EQ(Text(L(), "Text_2"), "5/" + std::to_string(cap));

    Hire("6001");
    OpenList();
    EXPECT_TRUE(Shown(L(), "bttn_2"));
    Tap(Part(L(), "bttn_2"));
    // Pages count from 0. Page 1 holds the sixth sailor alone, so row 3 is filled, row 4 is hidden
    // and just the way back is offered.
    EXPECT_EQ(ShowSailorUI::GetInstance()->pageNum, 1);
    EXPECT_TRUE(Shown(L(), "Image_3"));
    EXPECT_FALSE(Shown(L(), "Image_4"));
    EXPECT_TRUE(Shown(L(), "bttn_1"));
    EXPECT_FALSE(Shown(L(), "bttn_2"));
}

TEST_F(CrewTest, AFilterThatFindsNobodyKeepsThePageAndClosesTheList) {
    Crew({"6001", "6037"});  // jobs 1 and 3
    OpenList();
    // Image_9 opens the filter menu Image_8, whose entry Image_8_n picks job n. Nobody here has
    // job 8.
    Tap(Part(L(), "Image_9"));
    EXPECT_TRUE(Shown(L(), "Image_8"));
    Tap(Part(L(), "Image_8_8"));
    EXPECT_TRUE(Said("Tid_836"));
    EXPECT_FALSE(Shown(L(), "Image_8"));
    // Compares addresses, not contents: a filter without a hit must leave the list pointing at the
    // bag itself.
    EXPECT_EQ(ShowSailorUI::GetInstance()->sailorList, &User().sailorBag);
    EXPECT_TRUE(Shown(L(), "Image_4"));

    // A hit pages an owned copy; "9" is the bag itself again.
    Tap(Part(L(), "Image_9"));
    Tap(Part(L(), "Image_8_3"));
    EXPECT_NE(ShowSailorUI::GetInstance()->sailorList, &User().sailorBag);
    EXPECT_TRUE(Shown(L(), "Image_3"));
    EXPECT_FALSE(Shown(L(), "Image_4"));
    Tap(Part(L(), "Image_9"));
    Tap(Part(L(), "Image_8_9"));
    EXPECT_EQ(ShowSailorUI::GetInstance()->sailorList, &User().sailorBag);
    EXPECT_TRUE(Shown(L(), "Image_4"));
}

TEST_F(CrewTest, TheStarUpSignShowsAtTheCapUpToFiveStars) {
    Crew({"6001", "6037"});
    // Puts both at their level cap, so that the stars alone decide whether the sign Image_n_16
    // shows.
    for (const SailorPtr& s : User().sailorBag) s->lv = s->lvMax;
    User().sailorBag[0]->star = 5;
    User().sailorBag[1]->star = 6;
    OpenList();
    // Star n of a row is part 8 + n: _13 is the fifth and _14 the sixth.
    EXPECT_TRUE(Shown(L(), "Image_3_16"));
    EXPECT_TRUE(Shown(L(), "Image_3_13"));
    EXPECT_FALSE(Shown(L(), "Image_3_14")) << "five stars";
    EXPECT_FALSE(Shown(L(), "Image_4_16")) << "six stars: no further step";
    EXPECT_TRUE(Shown(L(), "Image_4_14"));
}

TEST_F(CrewTest, SeatingASailorFromAnotherShipEmptiesHisOldRoomAndReopensThisOne) {
    Crew({"6039"});
    SailorPtr s = User().sailorBag[0];
    Ship& first = *User().team.ships[0];
    RoomPtr old;
    // Runs on without a break, so the last sailor room of the first ship is the one used.
    for (const RoomPtr& r : first.rooms)
        if (r->roomTypeId == RoomTypeId::sailorroom) old = r;
    ASSERT_TRUE(old);
    // Seats him on the first ship while the kitchen below is on the ship on view, so the move has
    // to reach across ships.
    User().AddSailorToRoom(s->UUID, first, *old);
    auto kitchen = RoomOf<Kitchen>(RoomTypeId::kitchen);
    OpenList(kitchen);
    EXPECT_EQ(Text(L(), "Text_title"), Tx("chatId_245"));
    EXPECT_EQ(Text(L(), "Text_3_1"), "1");
    Tap(Part(L(), "Image_3"));
    // Both ends of the move are checked, since a sailor left in his old room would hold two seats.
    EXPECT_EQ(old->sailorId, "");
    EXPECT_EQ(kitchen->sailorId, s->UUID);
    EXPECT_EQ(UIManager::StackNames().front(), "kitchen");
    EXPECT_EQ(Text(KitchenUI::GetInstance()->KitchenUIDecendantsBag, "Text_12"), std::to_string(s->lv));
}

TEST_F(CrewTest, TheCardSitsAboveTheListAndItsBackRedrawsTheFilteredPage) {
    Crew({"6001", "6037", "6038"});
    OpenList();
    Tap(Part(L(), "Image_9"));
    Tap(Part(L(), "Image_8_3"));
    Tap(Part(L(), "Image_3"));
    ASSERT_TRUE(RoleInfoUI::HasInstance());
    eng::GameObject* card = RoleInfoUI::GetInstance()->infoUI.get();
    ASSERT_TRUE(card);
    auto* canvas = card->GetComponent<eng::Canvas>();
    EXPECT_EQ(canvas->sortingOrder, 2);
    eng::GameObject* list = ShowSailorUI::GetInstance()->ChangesailorUI.get();
    // The layers must run list, card, HeadUI: the card covers the list but not the head bar.
    EXPECT_LT(list->GetComponent<eng::Canvas>()->sortingOrder, canvas->sortingOrder);
    eng::GameObject* head = UIManager::GetSpecifiedUI("HeadUI");
    ASSERT_TRUE(head);
    EXPECT_GT(head->GetComponent<eng::Canvas>()->sortingOrder, canvas->sortingOrder);

    // The card's own back button, pushed last.
    EXPECT_EQ(UIManager::StackNames().back(), "BackBtn");
    ASSERT_TRUE(RoleInfoUI::GetInstance()->backBtn);
    Tap(RoleInfoUI::GetInstance()->backBtn->FindDeep("backBtn"));
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("RoleinfoUI"));
    EXPECT_TRUE(Shown(L(), "Image_3"));
    EXPECT_FALSE(Shown(L(), "Image_4")) << "still the filtered page";
}

// Starts with one sailor of one star at his level cap and his card open. s is the same object as
// in the bag, so a change to it shows once the card is refreshed.
class StarUpTest : public CrewTest {
protected:
    SailorPtr s;
    void SetUp() override {
        CrewTest::SetUp();
        Crew({"6038"});
        s = User().sailorBag[0];
        s->lv = s->lvMax;
        OpenList();
        Tap(Part(L(), "Image_3"));
        ASSERT_TRUE(RoleInfoUI::HasInstance());
    }
    void Give(int64_t money, int32_t wood, int32_t iron) {
        User().money = money;
        // Clearing first means that an amount of 0 leaves no entry at all, which differs from an
        // entry that holds 0.
        User().materialBag.clear();
        if (wood) User().materialBag["6001"] = wood;
        if (iron) User().materialBag["6004"] = iron;
        RoleInfoUI::GetInstance()->Refresh();
    }
    // Calls StarUP directly instead of tapping Button_1, so the checks inside it are tested
    // whatever state the button is in.
    void Press() {
        RoleInfoUI::GetInstance()->StarUP();
        h->Step(1);
    }
};

TEST_F(StarUpTest, MaterialsFirstThenMoneyStrictlyAboveThePrice) {
    EXPECT_TRUE(Usable(Card(), "Button_1"));
    EXPECT_EQ(Text(Card(), "priceTxt"), "2000");
    // The step takes 5 of "6001" and 2 of "6004". With 4 and plenty of money, the materials are
    // the one thing short.
    Give(100000, 4, 2);
    Press();
    EXPECT_EQ(Reminder(), Tx("Tid_649")) << "materials before money";
    DropReminder();
    Give(2000, 5, 2);
    Press();
    EXPECT_EQ(Reminder(), Tx("Tid_648")) << "equal money is refused";
    EXPECT_EQ(s->star, 1);
    EXPECT_EQ(User().money, 2000);
    DropReminder();
    // One coin above the price of 2000 is enough and leaves 1. The spent "6001" stays in the bag
    // as an entry of 0, which is why at() works below.
    Give(2001, 5, 2);
    Press();
    EXPECT_EQ(Reminder(), "");
    EXPECT_EQ(s->star, 2);
    EXPECT_EQ(User().money, 1);
    EXPECT_EQ(User().materialBag.at("6001"), 0);
    EXPECT_EQ(s->lvMax, 15);
    // The cap has risen to 15 but his level has not, so the next step is closed until he has
    // trained.
    EXPECT_FALSE(Usable(Card(), "Button_1")) << "below the new cap";
    EXPECT_TRUE(Shown(Card(), "Image_3_10"));
    EXPECT_FALSE(Shown(Card(), "Image_3_11"));
}

TEST_F(StarUpTest, MoneyInTheRequirementCountsWithThePrice) {
    // Star 3 asks 15000 and lists 5000 of money too.
    s->star = 3;
    // The stars were set by hand, so the cap must be worked out again before the level is copied
    // from it; otherwise he would stop at the cap of one star.
    s->RefreshLimit();
    s->lv = s->lvMax;
    // 15000 + 5000 is 20000, which is above either amount but not above the sum. 20001 passes and
    // leaves 1.
    Give(20000, 20, 8);
    Press();
    EXPECT_EQ(Reminder(), Tx("Tid_648")) << "above each, not above their sum";
    EXPECT_EQ(s->star, 3);
    EXPECT_EQ(User().money, 20000);
    DropReminder();
    Give(20001, 20, 8);
    Press();
    EXPECT_EQ(s->star, 4);
    EXPECT_EQ(User().money, 1);
}

TEST_F(StarUpTest, HeldAmountsInThousandsAndTheTopStar) {
    // 12345 is cut to "/12K", while 9999 is still written in full.
    Give(0, 12345, 9999);
    EXPECT_EQ(Text(Card(), "numTxt_1"), "/12K");
    EXPECT_EQ(Text(Card(), "numTxt_2"), "/9999");
    EXPECT_FALSE(Shown(Card(), "icon_3"));
    // The card has four slots, so the fifth entry gets none. The next call must hide the slots
    // this one filled.
    RoleInfoUI::GetInstance()->initRequirement("6001,1;6002,1;6003,1;6004,1;6005,1");
    EXPECT_TRUE(Shown(Card(), "icon_4")) << "four of five";
    RoleInfoUI::GetInstance()->initRequirement("");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown(Card(), "icon_" + std::to_string(i))) << i;

    // His level is still at his cap, so it is the sixth star that turns the button off.
    s->star = 6;
    RoleInfoUI::GetInstance()->Refresh();
    EXPECT_TRUE(Shown(Card(), "maxStarTxt"));
    EXPECT_EQ(Text(Card(), "maxStarTxt"), Tx("Tid_1086"));
    EXPECT_TRUE(Shown(Card(), "Image_3_14")) << "six stars at six";
    EXPECT_EQ(Text(Card(), "priceTxt"), "");
    EXPECT_FALSE(Usable(Card(), "Button_1"));
}

TEST_F(CrewTest, OnlyADismissableSailorCanGoAndASeatedOneLeavesHisRoomFirst) {
    Crew({"6001", "6038"});  // "6001" may not be let go, "6038" may
    SailorPtr keeper = User().sailorBag[0], hand = User().sailorBag[1];
    auto kitchen = RoomOf<Kitchen>(RoomTypeId::kitchen);
    User().AddSailorToRoom(hand->UUID, S(), *kitchen);
    RoleInfoUI::ShowRoleInfo(keeper);
    EXPECT_FALSE(Usable(Card(), "Button_2"));
    RoleInfoUI::ShowRoleInfo(hand);
    EXPECT_TRUE(Usable(Card(), "Button_2"));

    // This just asks. The dismissal waits for the yes button and then for the chat box to close.
    RoleInfoUI::GetInstance()->JudgeFire();
    eng::GameObject* box = UIManager::GetSpecifiedUI("JudgeUI");
    ASSERT_TRUE(box);
    std::string ask = Tx("Tid_816");
    StringUtil::ReplaceAll(ask, "{name}", Tx(hand->sailorConf.name));
    EXPECT_EQ(box->FindDeep("judge_box_text")->GetComponent<eng::Text>()->text(), ask);
    Tap(box->FindDeep("judge_button_yes"));
    h->Step(1);
    ASSERT_TRUE(NpcChatUI::HasInstance());
    // The chat box's closing runs the dismissal, which empties the stack under it.
    ASSERT_TRUE(h->StepUntil([&] {
        // The condition runs again on each step and taps whenever a chat is up, so it gets through
        // several pages. Both lookups are repeated because the box vanishes as soon as the last
        // page is done.
        if (NpcChatUI::HasInstance())
            if (eng::GameObject* bg = eng::GameObject::Find("UI/NpcChat(Clone)/background_btn"))
                h->Tap(bg->path());
        return User().sailorBag.size() == 1;
    }, 600));
    h->Step(5);
    // The sailor left the bag, so his room must not keep his UUID.
    EXPECT_EQ(kitchen->sailorId, "");
    EXPECT_EQ(User().sailorBag[0], keeper);
    EXPECT_EQ(Stack(), kMainView);
}
