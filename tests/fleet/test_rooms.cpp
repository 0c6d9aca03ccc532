// The room panels and the level-up strip of the ship interior.
#include "data/fleet/Cannonroom.h"
#include "data/fleet/Captain.h"
#include "data/fleet/Engineroom.h"
#include "data/fleet/Kitchen.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Trainingroom.h"
#include "data/fleet/Warehouse.h"
#include "data/fleet/Warroom.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "fleet/rooms/RoomPanelParts.h"
#include "tests/fleet/RoomsFixture.h"

namespace {
// Compares without a tolerance, which is fine here because the panels are expected to take over
// the named colours as they are.
bool SameColor(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

// Opens the rooms one after another with no step back in between, so it also shows that a new
// panel clears away the last one.
TEST_F(RoomsTest, EveryRoomKindOpensItsPanelUnderTheStripThroughTheSecondCamera) {
    // The names follow no single pattern, so they are listed by hand and cannot be built from the
    // kind.
    const std::vector<std::pair<RoomTypeId, std::string>> kinds = {
        {RoomTypeId::captain, "CaptainroomUI"}, {RoomTypeId::warehouse, "Warehouse"},
        {RoomTypeId::sailorroom, "SailorroomUI"}, {RoomTypeId::engineroom, "EngineroomUI"},
        {RoomTypeId::cannonroom, "CannonroomUI"}, {RoomTypeId::kitchen, "kitchen"},
        {RoomTypeId::warroom, "StaffroomUI"}, {RoomTypeId::trainingroom, "Trainingroom"}};
    eng::GameObject* cam = eng::GameObject::Find("Camera");
    ASSERT_TRUE(cam);
    for (const auto& [kind, name] : kinds) {
        const std::string& panelName = name;
        RoomPtr room = RoomOf<Room>(kind);
        ASSERT_TRUE(room) << panelName;
        ASSERT_TRUE(room->InitUI()) << panelName;
        // An exact match: the panel below and the strip on top, with neither the main view nor the
        // previous room left over.
        EXPECT_EQ(UIManager::StackNames(), (std::vector<std::string>{panelName, "LvUpUI"}));
        eng::GameObject* panel = UIManager::GetSpecifiedUI(panelName);
        ASSERT_TRUE(panel) << panelName;
        auto* canvas = panel->GetComponent<eng::Canvas>();
        ASSERT_TRUE(canvas);
        // The mode is checked along with the camera, since a canvas ignores worldCamera when it is
        // drawn as a plain screen overlay.
        EXPECT_EQ(canvas->renderMode, eng::Canvas::RenderMode::ScreenSpaceCamera) << panelName;
        EXPECT_EQ(canvas->worldCamera.get(), cam->GetComponent<eng::Camera>()) << panelName;
        // The strip is shared by the rooms, so it must be pointed at the one just opened, or a
        // level-up would go to the wrong room.
        EXPECT_EQ(LvUpUI::GetInstance()->room, room) << panelName;
    }
}

TEST_F(RoomsTest, RoomsWithoutASailorShowTheNoSailorForms) {
    auto kitchen = RoomOf<Kitchen>(RoomTypeId::kitchen);
    kitchen->InitUI();
    const DecendantsBag& k = KitchenUI::GetInstance()->KitchenUIDecendantsBag;
    EXPECT_EQ(Text(k, "Text_4"), "1" + Tx("chatId_237"));
    EXPECT_EQ(Text(k, "Text_5"), Tx("chatId_58"));
    // The stat texts fall back to "0" and stay on view, while the three skill parts are hidden
    // altogether.
    for (const char* part : {"Text_12", "Text_13", "Text_14", "Text_15", "Text_16"}) EXPECT_EQ(Text(k, part), "0") << part;
    for (const char* part : {"Text_20", "Text_21", "Text_22"}) EXPECT_FALSE(Shown(k, part)) << part;

    RoomOf<Captain>(RoomTypeId::captain)->InitUI();
    const DecendantsBag& c = CaptainroomUI::GetInstance()->CaptainroomUIDecendantsBag;
    EXPECT_FALSE(Shown(c, "Text_18"));
    EXPECT_EQ(Text(c, "Text_19"), Tx("Tid_579"));
    EXPECT_EQ(Text(c, "Text_5"), Tx("chatId_58"));

    RoomOf<Engineroom>(RoomTypeId::engineroom)->InitUI();
    const DecendantsBag& e = EngineroomUI::GetInstance()->EngineroomUIDecendantsBag;
    EXPECT_EQ(Text(e, "Text_6"), Tx("chatId_61"));
    EXPECT_EQ(Text(e, "Text_13"), "0");
    EXPECT_EQ(Text(e, "Text_16"), "");
    EXPECT_FALSE(Shown(e, "Text_19"));

    auto training = RoomOf<Trainingroom>(RoomTypeId::trainingroom);
    training->InitUI();
    const DecendantsBag& t = TrainingroomUI::GetInstance()->TrainingroomUIDecendantsBag;
    EXPECT_EQ(Text(t, "Text_5_2"), "");
    EXPECT_EQ(Text(t, "Text_6"), Tx("chatId_58"));

    RoomOf<Cannonroom>(RoomTypeId::cannonroom)->InitUI();
    const DecendantsBag& g = CannonroomUI::GetInstance()->CannonroomUIDecendantsBag;
    EXPECT_EQ(Text(g, "Text_6"), Tx("chatId_58"));
    EXPECT_EQ(Text(g, "Text_17"), "0");
    auto cannon = RoomOf<Cannonroom>(RoomTypeId::cannonroom);
    // The cannon's name and shots come from the fitted equipment, so they show even with nobody
    // seated.
    EXPECT_EQ(Text(g, "Text_9"), Tx(cannon->equip->GetConf()->e_name)) << "the default cannon";
    EXPECT_EQ(Text(g, "Text_14"), roomui::Shots(cannon->equip->GetConf()->e_status.at("c_sp")));

    // A UUID that names nobody: the same form and one error line.
    eng::LogCapture log;
    // Written straight into the field, past AddSailorToRoom, to get a seat whose UUID matches no
    // sailor in the bag.
    kitchen->sailorId = "no-such-sailor";
    kitchen->InitUI();
    EXPECT_EQ(Text(KitchenUI::GetInstance()->KitchenUIDecendantsBag, "Text_5"), Tx("chatId_58"));
    // The error line has to contain the UUID, so that the broken seat can be found from the log.
    EXPECT_NE(log.text().find("no-such-sailor"), std::string::npos);
}

TEST_F(RoomsTest, TheSailorBlockShowsHisStatsAndMarksARoomSkillOfTheRoomsOwnKind) {
    SailorPtr cook = Hire("6037");  // his room skill is the kitchen's
    auto kitchen = RoomOf<Kitchen>(RoomTypeId::kitchen);
    // He is seated before InitUI because the sailor block is filled when the panel is drawn.
    User().AddSailorToRoom(cook->UUID, S(), *kitchen);
    kitchen->InitUI();
    const DecendantsBag& k = KitchenUI::GetInstance()->KitchenUIDecendantsBag;
    EXPECT_EQ(Text(k, "Text_12"), std::to_string(cook->lv));
    EXPECT_EQ(Text(k, "Text_13"), std::to_string(cook->GetSailSkill("lp")));
    EXPECT_EQ(Text(k, "Text_16"), std::to_string(cook->GetSailSkill("kl")));
    // Reads through autoskill unchecked, so this needs a sailor who has a room skill, as "6037"
    // does.
    EXPECT_EQ(Text(k, "Text_20"), Tx(cook->sailorConf.autoskill->name));
    EXPECT_TRUE(Shown(k, "Text_22"));
    EXPECT_EQ(Part(k, "Image_9")->transform()->localScale().x, 1.7f);

    // In the sailor room the stat children run the other way.
    auto crew = RoomOf<Sailorroom>(RoomTypeId::sailorroom);
    // Freed from the kitchen first, so that he does not hold two seats.
    User().RemoveSailorFromRoom(cook->UUID);
    User().AddSailorToRoom(cook->UUID, S(), *crew);
    crew->InitUI();
    const DecendantsBag& s = SailorRoomUI::GetInstance()->SailorRoomUIDecendantsBag;
    // "lp" stands in Text_13 in the kitchen but in Text_16 here, and "kl" the other way round.
    // Code shared between the two panels must keep this difference.
    EXPECT_EQ(Text(s, "Text_16"), std::to_string(cook->GetSailSkill("lp")));
    EXPECT_EQ(Text(s, "Text_13"), std::to_string(cook->GetSailSkill("kl")));
    EXPECT_FALSE(Shown(s, "Text_22")) << "a kitchen skill is not marked in the sailor room";
    // Truncated, then times six.
    crew->fightAtk = 12.9f;
    SailorRoomUI::GetInstance()->Refresh();
    EXPECT_EQ(Text(s, "Text_5"), "72");

    // Without a room skill: the "none" text, no info line.
    SailorPtr plain = Hire("6039");
    User().RemoveSailorFromRoom(cook->UUID);
    User().AddSailorToRoom(plain->UUID, S(), *crew);
    crew->InitUI();
    const DecendantsBag& p = SailorRoomUI::GetInstance()->SailorRoomUIDecendantsBag;
    EXPECT_EQ(Text(p, "Text_20"), Tx("chatId_22"));
    EXPECT_FALSE(Shown(p, "Text_21"));
}

// The text shows how far the engine's speed lies from the speed it would have without the sailor,
// cut to a whole number. The colour changes at a full +1, so a gain of 0.5 reads "0" in red.
TEST_F(RoomsTest, TheEngineBonusIsGreenWithPlusFromOneAndRedWithoutBelow) {
    SailorPtr s = Hire("6039");
    auto engine = RoomOf<Engineroom>(RoomTypeId::engineroom);
    User().AddSailorToRoom(s->UUID, S(), *engine);
    engine->InitUI();
    const float eSp = engine->equip->GetConf()->e_status.at("e_sp");
    // Repeats the panel's reckoning of the plain speed in double and cuts it to a whole number. A
    // different order of steps here could move the difference across a whole number and change the
    // text.
    const double base = std::trunc(static_cast<double>(eSp) * 0.6 * (engine->rsp + 1));
    const DecendantsBag& e = EngineroomUI::GetInstance()->EngineroomUIDecendantsBag;
    struct Case {
        double over;
        const char* shown;
        bool green;
    };
    // 0.5 is cut to 0 and gets no plus; -2 brings its own sign; 1.2 is cut to 1 and gets the plus.
    // 1.2 stands clear of 1, so the rounding of a float cannot turn it into 0.
    for (const Case& c : {Case{0.5, "0", false}, Case{-2, "-2", false}, Case{1.2, "+1", true}}) {
        engine->speed = static_cast<float>(base + c.over);
        // The speed was overwritten by hand, so the panel is redrawn without being opened again.
        EngineroomUI::GetInstance()->Refresh();
        EXPECT_EQ(Text(e, "Text_6_2"), c.shown) << c.over;
        EXPECT_TRUE(SameColor(ColorOf(e, "Text_6_2"), c.green ? roomui::kGreen : roomui::kRed)) << c.over;
    }
}

// Needs no game or ship, since these helpers turn plain numbers into texts or text ids.
TEST(RoomNumbers, ReloadClassesShotsAndPercentages) {
    // A bound belongs to the class above it: 2999 is still "chatId_236" while 3000 is
    // "chatId_235", and 4000 starts "chatId_234". Zero and negative values also go to
    // "chatId_234", though 1 is back in "chatId_236".
    for (const auto& [sp, id] : std::vector<std::pair<float, std::string>>{{2999, "chatId_236"},
                                                                          {3000, "chatId_235"},
                                                                          {3999, "chatId_235"},
                                                                          {4000, "chatId_234"},
                                                                          {0, "chatId_234"},
                                                                          {-5, "chatId_234"},
                                                                          {1, "chatId_236"}}) {
        const float& cSp = sp;
        EXPECT_EQ(roomui::ReloadClass(cSp), id) << cSp;
    }
    // Shots are 10000 divided by the value, with one decimal: 10000 / 3000 is 3.33, shown as
    // "3.3". 10000 / 2000 is exactly 5 and is shown without ".0".
    EXPECT_EQ(roomui::Shots(3000.0f), "3.3");
    EXPECT_EQ(roomui::Shots(8000.0f), "1.2") << "1.25 halves to even";
    EXPECT_EQ(roomui::Shots(2000.0f), "5");
    EXPECT_EQ(roomui::Shots(0.0f), "0") << "no infinite shot count";
    // An item without the value is treated like one that holds 0.
    EXPECT_EQ(roomui::Shots(std::nullopt), "0");
    // 0.125 is 12.5 percent and becomes 12; rounding halves up would give 13.
    EXPECT_EQ(roomui::Bonus(0.125), "+12%");
}

// Each block seats the same sailor, opens the panel, overwrites the room's figures and redraws.
// The expected percents hold just for the precision named beside them, so changing a float to a
// double in a panel's sum, or the reverse, can break a line here.
TEST_F(RoomsTest, EachBonusLineKeepsItsOwnPrecision) {
    SailorPtr s = Hire("6039");
    // Values where single and double precision round to different whole percents.
    auto captain = RoomOf<Captain>(RoomTypeId::captain);
    User().AddSailorToRoom(s->UUID, S(), *captain);
    captain->InitUI();
    // Set after InitUI, so that nothing done while seating or opening can replace the test's
    // figures before the redraw.
    captain->cannonAtkAdd = 0.305f;
    captain->ccatk = 0.4f;
    CaptainroomUI::GetInstance()->Refresh();
    EXPECT_EQ(Text(CaptainroomUI::GetInstance()->CaptainroomUIDecendantsBag, "Text_5_2"), "+14%") << "single";

    // The one sailor moves from room to room, so he is freed before he is seated in the next.
    User().RemoveSailorFromRoom(s->UUID);
    auto kitchen = RoomOf<Kitchen>(RoomTypeId::kitchen);
    User().AddSailorToRoom(s->UUID, S(), *kitchen);
    kitchen->InitUI();
    kitchen->lossPer = 0.305f;
    kitchen->consume = 0.1f;
    KitchenUI::GetInstance()->Refresh();
    EXPECT_EQ(Text(KitchenUI::GetInstance()->KitchenUIDecendantsBag, "Text_5_2"), "+26%") << "double";

    User().RemoveSailorFromRoom(s->UUID);
    auto war = RoomOf<Warroom>(RoomTypeId::warroom);
    User().AddSailorToRoom(s->UUID, S(), *war);
    war->InitUI();
    // Both pairs get the same figures, so this block tests precision and does not tell the two
    // lines apart.
    war->fightDown = war->cannonDown = 0.305f;
    war->rtdef = war->rcdef = 0.1f;
    StaffroomUI::GetInstance()->Refresh();
    EXPECT_EQ(Text(StaffroomUI::GetInstance()->StaffroomUIDecendantsBag, "Text_6_2"), "+26%") << "double";

    User().RemoveSailorFromRoom(s->UUID);
    auto training = RoomOf<Trainingroom>(RoomTypeId::trainingroom);
    User().AddSailorToRoom(s->UUID, S(), *training);
    training->InitUI();
    training->fightUp = training->cannonUp = 0.305f;
    // rtatk and rtcatk differ on purpose while fightUp and cannonUp are equal. Both lines still
    // read "+25%", which shows that rtatk goes into the second line too and rtcatk does not.
    training->rtatk = 0.1f;
    training->rtcatk = 0.3f;
    TrainingroomUI::GetInstance()->Refresh();
    const DecendantsBag& t = TrainingroomUI::GetInstance()->TrainingroomUIDecendantsBag;
    EXPECT_EQ(Text(t, "Text_5_2"), "+25%") << "single";
    EXPECT_EQ(Text(t, "Text_6_2"), "+25%") << "the melee share on both lines";
}

TEST_F(RoomsTest, TheWarehouseListsUpToThreeCargoLines) {
    auto hold = RoomOf<Warehouse>(RoomTypeId::warehouse);
    // Empties the hold first, so that cargo from the new game cannot fill a line.
    User().team.remainStorageNum.clear();
    hold->InitUI();
    const DecendantsBag& w = WarehouseUI::GetInstance()->WarehouseUIDecendantsBag;
    // Takes one part from each of the three lines, and a different column each time. Lines count
    // from 0.
    for (const char* part : {"goodName0", "goodNum1", "goodPrice2"}) EXPECT_FALSE(Shown(w, part)) << part;
    GoodStuct a, b;
    a.name = "goods_a";
    a.num = 7;
    a.price = 120;
    b.name = "goods_b";
    b.num = 3;
    User().team.remainStorageNum = {a, b};
    WarehouseUI::GetInstance()->Refresh();
    EXPECT_TRUE(Shown(w, "goodName0"));
    EXPECT_EQ(Text(w, "goodNum0"), "7");
    EXPECT_EQ(Text(w, "goodPrice0"), "120");
    EXPECT_TRUE(Shown(w, "goodNum1"));
    EXPECT_FALSE(Shown(w, "goodName2"));
    EXPECT_EQ(Text(w, "Text_5"), std::to_string(hold->GetStorage()));
}

TEST_F(RoomsTest, ACrewedRoomShowsItsSailorsFigureAndAnEmptyOneItsPicture) {
    using Bag = const DecendantsBag& (*)();
    // The panels share no common way to reach their bags, so each kind is paired with a small
    // function that fetches its own. It is called again for each check, after the panel has been
    // opened. The warehouse is left out because it shows a figure without a sailor and is tested
    // at the end.
    const std::vector<std::pair<RoomTypeId, Bag>> kinds = {
        {RoomTypeId::captain, []() -> const DecendantsBag& { return CaptainroomUI::GetInstance()->CaptainroomUIDecendantsBag; }},
        {RoomTypeId::sailorroom, []() -> const DecendantsBag& { return SailorRoomUI::GetInstance()->SailorRoomUIDecendantsBag; }},
        {RoomTypeId::engineroom, []() -> const DecendantsBag& { return EngineroomUI::GetInstance()->EngineroomUIDecendantsBag; }},
        {RoomTypeId::cannonroom, []() -> const DecendantsBag& { return CannonroomUI::GetInstance()->CannonroomUIDecendantsBag; }},
        {RoomTypeId::kitchen, []() -> const DecendantsBag& { return KitchenUI::GetInstance()->KitchenUIDecendantsBag; }},
        {RoomTypeId::warroom, []() -> const DecendantsBag& { return StaffroomUI::GetInstance()->StaffroomUIDecendantsBag; }},
        {RoomTypeId::trainingroom, []() -> const DecendantsBag& { return TrainingroomUI::GetInstance()->TrainingroomUIDecendantsBag; }}};
    SailorPtr hand = Hire("6039");
    const std::string anime = hand->sailorConf.anime;
    // The figure's name is checked against this prefix below, and an empty one would make that
    // check nearly meaningless.
    ASSERT_FALSE(anime.empty());
    for (const auto& [kind, bagOf] : kinds) {
        const int k = static_cast<int>(kind);
        RoomPtr room = RoomOf<Room>(kind);
        ASSERT_TRUE(room) << k;
        room->InitUI();
        // Nobody is seated yet, since the end of the loop frees the sailor again, so the room's
        // picture must show and no figure.
        EXPECT_TRUE(Shown(bagOf(), "background_1")) << k;
        EXPECT_FALSE(Shown(bagOf(), "anim")) << k;

        User().AddSailorToRoom(hand->UUID, S(), *room);
        room->InitUI();
        eng::GameObject* figure = Part(bagOf(), "anim");
        ASSERT_TRUE(figure) << k;
        // rfind with position 0 looks at the start alone, so this means "begins with the sailor's
        // anime name and an underscore".
        EXPECT_EQ(figure->name.rfind(anime + "_", 0), 0u) << k << " " << figure->name;
        EXPECT_TRUE(figure->activeSelf()) << k;
        EXPECT_FALSE(Shown(bagOf(), "background_1")) << k;
        // A redraw (the level-up's) puts a fresh figure in and lets the old one go.
        room->Refresh();
        ASSERT_TRUE(Part(bagOf(), "anim")) << k;
        // Both checks are needed: another pointer proves that a new figure came in, and alive()
        // that the old one was not left behind it.
        EXPECT_NE(Part(bagOf(), "anim"), figure) << k;
        EXPECT_FALSE(figure->alive()) << k;
        EXPECT_TRUE(Shown(bagOf(), "anim")) << k;
        // Without this the next room would be entered with the sailor still seated in the last
        // one.
        User().RemoveSailorFromRoom(hand->UUID);
    }
    // The hold has a hand at work though nobody is seated there.
    RoomOf<Warehouse>(RoomTypeId::warehouse)->InitUI();
    const DecendantsBag& w = WarehouseUI::GetInstance()->WarehouseUIDecendantsBag;
    EXPECT_TRUE(Shown(w, "anim"));
    EXPECT_FALSE(Shown(w, "background_1"));
}

// ---- the level-up strip ----

class LevelUpTest : public RoomsTest {
protected:
    // The level-1 room that the strip points at. Tests read its costs and also change them, as the
    // strip takes them from this object.
    std::shared_ptr<Kitchen> kitchen;
    void SetUp() override {
        RoomsTest::SetUp();
        // Well above the kitchen's level, so the ship does not refuse a level-up unless a test
        // lowers it.
        S().lv = 5;
        kitchen = RoomOf<Kitchen>(RoomTypeId::kitchen);
        kitchen->InitUI();
    }
    // Changes the stock without redrawing. A test that looks at the strip's figures calls Refresh
    // itself; one that presses the button needs no redraw.
    void Give(int64_t money, int32_t wood, int32_t iron) {
        User().money = money;
        User().materialBag.clear();
        if (wood) User().materialBag["6001"] = wood;
        if (iron) User().materialBag["6004"] = iron;
    }
    // Goes through the strip's real button, so its wiring is tested along with the checks behind
    // it.
    void Press() {
        Tap(Part(Strip(), "Button_1"));
        h->Step(1);
    }
};

TEST_F(LevelUpTest, TheStripShowsThisStepsCostAgainstTheStock) {
    // The stock is shown in thousands with halves rounded to even: 2.5 becomes "2k" and 3.5
    // becomes "4k". Cutting off would give 2 and 3, rounding up 3 and 4.
    Give(0, 2500, 3500);
    LvUpUI::GetInstance()->Refresh();
    EXPECT_EQ(Text(Strip(), "Text_25"), kitchen->upmessage);
    EXPECT_EQ(Text(Strip(), "Button_1_Text_2"), std::to_string(kitchen->upgradegold));
    EXPECT_EQ(Text(Strip(), "Item_1_Text1"), std::to_string(kitchen->material.at("6001")));
    EXPECT_EQ(Text(Strip(), "Item_1_Text2"), "/2k");
    EXPECT_EQ(Text(Strip(), "Item_2_Text2"), "/4k");
    EXPECT_TRUE(SameColor(ColorOf(Strip(), "Item_1_Text1"), roomui::kGreen));
    Give(0, 1, 0);
    LvUpUI::GetInstance()->Refresh();
    // One piece is less than the step costs, so the amount asked turns red.
    EXPECT_TRUE(SameColor(ColorOf(Strip(), "Item_1_Text1"), Global::InsufficentRed));

    // A row without materials still writes its gold and hides the cost part; a shorter list hides
    // the slots it does not use.
    kitchen->material.clear();
    kitchen->upgradegold = 4321;
    LvUpUI::GetInstance()->Refresh();
    EXPECT_EQ(Text(Strip(), "Button_1_Text_2"), "4321");
    EXPECT_FALSE(Shown(Strip(), "content"));
    // One entry brings the cost part back, but the second slot, which was in use before, has to be
    // hidden.
    kitchen->material = {{"6001", 3}};
    LvUpUI::GetInstance()->Refresh();
    EXPECT_TRUE(Shown(Strip(), "content"));
    EXPECT_TRUE(Shown(Strip(), "Item_1"));
    EXPECT_FALSE(Shown(Strip(), "Item_2"));
}

TEST_F(LevelUpTest, LevelThenGoldThenMaterialsAreTestedAndNothingIsPaidOnARefusal) {
    const int64_t gold = kitchen->upgradegold;
    // Kept from before the loop so that the cases are built from the real cost of this step.
    const int32_t wood = kitchen->material.at("6001"), iron = kitchen->material.at("6004");
    struct Case {
        const char* what;
        int shipLv;
        int64_t money;
        int32_t wood;
        const char* refusal;
    };
    // Each case passes the tests that come before its own and fails there. The first has ten times
    // the gold and wood, so just the ship's level can stop it; the last has exactly enough gold
    // and is one short in wood.
    for (const Case& c : {Case{"ship level", 1, gold * 10, wood * 10, "Tid_831"},
                          Case{"gold", 5, gold - 1, wood * 10, "Tid_648"},
                          Case{"materials", 5, gold, wood - 1, "Tid_649"}}) {
        S().lv = c.shipLv;
        Give(c.money, c.wood, iron);
        Press();
        EXPECT_EQ(Reminder(), Tx(c.refusal)) << c.what;
        EXPECT_EQ(kitchen->lv, 1) << c.what;
        // Matters most in the materials case: the gold test has passed by then, but the gold must
        // not be taken until the materials have passed too.
        EXPECT_EQ(User().money, c.money) << c.what;
        EXPECT_EQ(User().materialBag.at("6001"), c.wood) << c.what;
        // Closes the box so that the next case reads its own message and not this one.
        DropReminder();
    }
    // A material the bag does not hold at all is short, even at 0.
    S().lv = 5;
    Give(gold, wood, iron);
    // The step now asks for 0 of a material that has no entry in the bag. The check looks for the
    // entry itself, so a missing one is refused even though 0 would be covered.
    kitchen->material["6002"] = 0;
    Press();
    EXPECT_EQ(Reminder(), Tx("Tid_649"));
    DropReminder();
}

// Here exactly the price is enough, unlike the star-up on the sailor card, which wants more money
// than the price.
TEST_F(LevelUpTest, MoneyEqualToTheCostPaysRaisesRedrawsAndTheMateSpeaks) {
    // Copied before the press, because the level-up replaces the room's costs with those of the
    // next step.
    const int64_t gold = kitchen->upgradegold;
    const int32_t wood = kitchen->material.at("6001"), iron = kitchen->material.at("6004");
    // Exactly the gold and four spare wood, so 0 and 4 must be left: the price is taken once.
    Give(gold, wood + 4, iron);
    Press();
    EXPECT_EQ(Reminder(), "");
    EXPECT_EQ(kitchen->lv, 2);
    EXPECT_EQ(User().money, 0);
    EXPECT_EQ(User().materialBag.at("6001"), 4);
    // Panel and strip are both checked, since the level stands on one and the next price on the
    // other.
    EXPECT_EQ(Text(KitchenUI::GetInstance()->KitchenUIDecendantsBag, "Text_4"), "2" + Tx("chatId_237"));
    EXPECT_EQ(Text(Strip(), "Button_1_Text_2"), std::to_string(kitchen->upgradegold));
    EXPECT_NE(kitchen->upgradegold, gold) << "the next step's cost at once";
    EXPECT_TRUE(Said("Tid_857"));
}

TEST_F(LevelUpTest, ALevelEightRoomIsRefusedBeforeAnyPayment) {
    // The ship's level is above the room's and the stock is ample, so what is left to refuse is
    // the room's own level 8. The message is the same as for a ship whose level is too low.
    S().lv = 12;
    kitchen->InitLv(8);
    Give(1000000, 999, 999);
    eng::LogCapture log;
    Press();
    EXPECT_EQ(Reminder(), Tx("Tid_831"));
    // The money must be untouched, as the refusal comes before the payment.
    EXPECT_EQ(User().money, 1000000);
    EXPECT_EQ(kitchen->lv, 8);
}
