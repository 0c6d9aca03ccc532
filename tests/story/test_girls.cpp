// The girls: the model's rules (relation, caps, events, quarters, Infatuation effects), a visit
// through her street lines and menu, and the gift and discovery choices with her replies.
#include <algorithm>
#include <string>
#include <vector>

#include "data/rows/items/GemConf.h"
#include "engine/ui/Graphic.h"
#include "governance/reports/ReportDiscoverUI.h"
#include "port/PortSenceUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/util/MathUtil.h"
#include "story/Girl.h"
#include "story/GirlUI.h"
#include "story/girls/GirlGiftDialog.h"
#include "story/girls/SaiKnowledgeUI.h"
#include "story/girls/SendGirlGift.h"
#include "tests/shell/ResourceChecks.h"
#include "tests/story/StoryFixture.h"

namespace {

// Drives a visit through the real panels: helpers put girls into the player's list, read the
// street box and tap buttons by object path. Tests of the model use the same list without opening
// a panel.
class GirlTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The day is fixed because later checks count from it: a contact made now is stored as
        // "400", and two quarters on is day 580.
        User().alldays = 400;
    }
    // The base Reset drops only the chat and cat singletons, so the panels of a visit are dropped
    // here, before the harness goes.
    void TearDown() override {
        GirlUI::DestroyInstance();
        GirlGiftDialog::DestroyInstance();
        StreetNpcChatUI::DestroyInstance();
        PortSenceUI::DestroyInstance();
        StoryTest::TearDown();
    }

    // The three numbers fill friendly in the order knowledge, gift, event. The result refers into
    // the player's list, and adding another girl may move its elements; a test with two girls
    // therefore fetches the first again through First().
    Girl& Meet(const std::string& id, int k = 0, int g = 0, int e = 0) {
        User().allGirls.emplace_back(id);
        Girl& girl = User().allGirls.back();
        girl.friendly = {k, g, e};
        return girl;
    }
    Girl& First() { return User().allGirls.front(); }

    // The lines of the open street box, or "" with none open.
    std::string Shown() const {
        if (!UIManager::GetSpecifiedUI("marketNPC3") || !StreetNpcChatUI::HasInstance()) return "";
        auto ui = StreetNpcChatUI::GetInstance();
        std::string all;
        if (ui->npcChatData)
            for (const std::string& l : ui->npcChatData->messageList) all += l;
        // Lines are joined with nothing between them, so comparing the result with Line(), which
        // gives a first line only, fits boxes of a single line.
        return all;
    }
    // The text of a GirlStory row's first line.
    static std::string Line(const std::string& chatid) { return LanguageUtil::get("GirlStory_" + chatid + "_1"); }

    // Reads the open box to its end, as taps would.
    void Read() {
        auto ui = StreetNpcChatUI::GetInstance();
        const size_t lines = ui->npcChatData ? ui->npcChatData->messageList.size() : 0;
        // The number of calls is fixed before the loop, so a following box that takes over
        // npcChatData does not lengthen it. Unlike ReadAll this reads one box, which lets a test
        // look at what comes next.
        for (size_t k = 0; k < 2 * lines && ui->npcChatData; ++k) ui->Next();
        h->Step(1);
    }
    bool MenuOpen() const { return UIManager::GetSpecifiedUI(GirlGiftDialog::PanelName) != nullptr; }
    void Tap(const std::string& path) {
        std::string why;
        // A failed ASSERT returns from this helper only; the test itself goes on with its next
        // statement.
        ASSERT_TRUE(h->Tap(path, &why)) << path << ": " << why;
        h->Step(1);
    }
    // Builds the full path of an object in her menu: "buttons/chat" becomes
    // "UI/girlGiftDialog(Clone)/buttons/chat". Detail does the same for the frame of the detail
    // panel.
    static std::string Menu(const std::string& rest) { return "UI/girlGiftDialog(Clone)/" + rest; }
    static std::string Detail(const std::string& rest) { return "UI/gift(Clone)/frame/" + rest; }
    std::string TextAt(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        // A missing object or text gives "(none)", which keeps it apart from a label that is there
        // but empty, as the page label is at first.
        return t ? t->text() : std::string("(none)");
    }
    bool ActiveAt(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        // False for an object hidden through a parent and also for a path that finds nothing.
        return g && g->activeInHierarchy();
    }
    // A visit up to her menu.
    void VisitToMenu(Girl& girl) {
        GirlUI::InitGirlUI(girl);
        h->Step(1);
        // A visit may put a meeting line or a gift line before the greeting, so boxes are read
        // until the menu appears. The limit of four turns a visit that gets stuck into a failure
        // instead of an endless loop.
        for (int i = 0; i < 4 && !MenuOpen(); ++i) Read();
        ASSERT_TRUE(MenuOpen());
    }
};

