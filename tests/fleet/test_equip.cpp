// Fitting equipment in the ship interior: the entry, the popup, the list and its entries.
#include <algorithm>

#include "data/fleet/AncestorEquipRoom.h"
#include "data/fleet/Cannonroom.h"
#include "data/fleet/FleetHooks.h"
#include "data/rows/fleet/EquipConf.h"
#include "fleet/equip/EquipDetailUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "tests/fleet/RoomsFixture.h"

// Starts with an empty equipment bag, so counts begin at 0 and the list offers just what a test
// puts in.
class EquipTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        User().equipBag.clear();
        // Fitting a pendant asks for a captain skill; with this one learned, the other pendant
        // tests get past that check.
        User().characterSkill.characterSkillsLearned.push_back(8);
    }
    static int InBag(const std::string& id) { return ReplaceEquipUI::GetNumByBag(id); }
    static void Bag(const std::string& id, int n) {
        for (int i = 0; i < n; ++i) User().AddEquip(id);
    }
    static const DecendantsBag& List() { return ReplaceEquipUI::GetInstance()->ReplaceEquipUIDecendantsBag; }
    static const DecendantsBag& Popup() { return EquipDetailUI::GetInstance()->uiBag; }
    // Gives the cannon rooms of the ship on view in the order of its rooms, read anew at each
    // call, so a room added by a test is included.
    static std::vector<RoomPtr> Cannons() {
        std::vector<RoomPtr> out;
        for (const RoomPtr& r : S().rooms)
            if (r->roomTypeId == RoomTypeId::cannonroom) out.push_back(r);
        return out;
    }
    // Through the popup's replace button into the list.
    void OpenList(Room& room) {
        // The result is not tested, because ReplaceEquip answers false even when it opens the
        // popup. The popup on the stack is the proof.
        FleetHooks::ReplaceEquip(room);
        ASSERT_TRUE(UIManager::GetSpecifiedUI("EquipDetail"));
        Tap(Part(Popup(), "Button_replace"));
    }
    // Counts from 0 on the list's current page; at() throws when the page has no such entry.
    static EquipPtr Entry(int n) { return ReplaceEquipUI::GetInstance()->equipBagPageList.at(static_cast<size_t>(n)); }
};

TEST_F(EquipTest, TheDefaultCannonAloneHasNothingToOfferOrTakeOff) {
    auto cannon = RoomOf<Cannonroom>(RoomTypeId::cannonroom);
    EXPECT_FALSE(FleetHooks::ReplaceEquip(*cannon));
    EXPECT_TRUE(Said("chatId_316"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("EquipDetail"));

    // One spare cannon is enough to open the popup, so the take-off button can be tried on the
    // default "1615". It must change neither the room nor the bag.
    Bag("1009", 1);
    EXPECT_FALSE(FleetHooks::ReplaceEquip(*cannon));
    ASSERT_TRUE(UIManager::GetSpecifiedUI("EquipDetail"));
    const size_t before = User().equipBag.size();
    Tap(Part(Popup(), "Button_discharge"));
    EXPECT_EQ(User().equipBag.size(), before);
    EXPECT_EQ(cannon->equip->equipId, "1615");
}

TEST_F(EquipTest, ACannonGoesIntoEveryCannonRoomAndNeedsThatMany) {
    // The ship brings two cannon rooms; the third raises the need to three, so two spare cannons
    // are one short.
    auto third = std::make_shared<Cannonroom>();
    third->roomTypeId = RoomTypeId::cannonroom;
    third->InitLv(1);
    S().rooms.push_back(third);
    ASSERT_EQ(Cannons().size(), 3u);
    Bag("1009", 2);
    OpenList(*Cannons()[0]);
    ReplaceEquipUI::GetInstance()->ReplaceButton(Entry(0));
    EXPECT_EQ(Reminder(), Tx("Tid_1102"));
    // Fitting is all or nothing: a refusal leaves both cannons in the bag instead of filling two
    // rooms.
    EXPECT_EQ(InBag("1009"), 2);
    DropReminder();

    Bag("1009", 1);
    OpenList(*Cannons()[0]);
    ReplaceEquipUI::GetInstance()->ReplaceButton(Entry(0));
    for (const RoomPtr& r : Cannons()) EXPECT_EQ(r->equip->equipId, "1009");
    EXPECT_EQ(InBag("1009"), 0);
    EXPECT_EQ(InBag("1615"), 0) << "default cannons never enter the bag";
    EXPECT_EQ(UIManager::StackNames().front(), "CannonroomUI") << "back in the cannon room's view";

    // X for X keeps the count; the old ones come back as new items.
    Bag("1009", 3);
    OpenList(*Cannons()[0]);
    ReplaceEquipUI::GetInstance()->ReplaceButton(Entry(0));
    // Three go out and the three replaced ones come in: 3 - 3 + 3 = 3.
    EXPECT_EQ(InBag("1009"), 3);
    for (const RoomPtr& r : Cannons()) EXPECT_EQ(r->equip->equipId, "1009");

    // Taking off gives one per room back, and every room the default again.
    FleetHooks::ReplaceEquip(*Cannons()[1]);
    Tap(Part(Popup(), "Button_discharge"));
    EXPECT_EQ(InBag("1009"), 6);
    EXPECT_EQ(InBag("1615"), 0);
    for (const RoomPtr& r : Cannons()) EXPECT_EQ(r->equip->equipId, "1615");
}

TEST_F(EquipTest, TheShipsLevelBoundsTheItemAndAnOldFigureheadGoesBackToTheBag) {
    auto head = RoomOf<Room>(RoomTypeId::figurehead);
    ASSERT_TRUE(head);
    Bag("1020", 2);  // level 2
    // The item is level 2, so a ship of level 1 is refused, and a ship of exactly level 2, set
    // below, is accepted.
    S().lv = 1;
    OpenList(*head);
    ReplaceEquipUI::GetInstance()->ReplaceButton(Entry(0));
    EXPECT_EQ(Reminder(), Tx("Tid_658"));
    EXPECT_EQ(head->equip, nullptr);
    DropReminder();
    S().lv = 2;
    EquipPtr first = Entry(0);
    ReplaceEquipUI::GetInstance()->ReplaceButton(first);
    // The object from the bag itself moves into the room, so pointers can be compared. The cannons
    // above are checked by id because theirs come back as new items.
    EXPECT_EQ(head->equip, first);
    EXPECT_EQ(Stack(), kMainView);
    OpenList(*head);
    EquipPtr second = Entry(0);
    ReplaceEquipUI::GetInstance()->ReplaceButton(second);
    EXPECT_EQ(head->equip, second);
    // The replaced figurehead is the same object again, put at the end of the bag.
    EXPECT_EQ(User().equipBag.back(), first);
}

TEST_F(EquipTest, TwoPendantsOfOneKindAreRefusedButOneMaySwapForItsKind) {
    // High enough that the level check does not refuse before the check on kinds is reached.
    S().lv = 5;
    auto mine = RoomOf<Room>(RoomTypeId::ancestorEquip);
    auto other = std::make_shared<AncestorEquipRoom>();
    other->roomTypeId = RoomTypeId::ancestorEquip;
    S().rooms.push_back(other);
    other->equip = std::make_shared<Equip>("261121");  // kind 7
    Bag("261122", 1);                                   // kind 7
    Bag("equip_1017", 1);                               // kind 1
    OpenList(*mine);
    // Searched by id because the bag holds two pendants and the test needs the one of kind 7.
    auto kind7 = std::find_if(User().equipBag.begin(), User().equipBag.end(),
                              [](const EquipPtr& e) { return e->equipId == "261122"; });
    ReplaceEquipUI::GetInstance()->ReplaceButton(*kind7);
    // The ship already carries kind 7 in the other room. When that room itself is refitted below,
    // its own pendant does not count against the new one.
    EXPECT_EQ(Reminder(), Tx("Tid_1087"));
    DropReminder();
    // In the other room the same kind may be swapped.
    OpenList(*other);
    kind7 = std::find_if(User().equipBag.begin(), User().equipBag.end(),
                         [](const EquipPtr& e) { return e->equipId == "261122"; });
    ReplaceEquipUI::GetInstance()->ReplaceButton(*kind7);
    EXPECT_EQ(Reminder(), "");
    EXPECT_EQ(other->equip->equipId, "261122");
}

TEST_F(EquipTest, ThePendantRoomAsksForTheCaptainSkillOnlyWhenThereIsSomethingToFit) {
    // Takes away the skill that SetUp added.
    User().characterSkill.characterSkillsLearned.clear();
    auto mine = RoomOf<Room>(RoomTypeId::ancestorEquip);
    // With nothing to fit, that message comes first and the skill is not mentioned. Once a pendant
    // is in the bag, the skill is what stops the popup.
    FleetHooks::ReplaceEquip(*mine);
    EXPECT_TRUE(Said("chatId_316"));
    EXPECT_FALSE(Said("Tid_740"));
    Bag("261121", 1);
    FleetHooks::ReplaceEquip(*mine);
    EXPECT_TRUE(Said("Tid_740"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("EquipDetail"));
}

TEST_F(EquipTest, DestroyingTheOnlyEntryOfTheLastPageLeavesItEmpty) {
    auto head = RoomOf<Room>(RoomTypeId::figurehead);
    // Five entries fill Image_3 to Image_7 and the sixth goes to a second page. In this list
    // Image_8 leads forward and Image_9 back.
    Bag("1020", 6);
    OpenList(*head);
    EXPECT_TRUE(Shown(List(), "Image_8"));
    Tap(Part(List(), "Image_8"));
    EXPECT_TRUE(Shown(List(), "Image_3"));
    EXPECT_FALSE(Shown(List(), "Image_4"));
    // Destroying asks first; nothing is removed until the dialog's yes button is tapped.
    Tap(Part(List(), "Button_3_1"));
    eng::GameObject* box = JudgeUI::GetInstance()->GetJudgeUI();
    ASSERT_TRUE(box);
    Tap(box->FindDeep("judge_button_yes"));
    h->Step(1);
    EXPECT_FALSE(JudgeUI::GetInstance()->GetJudgeUI());
    EXPECT_EQ(InBag("1020"), 5);
    // Five items are left, which fit on the first page, yet the view stays on the second. It is
    // therefore empty, with the way back still offered.
    EXPECT_FALSE(Shown(List(), "Image_3"));
    EXPECT_TRUE(Shown(List(), "Image_9"));
    EXPECT_FALSE(Shown(List(), "Image_8"));
    EXPECT_TRUE(UIManager::GetSpecifiedUI("ChangeheadUI")) << "only the dialog closed";
}

TEST_F(EquipTest, EntriesDrawTheFiguresOfTheirKind) {
    auto cannon = RoomOf<Cannonroom>(RoomTypeId::cannonroom);
    Bag("1009", 1);
    OpenList(*cannon);
    // Cannons: shots in child 11, range in 10.
    EXPECT_EQ(Text(List(), "Text_3_9"), "12");
    EXPECT_EQ(Text(List(), "Text_3_10"), "1");
    EXPECT_EQ(Text(List(), "Text_3_11"), "5.6");
    EXPECT_EQ(Text(List(), "Text_3_12"), "2%");
    EXPECT_FALSE(Shown(List(), "Image_4"));

    // Pendants by kind.
    User().equipBag.clear();
    Bag("equip_1017", 1);  // kind 1, effect 0.5
    Bag("equip_1012", 1);  // kind 3
    Bag("261131", 1);      // kind 7
    Bag("1024", 1);        // kind 7 with "c_des"
    auto mine = RoomOf<Room>(RoomTypeId::ancestorEquip);
    // Rows follow the bag, so "equip_1017" is row 3, "equip_1012" row 4, "261131" row 5 and "1024"
    // row 6.
    OpenList(*mine);
    EXPECT_EQ(Text(List(), "Text_3_8"), Tx("chatId_538"));
    EXPECT_EQ(Text(List(), "Text_3_12"), "50%");
    EXPECT_EQ(Text(List(), "Text_3_10"), "6.7") << "pendants: shots in child 10";
    EXPECT_EQ(Text(List(), "Text_4_12"), Tx("chatId_541"));
    EXPECT_EQ(Text(List(), "Text_5_5"), Tx("chatId_445") + ":");
    EXPECT_EQ(Text(List(), "Text_5_9"), "6");
    EXPECT_EQ(Text(List(), "Text_5_7"), Tx("chatId_545"));
    // A pendant of kind 7 fills fewer texts than the others, and those it does not use must be
    // hidden.
    EXPECT_FALSE(Shown(List(), "Text_5_6"));
    EXPECT_FALSE(Shown(List(), "Text_5_13"));
    EXPECT_EQ(Text(List(), "Text_6_10"), "0") << "no c_sp: no shots";

    // 0.15f is not exactly 0.15 but must print without stray digits. 0.125f is exact and keeps its
    // half percent.
    EXPECT_EQ(ReplaceEquipUI::DealFloat(0.15f), "15%");
    EXPECT_EQ(ReplaceEquipUI::DealFloat(0.125f), "12.5%");
}