// ---- the model ----

TEST_F(GirlTest, RelationAtEachThresholdEdge) {
    struct Case {
        int k, g, e;
        Relation want;
    };
    // All the limits of a level must be met: 100, 100, 70 for Infatuation, 60, 60, 20 for Love,
    // and 30, 30 with any event value for Favorable. One point short in a single value drops her:
    // 59,100,100 misses Love on knowledge alone.
    for (const Case& c : {Case{100, 100, 70, Relation::Infatuation}, Case{100, 100, 69, Relation::Love},
                          Case{99, 100, 100, Relation::Love}, Case{60, 60, 20, Relation::Love},
                          Case{60, 60, 19, Relation::Favorable}, Case{59, 100, 100, Relation::Favorable},
                          Case{30, 30, 0, Relation::Favorable}, Case{30, 29, 100, Relation::Dislike},
                          Case{-5, 100, 100, Relation::Dislike}}) {
        Girl g("girl_1");
        g.friendly = {c.k, c.g, c.e};
        EXPECT_EQ(g.GetRelation(), c.want) << c.k << "," << c.g << "," << c.e;
    }
}

// The return value is the full gain, while the stored value stops at 100, so a caller can tell the
// player of a gain that no longer fits.
TEST_F(GirlTest, GainsAreCappedAtOneHundredAndReturnedWhole) {
    Girl& g = Meet("girl_1", 95, 95, 95);  // likes kind 3 finds and kind 4 gems
    auto gem4 = GemConf::ById("gem_4");    // kind 4, love 9
    auto gem5 = GemConf::ById("gem_5");    // kind 5, love 10
    ASSERT_TRUE(gem4 && gem5);
    // Love 9 is doubled for her kind to 18; 95 + 18 would be 113, so 100 is stored.
    EXPECT_EQ(g.AddGiftFriendly(*gem4), 18);
    EXPECT_EQ(g.GetGiftFriendly(), 100);
    EXPECT_EQ(g.AddGiftFriendly(*gem5), 10) << "full already: the gain is still told";
    EXPECT_EQ(g.GetGiftFriendly(), 100);

    struct Find {
        const char* id;
        int gain;
    };
    // C 2, B 4, A 8 doubled for her kind, S 15, SS 30, any other grade 0.
    for (const Find& f : {Find{"disc_1", 2}, Find{"disc_2", 4}, Find{"disc_3", 16}, Find{"disc_4", 15},
                          Find{"disc_5", 30}, Find{"disc_8", 0}})
        EXPECT_EQ(g.AddKnowledgeFriendly(Discovry(f.id)), f.gain) << f.id;
    // From 95 the first find makes 97, the second would make 101 and is cut to 100, and the others
    // change nothing.
    EXPECT_EQ(g.GetKnowledgeFriendly(), 100);

    // The second argument marks that event as answered; 95 + 15 is cut to 100.
    g.AddEventFriendly(15, 3);
    EXPECT_EQ(g.GetEventFriendly(), 100);
    EXPECT_TRUE(g.GetTalkEvents()[3]);
    // Without an event position only the value changes: 100 - 120 = -20.
    g.AddEventFriendly(-120);
    EXPECT_EQ(g.GetEventFriendly(), -20) << "no floor";
}

TEST_F(GirlTest, OnlyTheFirstUnansweredEventIsTried) {
    Girl& g = Meet("girl_1");
    EXPECT_FALSE(g.CheckTalkEvent()) << "knowledge 0 is below 10";
    g.friendly = {10, 0, 0};
    auto first = g.CheckTalkEvent();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, "girlevent_1_1");
    EXPECT_EQ(first->index, 0);

    // With positions 0 and 1 answered, 2 is the first open one. Knowledge 50 is enough for it, but
    // gift 29 is one short.
    g.talkEvents[0] = g.talkEvents[1] = true;
    g.friendly = {50, 29, 0};
    EXPECT_FALSE(g.CheckTalkEvent()) << "position 2 needs both at 30; position 3 is never tried";
    g.friendly = {30, 30, 0};
    auto third = g.CheckTalkEvent();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->id, "girlevent_1_3");
    EXPECT_EQ(third->index, 2);

    g.talkEvents.assign(7, true);
    g.friendly = {100, 100, 100};
    EXPECT_FALSE(g.CheckTalkEvent());
    // Opens the last flag again with all values full, so the only thing lacking is an event for
    // that position.
    g.talkEvents[6] = false;
    EXPECT_FALSE(g.CheckTalkEvent()) << "due, but her chain has three events: none at position 6";
}

TEST_F(GirlTest, SavedFlagsAreMadeSeven) {
    for (size_t saved : {0u, 3u, 7u, 9u}) {
        Girl g;
        g.id = "girl_1";
        // The flags are put on a bare record so that they have an odd length when GetTalkEvents is
        // asked. It fills up with false or cuts to seven: 3 saved flags give three true and four
        // false, 9 give seven true.
        g.talkEvents.assign(saved, true);
        const std::vector<bool>& flags = g.GetTalkEvents();
        ASSERT_EQ(flags.size(), 7u) << saved;
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(flags[i], i < saved) << saved << " flag " << i;
    }
}

TEST_F(GirlTest, ContactTimeAndQuarters) {
    Girl& g = Meet("girl_1");
    EXPECT_FALSE(g.BeyondQuarter(2)) << "never met";
    g.mailCount = 2;
    // Stores the current day as text and also sets the mail count back to 0.
    g.RecordLastTime();
    EXPECT_EQ(g.GetLastTime(), "400");
    EXPECT_EQ(g.mailCount, 0);
    // Two quarters are 180 days. From day 400, day 579 is 179 days on and still within them; day
    // 580 is exactly 180 and counts as beyond.
    User().alldays = 579;
    EXPECT_FALSE(g.BeyondQuarter(2));
    User().alldays = 580;
    EXPECT_TRUE(g.BeyondQuarter(2));
}

TEST_F(GirlTest, InfatuationEffectsComeFromTheFirstInfatuatedGirlHoldingThem) {
    // Event 69 is one below the limit for Infatuation, so with no other girl met the answer is 0.
    Meet("girl_1", 100, 100, 69);  // Love: her effects do not count
    EXPECT_FLOAT_EQ(GirlConf::JudgeInfatuationEffect("3"), 0.f);
    Meet("girl_2", 100, 100, 70);  // 1,1;4,0.05;6803,5
    // Raises girl_1 over the limit after girl_2 was added. Her place in the player's list now puts
    // her first, and the reference is fetched anew because the list has grown since.
    First().friendly[2] = 70;      // girl_1 now first: 1,1;2,0.1;3,0.05;6093,2000
    EXPECT_FLOAT_EQ(GirlConf::JudgeInfatuationEffect("2"), 0.1f);
    EXPECT_FLOAT_EQ(GirlConf::JudgeInfatuationEffect("4"), 0.05f) << "girl_1 lacks it: the second counts";
    EXPECT_FLOAT_EQ(GirlConf::JudgeInfatuationEffect("6803"), 5.f);
    EXPECT_FLOAT_EQ(GirlConf::JudgeInfatuationEffect("6093"), 2000.f);
    EXPECT_FLOAT_EQ(GirlConf::JudgeInfatuationEffect("7"), 0.f);
    EXPECT_FLOAT_EQ(GirlConf::JudgeInfatuationEffect(""), 0.f);
}

// ---- the visit ----

TEST_F(GirlTest, FirstVisitMeetsThenGreetsThenOffersTheMenu) {
    Girl& g = Meet("girl_1");
    GirlUI::InitGirlUI(g);
    h->Step(1);
    // The contact is recorded when the visit opens, before a line has been read.
    EXPECT_EQ(g.GetLastTime(), "400");
    EXPECT_TRUE(UIManager::GetSpecifiedUI(GirlUI::BackGroundName));
    EXPECT_EQ(Shown(), Line("girl_1_firstc"));
    EXPECT_FALSE(MenuOpen());
    Read();
    EXPECT_EQ(Shown(), Line("girl_1_normalS"));
    EXPECT_FALSE(MenuOpen()) << "the greeting types first";
    Read();
    ASSERT_TRUE(MenuOpen());
    EXPECT_TRUE(UIManager::GetSpecifiedUI("marketNPC3")) << "the greeting stays under the menu";
    const std::vector<std::string> stack = UIManager::StackNames();
    // Gives a panel's position in the stack, counted from the bottom; a name that is not there
    // gives the size of the stack.
    const auto at = [&](const std::string& n) { return std::find(stack.begin(), stack.end(), n) - stack.begin(); };
    EXPECT_EQ(at("girlGiftDialog"), at("marketNPC3") + 1);
    EXPECT_EQ(stack.back(), "BackBtn");
    EXPECT_FALSE(ActiveAt("UI/girlGiftDialogBackGround(Clone)/backBtn"));
    EXPECT_TRUE(ActiveAt(Menu("buttons/chat")));

    // Back: the building shows again.
    Tap("UI/BackBtn(Clone)/BackBtn_body/backBtn");
    // Leaving has to close the background and the street box and lower the street flag as well, or
    // the visit would still seem to be going on.
    EXPECT_FALSE(UIManager::GetSpecifiedUI(GirlUI::BackGroundName));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("marketNPC3"));
    EXPECT_FALSE(Grid::role->streetFlag);

    // A second visit: no first-meeting line.
    GirlUI::InitGirlUI(g);
    h->Step(1);
    // The first visit left a contact time, so she now counts as met and starts with the greeting.
    EXPECT_EQ(Shown(), Line("girl_1_normalS"));
}

TEST_F(GirlTest, InfatuationGiftOncePerVisitStartAndYear) {
    Girl& g = Meet("girl_1", 100, 100, 70);
    // Any contact time makes her count as met, which keeps the first-meeting line out of the way.
    g.contactTime = "1";
    // Stocks are noted beforehand, since the starting player data may already hold some; the
    // checks compare only what was added.
    const int32_t money = User().GetMaterialNum("6093"), m1 = User().GetMaterialNum("7001"),
                  m2 = User().GetMaterialNum("7002");
    // Fixes the random choice of the pack. It has to be set before the visit opens, because the
    // draw belongs to the gift that the visit starts.
    MathUtil::ForceDraws({2});  // the second pack: 7001,2;7002,1
    GirlUI::InitGirlUI(g);
    h->Step(1);
    EXPECT_EQ(Shown(), Line("girl_1_loveSup"));
    Read();
    EXPECT_TRUE(g.isLoveSupGift);
    EXPECT_EQ(User().GetMaterialNum("7001"), m1 + 2);
    EXPECT_EQ(User().GetMaterialNum("7002"), m2 + 1);
    // The 2000 comes from her own effect "6093,2000", on top of the pack that was drawn.
    EXPECT_EQ(User().GetMaterialNum("6093"), money + 2000) << "an item id: that many";
    EXPECT_EQ(Shown(), Line("girl_1_loveS"));
    Read();
    ASSERT_TRUE(MenuOpen());

    // Every return to the greeting comes without typing and without a second gift.
    Tap(Menu("buttons/chat"));
    EXPECT_EQ(Shown(), Line("girlevent_1_1")) << "knowledge 100 makes her first event due";
    // Drops the event unanswered and asks for the greeting directly. The menu is then up after one
    // frame with no Read in between, and the unchanged money below shows that no second gift came.
    GirlUI::ClearGirlUpUI();
    GirlUI::SeeChat(true);
    h->Step(1);
    EXPECT_TRUE(MenuOpen()) << "a schedule greeting ends by itself";
    EXPECT_EQ(User().GetMaterialNum("6093"), money + 2000);

    // Leaves and visits again on the same day, so the gift line must stay away although she is
    // still infatuated.
    GirlUI::BackBtnFun();
    GirlUI::InitGirlUI(g);
    h->Step(1);
    EXPECT_EQ(Shown(), Line("girl_1_loveS")) << "the same year: only the greeting";
    EXPECT_EQ(User().GetMaterialNum("6093"), money + 2000);
}

TEST_F(GirlTest, GossipIsAnsweredOnlyWhenItsAnswerIsRead) {
    // Knowledge 10 is exactly what her first event needs, and gift 0 keeps the second from being
    // due afterwards.
    Girl& g = Meet("girl_1", 10, 0, 0);
    g.contactTime = "1";
    VisitToMenu(g);
    Tap(Menu("buttons/chat"));
    EXPECT_FALSE(MenuOpen()) << "while the event plays the menu is closed";
    EXPECT_FALSE(UIManager::GetSpecifiedUI("BackBtn"));
    EXPECT_TRUE(ActiveAt("UI/girlGiftDialogBackGround(Clone)/backBtn"));
    EXPECT_EQ(Shown(), Line("girlevent_1_1"));
    Read();
    // The answers appear only after the lines of the event have been read.
    EXPECT_TRUE(ActiveAt("UI/marketNPC3(Clone)/bg/yesornotalk"));
    EXPECT_EQ(TextAt("UI/marketNPC3(Clone)/bg/yesornotalk/NoBtn/NoBtn_Text"), LanguageUtil::get("girlevent_1_1_A"));
    Tap("UI/marketNPC3(Clone)/bg/yesornotalk/NoBtn");
    EXPECT_EQ(Shown(), Line("girlevent_1_1_A")) << "NoBtn is answer A";

    // Left before the answer was read: nothing counts, and the event comes again.
    GirlUI::BackBtnFun();
    // Choosing has shown the reply but not yet counted it. The points and the flag come when the
    // reply is read to its end, so a player who leaves early meets the same question again.
    EXPECT_EQ(g.GetEventFriendly(), 0);
    EXPECT_FALSE(g.GetTalkEvents()[0]);
    VisitToMenu(g);
    Tap(Menu("buttons/chat"));
    EXPECT_EQ(Shown(), Line("girlevent_1_1"));
    Read();
    Tap("UI/marketNPC3(Clone)/bg/yesornotalk/YesBtn");
    EXPECT_EQ(Shown(), Line("girlevent_1_1_B")) << "YesBtn is answer B";
    Read();
    // Answer B costs 2 points, and with no floor the value goes from 0 to -2. The flag is set even
    // though the answer was a bad one.
    EXPECT_EQ(g.GetEventFriendly(), -2);
    EXPECT_TRUE(g.GetTalkEvents()[0]);
    // After the reply a single button waits to be tapped; the menu and greeting come back through
    // it.
    ASSERT_TRUE(ActiveAt("UI/marketNPC3(Clone)/bg/share_3"));
    Tap("UI/marketNPC3(Clone)/bg/share_3/YesBtn_share_3");
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(Shown(), Line("girl_1_normalS"));

    // The next event is not due (gift 0 < 20): her chat by relation, then the greeting again.
    Tap(Menu("buttons/chat"));
    EXPECT_EQ(Shown(), Line("girl_1_normalc"));
    Read();
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(Shown(), Line("girl_1_normalS"));
}

// ---- gifts and discoveries ----

TEST_F(GirlTest, FullAffectionOrNothingToOfferSaysSo) {
    // Knowledge and gift are full, while a find and a gem are there to offer, so the refusal can
    // only come from the full values. Event 0 keeps her below Infatuation and its gift line away.
    Girl& g = Meet("girl_1", 100, 100, 0);
    g.contactTime = "1";
    User().discovryBag.emplace_back("disc_1");
    User().backpack.treasureBag = {"gem_1"};
    VisitToMenu(g);
    Tap(Menu("buttons/discovery"));
    EXPECT_EQ(Shown(), Line("girl_1_noD"));
    Read();
    ASSERT_TRUE(MenuOpen());
    Tap(Menu("buttons/gift"));
    EXPECT_EQ(Shown(), Line("girl_1_noG"));
    Read();
    ASSERT_TRUE(MenuOpen());

    // Now the other way round: there is room for both values but nothing to give. The find is
    // still in the bag, but being told already it does not count as something to offer.
    g.friendly = {0, 0, 0};
    User().discovryBag.front().isCommit = true;
    User().backpack.treasureBag.clear();
    Tap(Menu("buttons/discovery"));
    EXPECT_EQ(Shown(), LanguageUtil::get("Tid_1024"));
    Read();
    ASSERT_TRUE(MenuOpen());
    Tap(Menu("buttons/gift"));
    EXPECT_EQ(Shown(), LanguageUtil::get("Tid_1027"));
    Read();
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(Shown(), Line("girl_1_normalS"));
}

TEST_F(GirlTest, RepliesOnBothSidesOfEachThreshold) {
    const Girl girl("girl_1");
    const GirlConf* c = girl.GetConf();
    ASSERT_TRUE(c);
    struct Case {
        int gain;
        // References into the girl's table row, which c points to, so the texts are compared
        // without being copied.
        const std::string& find;
        const std::string& gem;
    };
    // The two scales differ. Finds change at 5 and above 20, gems at 10 and at 20, so a gain of 20
    // is still the middle reply for a find but already the best one for a gem.
    for (const Case& k : {Case{4, c->kindD, c->kindG}, Case{5, c->likeD, c->kindG}, Case{9, c->likeD, c->kindG},
                          Case{10, c->likeD, c->likeG}, Case{19, c->likeD, c->likeG}, Case{20, c->likeD, c->loveG},
                          Case{21, c->loveD, c->loveG}}) {
        EXPECT_EQ(SailKnowledgeConfirm::Reply(*c, k.gain), k.find) << k.gain;
        EXPECT_EQ(GirlGiftComfirm::Reply(*c, k.gain), k.gem) << k.gain;
    }
}

TEST_F(GirlTest, GiftListPagesAndGivesOneOfTwo) {
    Girl& g = Meet("girl_1");
    g.contactTime = "1";
    // A page has twelve cells, so the gem_1 entries fill the first and the two gem_4 stand in
    // cells 0 and 1 of the second.
    std::vector<std::string> gems(12, "gem_1");
    gems.push_back("gem_4");
    gems.push_back("gem_4");
    User().backpack.treasureBag = gems;  // 14: two pages
    VisitToMenu(g);
    Tap(Menu("buttons/gift"));
    EXPECT_EQ(Shown(), LanguageUtil::get("Tid_1037"));
    Read();
    ASSERT_TRUE(MenuOpen());
    h->Step(1);
    ASSERT_TRUE(ActiveAt(Menu("giftBox")));
    EXPECT_FALSE(ActiveAt(Menu("buttons")));
    EXPECT_TRUE(ActiveAt(Menu("buttons1/cancelBtn")));
    EXPECT_TRUE(ActiveAt(Menu("giftBox/cell11/icon")));
    EXPECT_EQ(TextAt(Menu("giftBox/pageText")), "") << "opening the list writes no label";
    Tap(Menu("giftBox/leftBtn"));
    EXPECT_EQ(TextAt(Menu("giftBox/pageText")), "") << "nothing before the first page";
    Tap(Menu("giftBox/rightBtn"));
    EXPECT_EQ(TextAt(Menu("giftBox/pageText")), "2/2");
    EXPECT_TRUE(ActiveAt(Menu("giftBox/cell1/icon")));
    EXPECT_FALSE(ActiveAt(Menu("giftBox/cell2/icon")));
    Tap(Menu("giftBox/rightBtn"));
    EXPECT_EQ(TextAt(Menu("giftBox/pageText")), "2/2") << "nothing after the last page";
    // The second page holds two gems, so cell 5 is empty there.
    Tap(Menu("giftBox/cell5"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("gift")) << "an empty cell does nothing";

    Tap(Menu("giftBox/cell0"));  // the first gem_4
    ASSERT_TRUE(UIManager::GetSpecifiedUI("gift"));
    h->Step(1);
    auto row = GemConf::ById("gem_4");
    EXPECT_EQ(TextAt(Detail("nameTxt")), row->name);
    EXPECT_EQ(TextAt(Detail("rareTxt")), row->GetTypeName());
    Tap(Detail("reportBtn"));
    EXPECT_EQ(g.GetGiftFriendly(), 18) << "her kind: doubled";
    EXPECT_TRUE(g.isSendGift);
    // Two equal ids were in the bag and one must stay: the gift takes out a single entry, not each
    // match, and 14 become 13.
    EXPECT_EQ(std::count(User().backpack.treasureBag.begin(), User().backpack.treasureBag.end(), "gem_4"), 1);
    EXPECT_EQ(User().backpack.treasureBag.size(), 13u);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("gift"));
    // The menu closes while she replies and comes back once the reply is read. A gain of 18 lies
    // between 10 and 19, hence the middle reply.
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(Shown(), Line("girl_1_likeG"));
    Read();
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(Shown(), Line("girl_1_normalS"));
}

TEST_F(GirlTest, DiscoveryListPagesAndAReportCountsEverywhere) {
    Girl& g = Meet("girl_1");
    g.contactTime = "1";
    // The order matters: disc_3 stands fifth, so with four rows a page it is alone on the second
    // page, and its index in the bag is 4.
    for (const char* id : {"disc_1", "disc_2", "disc_4", "disc_5", "disc_3"}) User().discovryBag.emplace_back(id);
    User().discovryBag.emplace_back("disc_6");
    User().discovryBag.back().isCommit = true;  // told at a port already: never offered
    VisitToMenu(g);
    Tap(Menu("buttons/discovery"));
    EXPECT_EQ(Shown(), LanguageUtil::get("Tid_1036"));
    Read();
    h->Step(1);
    ASSERT_TRUE(ActiveAt(Menu("discoveryBox")));
    EXPECT_EQ(TextAt(Menu("discoveryBox/bg3_Text1")), "1/2");
    EXPECT_FALSE(ActiveAt(Menu("discoveryBox/bg3_l")));
    EXPECT_TRUE(ActiveAt(Menu("discoveryBox/bg3_r")));
    EXPECT_TRUE(ActiveAt(Menu("discoveryBox/bg3_4")));
    Tap(Menu("discoveryBox/bg3_r"));
    EXPECT_EQ(TextAt(Menu("discoveryBox/bg3_Text1")), "2/2");
    EXPECT_TRUE(ActiveAt(Menu("discoveryBox/bg3_l")));
    EXPECT_FALSE(ActiveAt(Menu("discoveryBox/bg3_r")));
    // Six finds would also make two pages, so the "2/2" proves nothing about disc_6; the hidden
    // second row shows that it was left out.
    EXPECT_FALSE(ActiveAt(Menu("discoveryBox/bg3_2")));
    auto a = Discovry("disc_3");
    EXPECT_EQ(TextAt(Menu("discoveryBox/bg3_1/bg3_1_Text_1")), a.GetConf()->name);
    EXPECT_EQ(TextAt(Menu("discoveryBox/bg3_1/bg3_1_Text_3")),
              "A" + LanguageUtil::get("Tid_752") + a.GetConf()->GetTypeName());

    Tap(Menu("discoveryBox/bg3_1"));
    ASSERT_TRUE(UIManager::GetSpecifiedUI("gift"));
    h->Step(1);
    EXPECT_EQ(TextAt(Detail("Tid_002")), LanguageUtil::get("Tid_931"));
    EXPECT_EQ(TextAt(Detail("Tid_001")), LanguageUtil::get("Tid_1028"));
    // Cancelling closes the detail only. The list stays open on the same page, so the same row can
    // be tapped again.
    Tap(Detail("cancelBtn"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("gift"));
    Tap(Menu("discoveryBox/bg3_1"));
    h->Step(1);
    Tap(Detail("reportBtn"));
    // Grade A gives 8, doubled for her kind to 16, which is also why the middle reply for finds
    // follows below.
    EXPECT_EQ(g.GetKnowledgeFriendly(), 16) << "grade A of her kind";
    EXPECT_TRUE(g.isKnowledge);
    EXPECT_TRUE(User().discovryBag[4].isCommit) << "the bag's own record";
    std::vector<Discovry> left = ReportDiscoverUI::GetNotData();
    // Five finds were untold before and one has now been told to her. The port's report list goes
    // by the same flag, so it no longer offers disc_3 either.
    EXPECT_EQ(left.size(), 4u);
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const Discovry& d) { return d.id == "disc_3"; }));
    EXPECT_EQ(Shown(), Line("girl_1_likeD"));
    Read();
    EXPECT_TRUE(MenuOpen());
}

TEST_F(GirlTest, MissingRowsNeverStallTheVisit) {
    // No rows: no visit, the record kept.
    Girl& ghost = Meet("girl_9");
    // With no rows for her the visit does not open even its background, so there is nothing left
    // to close, and her record stays in the player's list.
    GirlUI::InitGirlUI(ghost);
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI(GirlUI::BackGroundName));
    EXPECT_EQ(User().allGirls.size(), 1u);

    // A line that cannot be read is skipped: what follows it runs in its place.
    int skipped = 0, played = 0;
    // The last two arguments are what runs after the line has been read and what runs if it cannot
    // be shown. No frame is stepped before the checks, so the second must have run inside the call
    // itself, exactly once.
    GirlUI::Say("no_such_line", 420, false, 0, false, [&] { ++played; }, [&] { ++skipped; });
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(Grid::role->streetNpcChatList.empty());
    EXPECT_FALSE(UIManager::GetSpecifiedUI("marketNPC3"));
}

using GirlResources = EngineTest;
// Uses the engine fixture directly: it only looks for parts in the shipped panels and needs no
// player, story tables or visit.
TEST_F(GirlResources, TheShippedPanelsHaveTheirParts) {
    // Each gift cell has its own "icon" and "select", found by path.
    ExpectShippedPanels(GirlUI::RequiredParts(), {}, {"icon", "select"});
}

}  // namespace
