// Dialogue records, Role's queues and the NPC chat box, on small fixture dialogue tables.
#include <gtest/gtest.h>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "cards/chat/CardEventChatUI.h"
#include "shell/chat/CardEventChatControl.h"
#include "battle/talk/BattleTalkControler.h"
#include "engine/audio/Audio.h"
#include "governance/PalaceMainUI.h"
#include "shell/audio/AudioUtil.h"
#include "story/TaskBag.h"
#include "shell/chat/MarketNpcChatUI.h"
#include "shell/dialogs/JudgeUI.h"
#include "story/Story.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "tests/engine/TestAssets.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/UseAssets.h"

namespace {
// Chats go through three queues in Role, each with its own busy flag: npcChatDataList with flag,
// streetNpcChatList with streetFlag, cardNpcChatList with cardFlag. The Init builders add a record
// to a queue, and the Play functions also open it when the flag is down. Tests that inspect queued
// records therefore raise the flag first. TimePause counts pause levels across the boxes, so many
// tests end by checking that the count is back where it should be.
class ChatTest : public EngineTest {
protected:
    // The asset folder is built on first use and then shared by the tests in the process, so no
    // test may write into it. Language tables that the fixture has no copy of are added as empty
    // objects.
    static const std::string& AssetsRoot() {
        static const TestAssets assets = [] {
            TestAssets a("tidemark-chat-");
            // The game's sounds, and a "talk" of our own so the chat boxes' sound can be counted: it
            // replaces the link to the game's, never the game's file.
            a.LinkGame({"Prefabs"})
                .LinkFiles("assets/sound", "sound")
                .CopyFiles("tests/shell/chat/sound", "sound")
                .Link("Sprites", "tests/shell/chat/Sprites")
                .CopyFiles("tests/shell/chat/JsonData", "JsonData")
                .AddMissing("JsonData", kLanguageTables, ".json", "{}");
            return a;
        }();
        return assets.path();
    }
    // The order matters: statics are cleared first, then the game's scenes are registered, and the
    // harness boots last because it starts in "Port". TimePause is cleared again after two frames
    // so that a test counts from 0 whatever the boot did.
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
        eng::testing::Harness::SetGame(
            [](const eng::testing::BootOptions&) {
                LoadingSceneManager::Register();
                for (const char* n : {"Login", "Port"}) {
                    // The scene callback runs long after this loop, so it captures its own copy of
                    // the name.
                    std::string name = n;
                    eng::SceneManager::RegisterScene(name, [name](eng::Scene&) {
                        eng::GameObject::Create(name + "Manager")->AddComponent<TestSceneManager>()->scene = name;
                    });
                }
            },
            "Port");
        eng::testing::BootOptions o;
        o.assetsDir = AssetsRoot();
        h = std::make_unique<eng::testing::Harness>(o);
        h->Step(2);
        TimePause::Clear();
    }
    // The harness goes first, while the game's registration and the singletons its objects may use
    // still exist; then the statics are reset for the next test.
    void TearDown() override {
        h.reset();
        eng::testing::Harness::SetGame(nullptr, "");
        Reset();
        EngineTest::TearDown();
    }
    // Runs both before and after a test, because these statics and singletons outlive the harness.
    // The new Role brings empty queues and lowered flags, and userData is left null: a test that
    // needs a player calls NewPlayer.
    static void Reset() {
        ForgetReadAssets();
        TimePause::Clear();
        Grid::role = std::make_shared<Role>();
        Global::PortBuildPeople = {"", ""};
        BattleSceneInitData::Refresh();
        Grid::userData.reset();
        NpcChatUI::DestroyInstance();
        StreetNpcChatUI::DestroyInstance();
        CardEventChatUI::DestroyInstance();
        PalaceMainUI::DestroyInstance();
        Global::NewBlackStroy = false;
    }
    static Role& role() { return *Grid::role; }
    // A missing object, or one without a Text, reads as an empty string just like an empty label.
    // Where an empty result is expected, the object's presence has to be checked separately.
    std::string TextAt(const std::string& path) const {
        eng::GameObject* g = h->Find(path);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    // Taps the background of the NpcChat box, not of the street or card box. Tapping steps frames
    // as well, so typing can go on during it unless the repeating call was cancelled.
    void Tap() {
        std::string why;
        EXPECT_TRUE(h->Tap("UI/NpcChat(Clone)/background_btn", &why)) << why;
        h->Step(1);
    }
    bool BoxOpen() const { return UIManager::GetSpecifiedUI("NpcChat") != nullptr; }
    // Reads the open NPC record to its end by hand (typing stopped): its callback runs.
    static void ReadNpcChat() {
        auto ui = NpcChatUI::GetInstance();
        if (NpcChatControl* c = ui->npcChatControl.get()) c->CancelInvokeRepeating();
        // The line count is taken up front because the record is gone once the box closes. A line
        // needs at most two Next calls, one to complete it and one to move on, so two lines take
        // up to 4; the loop stops early if the record disappears.
        const size_t lines = ui->npcChatData ? ui->npcChatData->messageList.size() : 0;
        for (size_t i = 0; i < 2 * lines && ui->npcChatData; ++i) ui->Next();
    }
    // The result is returned as well as checked so that a caller can wrap it in ASSERT_TRUE and
    // stop at the failed tap.
    bool TapOk(const std::string& path) {
        std::string why;
        const bool ok = h->Tap(path, &why);
        EXPECT_TRUE(ok) << path << ": " << why;
        h->Step(1);
        return ok;
    }
    // The reference belongs to Grid::userData and is valid until the next call, which replaces the
    // player.
    static UserData& NewPlayer() {
        Grid::userData = std::make_shared<UserData>();
        return *Grid::userData;
    }
    std::unique_ptr<eng::testing::Harness> h;
};

TEST_F(ChatTest, BuildersReadTablesInOrderAndFillBorrowedSpeaker) {
    role().flag = true;  // keep records in the queue
    ASSERT_TRUE(NpcChatData::InitNpcChatData("both", 420, "0", "", nullptr, false, 0));
    ASSERT_TRUE(NpcChatData::InitNpcChatData("storyonly", 420, "0", "", nullptr, false, 0));
    ASSERT_TRUE(NpcChatData::InitNpcChatData("two", 420, "0", "", nullptr, false, 0));
    // The "borrowed" row has no speaker of its own and takes icon and name from here. The pair is
    // changed again right after the build, so a record that looked it up later would show "后来者".
    Global::PortBuildPeople = {"6010", "老赌徒"};
    ASSERT_TRUE(NpcChatData::InitNpcChatData("borrowed", 420, "0", "", nullptr, false, 0));
    Global::PortBuildPeople = {"6011", "后来者"};
    auto& q = role().npcChatDataList;
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].messageList, std::vector<std::string>{"其他表的话"});  // "elsetalk" first
    EXPECT_EQ(q[1].messageList, std::vector<std::string>{"剧情表的话"});
    EXPECT_EQ(q[1].partList, std::vector<int>{2});                               // digit text
    EXPECT_EQ(q[2].messageList, (std::vector<std::string>{"第一句\n换行", "第二句"}));
    EXPECT_EQ(q[2].partList, (std::vector<int>{2, 1}));                          // text and number
    EXPECT_EQ(q[2].nameList, (std::vector<std::string>{"大副", "船长"}));        // surplus name dropped
    EXPECT_EQ(q[3].nameList, std::vector<std::string>{"老赌徒"});                // read at build time
    EXPECT_EQ(q[3].iconList, std::vector<std::string>{"6010"});
}

TEST_F(ChatTest, BadChatsQueueNothing) {
    role().flag = true;
    // A chat that cannot be built returns false and must not run its callback, hence the FAIL in
    // it.
    for (const char* id : {"nowhere", "fewnames", "slot3", "badpart"})
        EXPECT_FALSE(NpcChatData::InitNpcChatData(id, 420, "0", "", [] { FAIL(); }, false, 0)) << id;
    // Lists passed directly are checked too: part 0 is not a slot the box accepts.
    EXPECT_FALSE(NpcChatData::InitNpcChatData(std::vector<std::string>{"1"}, std::vector<int>{0},
                                              std::vector<std::string>{"n"}, std::vector<std::string>{"m"}, 420, "0",
                                              "", nullptr, false, 0));
    EXPECT_TRUE(role().npcChatDataList.empty());
    role().flag = false;
    // With the flag down Play would open a box at once. As nothing was queued, no box appears and
    // no pause level is taken that someone would have to give back.
    NpcChatControl::PlayNpcChat("nowhere", 420, "0", "", [] { FAIL(); }, false, 0);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TimePause::GetCount(), 0);
    // Slot 3 is the street box's.
    EXPECT_TRUE(StreetNpcChatData::InitNpcChatData("params", 0, "0", "", nullptr, false, 0, false));
}

TEST_F(ChatTest, ReusedListKeepsItsPlaceholderAndParamsFillOnlyWhatIsGiven) {
    role().flag = true;
    // "9999" is the placeholder icon that a build replaces with the current PortBuildPeople icon.
    // The replacement must be made in the record's copy: if it changed this list, the second build
    // would find "6010" and no longer pick up "6011".
    const std::vector<std::string> icons{"9999"};
    Global::PortBuildPeople = {"6010", "甲"};
    NpcChatData::InitNpcChatData(icons, {1}, {"9000"}, {"m"}, 420, "0", "", nullptr, false, 0);
    Global::PortBuildPeople = {"6011", "乙"};
    NpcChatData::InitNpcChatData(icons, {1}, {"9000"}, {"m"}, 420, "0", "", nullptr, false, 0);
    EXPECT_EQ(icons, std::vector<std::string>{"9999"});
    EXPECT_EQ(role().npcChatDataList[1].iconList, std::vector<std::string>{"6011"});

    struct Case { std::optional<std::string> a, b, c; std::string want; };
    // The three values behave differently when absent. Without b or c the marks {b%} and {c%} stay
    // in the text, but without a the line simply begins at "给了".
    for (const Case& k : {Case{"A", std::nullopt, std::nullopt, "A给了{b%}和{c%}"},
                          Case{std::nullopt, "B", "C", "给了B和C"}, Case{"A", "B", "C", "A给了B和C"}}) {
        // Emptied and held busy in each round, so back() is the record just built and no box
        // opens.
        role().streetNpcChatList.clear();
        role().streetFlag = true;
        ASSERT_TRUE(StreetNpcChatData::InitNpcChatData("params", 0, "0", "", nullptr, false, 0, false));
        role().streetNpcChatList.back().ReplaceParams(k.a, k.b, k.c);
        EXPECT_EQ(role().streetNpcChatList.back().messageList[0], k.want);
    }
}

// Type decides before arrival. "first" opens because the queue is idle; of the waiting b0, c1, d0
// and e1, the two of type 1 go first in their own order, which gives c1, e1, b0, d0.
TEST_F(ChatTest, QueueOpensHighestTypeFirstAndEqualTypesInArrivalOrder) {
    std::vector<std::string> opened;
    auto chat = [&](const std::string& line, int type) {
        NpcChatControl::PlayNpcChat(std::vector<std::string>{"6001"}, std::vector<int>{1},
                                    std::vector<std::string>{"n"}, std::vector<std::string>{line}, 420, "0", "",
                                    [&opened, line] {
                                        opened.push_back(line);
                                        // An opened chat holds one pause level and a callback
                                        // given to PlayNpcChat has to release it. Without this
                                        // line the count would end at 5 instead of 0.
                                        TimePause::Reduce();
                                    },
                                    false, type);
    };
    chat("first", 0);
    EXPECT_TRUE(BoxOpen());  // idle: at once
    for (auto [line, type] : std::vector<std::pair<std::string, int>>{{"b0", 0}, {"c1", 1}, {"d0", 0}, {"e1", 1}})
        chat(line, type);
    EXPECT_EQ(role().npcChatDataList.size(), 4u);  // busy: they wait
    // At most five rounds, one per chat, so a box that fails to close ends the loop instead of
    // hanging the test.
    for (int i = 0; i < 5 && BoxOpen(); ++i) {
        Tap();  // complete
        Tap();  // read: callback, close, next opens
        h->Step(1);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"first", "c1", "e1", "b0", "d0"}));
    EXPECT_FALSE(BoxOpen());
    EXPECT_FALSE(role().flag);
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// Both flags are raised so that the records stay queued, and ReSet has to lower them again; a flag
// left up would keep later chats waiting with no box to free them.
TEST_F(ChatTest, ResetDropsRecordsWithoutCallbacks) {
    role().flag = true;
    NpcChatData::InitNpcChatData("two", 420, "0", "", [] { FAIL(); }, false, 0);
    role().streetFlag = true;
    StreetNpcChatData::InitNpcChatData("params", 0, "0", "", [] { FAIL(); }, false, 0, false);
    role().ReSet();
    EXPECT_TRUE(role().npcChatDataList.empty());
    EXPECT_TRUE(role().streetNpcChatList.empty());
    EXPECT_FALSE(role().flag || role().streetFlag || role().cardFlag);
}

TEST_F(ChatTest, TypewriterStepsByCodePointAndTapsCompleteBeforeAdvancing) {
    NpcChatControl::PlayNpcChat("emoji", 420, "0", "", nullptr, false, 0);
    auto ui = NpcChatUI::GetInstance();
    ASSERT_TRUE(ui->npcChatControl);
    ui->npcChatControl->CancelInvokeRepeating();  // step by hand
    // Four code points in nine bytes: 1 for a, 4 for the emoji, 3 for the Chinese character and 1
    // for b. Stepping by byte would show broken text at k = 2, and the arrow would not appear at k
    // = 4.
    const std::string line = "a😀中b";
    const size_t n = eng::Utf8::Count(line);
    for (size_t k = 1; k <= n; ++k) {
        ui->RefreshChat();
        const std::string shown = TextAt("UI/NpcChat(Clone)/bg/t_2/talk_2");
        EXPECT_TRUE(eng::Utf8::IsValid(shown));
        EXPECT_EQ(shown, eng::Utf8::Substr(line, 0, k));
        EXPECT_EQ(h->Find("UI/NpcChat(Clone)/bg/t_2/arrow_2")->activeSelf(), k == n) << k;
    }
    // Complete after n - 1 further steps from the first one; the next tap closes (a one-line record).
    Tap();
    h->Step(1);
    EXPECT_FALSE(BoxOpen());

    // A tap while typing completes the line and does not advance.
    NpcChatControl::PlayNpcChat("two", 420, "0", "", nullptr, false, 0);
    h->Step(1);
    Tap();
    EXPECT_EQ(TextAt("UI/NpcChat(Clone)/bg/t_2/talk_2"), "第一句\n换行");
    // The index stays at 0 after the first tap because that tap was spent on finishing the line;
    // the second one moves on to 1.
    EXPECT_EQ(NpcChatUI::GetInstance()->currentIndex, 0);
    Tap();
    EXPECT_EQ(NpcChatUI::GetInstance()->currentIndex, 1);
}

TEST_F(ChatTest, FrameSitsByYOnTheVirtualScreen) {
    // The frame's local y is the record's y less 358: 420 gives 62, 260 gives -98 and 110 gives
    // -248. Later tests use the same relation to tell which y a chat was opened with.
    for (auto [y, want] : std::vector<std::pair<int, float>>{{420, 62}, {260, -98}, {110, -248}}) {
        NpcChatControl::PlayNpcChat("both", y, "0", "", nullptr, false, 0);
        ASSERT_TRUE(BoxOpen());
        EXPECT_FLOAT_EQ(h->Find("UI/NpcChat(Clone)/bg")->transform()->localPosition().y, want) << y;
        NpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
    }
}

TEST_F(ChatTest, CallbackRunsOnceAndStopDestoryKeepsTheBox) {
    int calls = 0;
    NpcChatControl::PlayNpcChat("both", 420, "0", "", [&] { ++calls; }, true, 0);
    // Two taps read a one-line record. The other two land on a box that stays open, and must not
    // run the callback a second time.
    for (int i = 0; i < 4; ++i) Tap();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(BoxOpen());
    // With stopDestory set, closing is up to the caller. Closing by hand does not run the callback
    // again.
    NpcChatUI::GetInstance()->DestroyNpcChat();
    h->Step(1);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TimePause::GetCount(), 1);  // nothing released it: kept until the next scene entry
}

// The count goes from 1 to 2 when the first chat opens, and back to 1 in its callback. The second
// chat has no callback, so ShowNpcChat itself must give back the level it takes, and the test ends
// at 1 again.
TEST_F(ChatTest, ShowNpcChatRestoresThePauseAndChatsQueuedFromCallbacksWaitForTheBox) {
    TimePause::Add();
    bool secondOpenedWhileFirstUp = false;
    NpcChatControl::ShowNpcChat("t_one", [&] {
        TimePause::Reduce();
        NpcChatControl::ShowNpcChat("t_two");
        // Read inside the callback, while the first record is still the current one. If the second
        // chat opened right here it would replace the record that is being closed.
        secondOpenedWhileFirstUp = NpcChatUI::GetInstance()->npcChatData->messageList[0] != "第一句\n换行";
    });
    EXPECT_EQ(TimePause::GetCount(), 2);
    Tap();
    Tap();
    EXPECT_FALSE(secondOpenedWhileFirstUp);
    h->Step(1);
    // The next box was built while the first one was being destroyed.
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(TextAt("UI/NpcChat(Clone)/bg/t_2/name_2"), "cmsg_chat_name_6001");
    NpcChatUI::GetInstance()->npcChatControl->CancelInvokeRepeating();  // the tap steps frames too
    Tap();
    EXPECT_TRUE(BoxOpen());  // the first tap completes the line
    Tap();
    h->Step(1);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TimePause::GetCount(), 1);
}

// The speaker "girl" or "host" is drawn in slot 3 and slot 1 is then hidden; "plain" speaks from
// slot 1.
TEST_F(ChatTest, StreetBoxDrawsGirlAndHostInSlotThreeAndTypesAfterADelay) {
    struct Case { const char* id; int slot; };
    for (const Case& k : {Case{"girl", 3}, Case{"host", 3}, Case{"plain", 1}}) {
        StreetNpcChatControl::PlayNpcChat(k.id, 420, "0", "", nullptr, false, 0, false);
        ASSERT_TRUE(UIManager::GetSpecifiedUI("marketNPC3")) << k.id;
        const std::string base = "UI/marketNPC3(Clone)/bg/t_" + std::to_string(k.slot);
        h->Step(1);
        EXPECT_TRUE(h->Find(base)->activeSelf()) << k.id;
        EXPECT_EQ(TextAt(base + "/talk_" + std::to_string(k.slot)), "") << "no character before 0.05 s";
        if (k.slot == 3) {
            EXPECT_FALSE(h->Find("UI/marketNPC3(Clone)/bg/t_1")->activeSelf());
        }
        // One frame is too short for the first 0.05 s delay, while six more are enough for at
        // least one character.
        h->Step(6);
        EXPECT_NE(TextAt(base + "/talk_" + std::to_string(k.slot)), "") << k.id;
        StreetNpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
        EXPECT_FALSE(role().streetFlag) << "the typing component frees the street queue";
    }
    // Nothing here called Reduce and the boxes were closed by hand, so the street box takes no
    // pause level of its own.
    EXPECT_EQ(TimePause::GetCount(), 0);
}

// With the schedule argument true the box shows its lines without typing, and runs the callback
// before PlayNpcChat returns. A slot that none of the lines uses stays empty, as slot 1 does for
// "sched1".
TEST_F(ChatTest, StreetScheduleShowsTheLastLinesAndFinishesWithoutATap) {
    struct Case { const char* id; std::string slot1, slot2; };
    for (const Case& k : {Case{"sched3", "其他表的话", "第二句"}, Case{"sched1", "", "第二句"}}) {
        int calls = 0;
        StreetNpcChatControl::PlayNpcChat(k.id, 420, "0", "", [&] { ++calls; }, true, 0, true);
        EXPECT_EQ(calls, 1) << k.id;
        EXPECT_EQ(TextAt("UI/marketNPC3(Clone)/bg/t_1/talk_1"), k.slot1) << k.id;
        EXPECT_EQ(TextAt("UI/marketNPC3(Clone)/bg/t_2/talk_2"), k.slot2) << k.id;
        EXPECT_TRUE(role().streetFlag) << "the girl panel frees the queue after a schedule box";
        StreetNpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
        // Released by hand in place of the girl panel. Left up, it would keep the second case in
        // the queue and its box would not open.
        role().streetFlag = false;
    }
}

// The chat is played with stopDestory true so that reading it does not remove the box; whether it
// closes is then decided by destoryUI alone. The yes callback runs in both cases.
TEST_F(ChatTest, StreetTwoButtonsCloseTheBoxOnlyWhenAsked) {
    for (bool destoryUI : {false, true}) {
        int yes = 0;
        StreetNpcChatControl::PlayNpcChat("plain", 420, "0", "", nullptr, true, 0, false);
        StreetNpcChatUI::GetInstance()->InitTwoBtn(nullptr, "", [&] { ++yes; }, "", destoryUI);
        std::string why;
        ASSERT_TRUE(h->Tap("UI/marketNPC3(Clone)/bg/yesornotalk/YesBtn", &why)) << why;
        h->Step(1);
        EXPECT_EQ(yes, 1);
        EXPECT_EQ(UIManager::GetSpecifiedUI("marketNPC3") != nullptr, !destoryUI);
        if (!destoryUI) StreetNpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
    }
}

TEST_F(ChatTest, MarketRemarksSpeakAsTheirCharacterAndCloseTheStreetBox) {
    // The remark gets its icon, name and slot from the character type rather than from the
    // dialogue row: the thief is icon "2021", slot 1, name "小偷". For the girl GetIcon returns an
    // empty string.
    MarketNpcChatUI::GetInstance()->InitMarketNpcChatUI(MartetNpcType::thief, "t_two", nullptr, true);
    auto street = StreetNpcChatUI::GetInstance();
    ASSERT_TRUE(street->npcChatData);
    EXPECT_EQ(street->npcChatData->iconList, std::vector<std::string>{"2021"});
    EXPECT_EQ(street->npcChatData->partList, std::vector<int>{1});
    EXPECT_EQ(street->npcChatData->nameList, std::vector<std::string>{"小偷"});
    EXPECT_TRUE(MarketNpcChatUI::GetIcon(MartetNpcType::girl).empty());
    street->npcChatControl->CancelInvokeRepeating();
    // One call more than a single line needs, so a box that wrongly closed itself after reading
    // would be noticed.
    for (int i = 0; i < 3; ++i) street->Next();
    h->Step(1);
    EXPECT_TRUE(UIManager::GetSpecifiedUI("marketNPC3")) << "destoryUI keeps the box for its buttons";
    street->DestroyNpcChat();
    // This frame lets the box go and free the street queue; otherwise the first remark in the loop
    // below would wait instead of opening.
    h->Step(1);

    // Without a callback the box closes after the line; a panel a callback opens stays up.
    for (bool opensPanel : {false, true}) {
        Global::CallBack cb;
        // The callback opens its panel while the street box is still up. Closing the box
        // afterwards must remove the box itself, not whichever panel is on top.
        if (opensPanel) cb = [] { ReminderUI::GetInstance()->InitReminderUI("已送达", "", nullptr); };
        MarketNpcChatUI::GetInstance()->InitNpcChatUI(MartetNpcType::dog, "t_two", cb);
        auto s2 = StreetNpcChatUI::GetInstance();
        s2->npcChatControl->CancelInvokeRepeating();
        s2->Next();
        s2->Next();
        h->Step(1);
        EXPECT_FALSE(UIManager::GetSpecifiedUI("marketNPC3")) << opensPanel;
        EXPECT_EQ(UIManager::GetSpecifiedUI("ReminderUI") != nullptr, opensPanel);
        EXPECT_FALSE(role().streetFlag);
    }
}

TEST_F(ChatTest, CardBoxTypesAtOnceTakesNoLevelAndFreesItsQueue) {
    int calls = 0;
    // The first record opens and leaves the queue at once, and the second finds cardFlag up and
    // waits, so one record remains queued. The last argument travels with the record as its title,
    // which identifies the open chat below.
    CardEventChatControl::PlayNpcChat("two", 330, "0", "", [&] { ++calls; }, false, 0, "t_else");
    CardEventChatControl::PlayNpcChat("both", 330, "0", "", nullptr, false, 0, "t_story");
    ASSERT_TRUE(UIManager::GetSpecifiedUI("CardEvent"));
    EXPECT_EQ(role().cardNpcChatList.size(), 1u);
    h->Step(1);
    EXPECT_EQ(TextAt("UI/CardEvent(Clone)/bg/t_2/talk_2"), "第") << "the first character at once";
    EXPECT_EQ(CardEventChatUI::GetInstance()->npcChatData->title, "t_else");
    EXPECT_EQ(TimePause::GetCount(), 0);
    auto card = CardEventChatUI::GetInstance();
    card->npcChatControl->CancelInvokeRepeating();
    // Two lines at two calls each: complete the first, move on, complete the second, finish.
    for (int i = 0; i < 4; ++i) card->Next();
    EXPECT_EQ(calls, 1);
    h->Step(1);
    EXPECT_EQ(CardEventChatUI::GetInstance()->npcChatData->title, "t_story") << "the next card chat opened";
    // The flag stays up between the two chats because the next one takes over the queue; it comes
    // down only after the last box has gone.
    EXPECT_TRUE(role().cardFlag);
    CardEventChatUI::GetInstance()->DestroyNpcChat();
    h->Step(1);
    EXPECT_FALSE(role().cardFlag);
}

// The panels differ in who gives the pause level back. Fishing's no releases it and closes the
// box, while recruiting's no closes the box but leaves the level at 1. A yes just runs its
// callback: box and level stay for the callback to deal with.
TEST_F(ChatTest, OptionPanelsSitOnTheFrameAndReleaseOnlyWhereTheyShould) {
    struct Case { const char* name; bool tapYes; int wantCalls; int wantPause; bool boxStays; };
    for (const Case& k : {Case{"fishing", false, 0, 0, false}, Case{"fishing", true, 1, 1, true},
                          Case{"recruit", false, 0, 1, false}, Case{"goods", true, 1, 1, true}}) {
        TimePause::Clear();
        int calls = 0;
        const std::string which = k.name;
        // The panel is opened from the chat's callback, once the line has been read, and needs
        // stopDestory true: otherwise the box would close under it.
        NpcChatControl::PlayNpcChat("both", 260, "0", "", [&calls, which] {
            auto ui = NpcChatUI::GetInstance();
            Global::CallBack yes = [&calls] { ++calls; };
            if (which == "fishing") ui->InitStartFishing(yes);
            else if (which == "recruit") ui->InitRecruitSailor(yes);
            else ui->InitMFleetGoods(yes);
        }, true, 0);
        NpcChatUI::GetInstance()->npcChatControl->CancelInvokeRepeating();
        NpcChatUI::GetInstance()->Next();
        NpcChatUI::GetInstance()->Next();
        eng::GameObject* panel = h->Find("UI/NpcChat(Clone)/yesornotalk");
        ASSERT_TRUE(panel && panel->activeSelf()) << k.name;
        // The chat uses y 260 rather than 420, so a panel left at a fixed height would not line up
        // with the frame.
        EXPECT_NEAR(panel->transform()->position().y, h->Find("UI/NpcChat(Clone)/bg")->transform()->position().y, 0.01f);
        if (which == "goods") {
            EXPECT_EQ(TextAt("UI/NpcChat(Clone)/yesornotalk/NoBtn/NoBtn_Text"), LanguageUtil::get("Tid_897"));
        }
        std::string why;
        ASSERT_TRUE(h->Tap(std::string("UI/NpcChat(Clone)/yesornotalk/") + (k.tapYes ? "YesBtn" : "NoBtn"), &why)) << why;
        h->Step(1);
        EXPECT_EQ(calls, k.wantCalls) << k.name;
        EXPECT_EQ(TimePause::GetCount(), k.wantPause) << k.name;
        EXPECT_EQ(BoxOpen(), k.boxStays) << k.name;
        if (BoxOpen()) NpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
    }
}

// The confirmation takes one pause level and has three ways to end: yes, no, or being cleared from
// the UI stack. After a yes the level is still 1 because the story chat is open, and it drops to 0
// once that chat is read.
TEST_F(ChatTest, StoryConfirmationGivesItsLevelBackOnceHoweverItCloses) {
    const Story story{"mainstory_1"};
    auto judge = [] { return JudgeUI::GetInstance()->GetJudgeUI(); };
    // Yes: the story chat opens (its row's y), and once it is read the count is back where it was.
    NpcChatControl::ShowMainStoryConfirmPanel(story);
    EXPECT_EQ(TimePause::GetCount(), 1);
    // The second request must neither open another panel nor add a level, since one answer could
    // give back just one.
    NpcChatControl::ShowMainStoryConfirmPanel(story);  // a second one while one is open
    EXPECT_EQ(TimePause::GetCount(), 1);
    h->Step(1);
    std::string why;
    ASSERT_TRUE(h->Tap("UI/JudgeUI(Clone)/frame/judge_button_yes", &why)) << why;
    h->Step(1);
    EXPECT_FALSE(judge());
    ASSERT_TRUE(BoxOpen());
    // -98 is the frame position for y 260, which shows that the chat used its row's y.
    EXPECT_FLOAT_EQ(h->Find("UI/NpcChat(Clone)/bg")->transform()->localPosition().y, -98);
    EXPECT_EQ(TimePause::GetCount(), 1);
    NpcChatUI::GetInstance()->npcChatControl->CancelInvokeRepeating();
    Tap();
    Tap();
    h->Step(1);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TimePause::GetCount(), 0);

    // No, and a clear of the stack: each gives the level back once.
    for (bool clear : {false, true}) {
        NpcChatControl::ShowMainStoryConfirmPanel(story);
        ASSERT_TRUE(judge());
        EXPECT_EQ(TimePause::GetCount(), 1);
        if (clear) {
            // Clearing the stack presses no button, so the level has to be released by the panel's
            // removal rather than by its button handlers.
            UIManager::Clear();
        } else {
            ASSERT_TRUE(h->Tap("UI/JudgeUI(Clone)/frame/judge_button_no", &why)) << why;
        }
        h->Step(2);
        EXPECT_FALSE(judge()) << clear;
        EXPECT_EQ(TimePause::GetCount(), 0) << clear;
        EXPECT_FALSE(BoxOpen());
    }
}

TEST_F(ChatTest, SmallStandardPortraitsGoToTheXImage) {
    // Each slot has two portrait images, npc_1 and npc_1x, and a small portrait uses the second.
    // The first line shows "big" in npc_1, so the "none" case leaves npc_1 on because nothing was
    // changed.
    struct Case { const char* icon; bool plain, x; };
    // "none" has no sprite: the portraits stay as the line before left them.
    for (const Case& k : {Case{"small", false, true}, Case{"big", true, false}, Case{"none", true, false}}) {
        NpcChatControl::PlayNpcChat(std::vector<std::string>{"big", k.icon}, std::vector<int>{1, 1},
                                    std::vector<std::string>{"n", "n"}, std::vector<std::string>{"a", "b"}, 420, "0",
                                    "", nullptr, false, 0);
        auto ui = NpcChatUI::GetInstance();
        ui->npcChatControl->CancelInvokeRepeating();
        ui->Next();  // complete "a"
        ui->Next();  // on to the second line
        EXPECT_EQ(h->Find("UI/NpcChat(Clone)/bg/t_1/npc_1")->activeSelf(), k.plain) << k.icon;
        EXPECT_EQ(h->Find("UI/NpcChat(Clone)/bg/t_1/npc_1x")->activeSelf(), k.x) << k.icon;
        if (k.x) {
            EXPECT_TRUE(h->Find("UI/NpcChat(Clone)/bg/t_1/npc_1x")->GetComponent<eng::Image>()->sprite);
        }
        ui->DestroyNpcChat();
        h->Step(1);
    }
}

TEST_F(ChatTest, BattleTalkPutsEscapeAndFightUnderNoAndYes) {
    // The battle panel needs an open box to sit in, so it is opened from the callback of a chat
    // with stopDestory true.
    NpcChatControl::PlayNpcChat("both", 420, "0", "", [] { NpcChatUI::GetInstance()->InitBattleTalk(); }, true, 0);
    auto ui = NpcChatUI::GetInstance();
    ui->npcChatControl->CancelInvokeRepeating();
    ui->Next();
    ui->Next();
    const std::string box = "UI/NpcChat(Clone)/";
    EXPECT_TRUE(h->Find(box + "battletalk")->activeSelf());
    EXPECT_FALSE(h->Find(box + "battletalk/BattleTalkBtn_1")->activeSelf());
    EXPECT_FALSE(h->Find(box + "yesornotalk")->activeSelf());
    // The positions are taken from the yes/no buttons even though their panel is inactive: escape
    // goes where no would be and fight where yes would be.
    EXPECT_NEAR(h->Find(box + "battletalk/BattleTalkBtn_2")->transform()->position().x,
                h->Find(box + "yesornotalk/NoBtn")->transform()->position().x, 0.01f);
    EXPECT_NEAR(h->Find(box + "battletalk/BattleTalkBtn_3")->transform()->position().x,
                h->Find(box + "yesornotalk/YesBtn")->transform()->position().x, 0.01f);
    EXPECT_EQ(TextAt(box + "battletalk/BattleTalkBtnText_5"), "") << "no licence, no 80%";
    std::string why;
    // Choosing to fight closes the box and gives back the chat's pause level.
    ASSERT_TRUE(h->Tap(box + "battletalk/BattleTalkBtn_3", &why)) << why;
    h->Step(1);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TimePause::GetCount(), 0);

    struct Case { int draw; bool licence, escapes; };
    // A draw from 0 to 9999 escapes below 5000, or below 8000 with the licence. The limits
    // themselves fail: 4999 escapes and 5000 does not, 7999 escapes with the licence and 8000 does
    // not.
    for (const Case& k : {Case{0, false, true}, Case{4999, false, true}, Case{5000, false, false},
                          Case{7999, true, true}, Case{8000, true, false}, Case{9999, true, false}})
        EXPECT_EQ(BattleTalkControler::Escapes(k.draw, k.licence), k.escapes) << k.draw << " " << k.licence;
}

TEST_F(ChatTest, SideStoryAndAveragingYesCloseTheBoxAndMoveOn) {
    int calls = 0;
    // The story is put on the box before the chat starts, because InitSideStoryBegin receives only
    // the callback. Yes must clear it, or the next offer would find an old story.
    NpcChatUI::GetInstance()->sideStory = SideStory{"side_1"};
    NpcChatControl::PlayNpcChat("both", 420, "0", "", [&calls] {
        NpcChatUI::GetInstance()->InitSideStoryBegin([&calls] { ++calls; });
    }, true, 0);
    auto ui = NpcChatUI::GetInstance();
    ui->npcChatControl->CancelInvokeRepeating();
    ui->Next();
    ui->Next();
    std::string why;
    ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/yesornotalk/YesBtn", &why)) << why;
    h->Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(NpcChatUI::GetInstance()->sideStory);
    EXPECT_FALSE(BoxOpen());

    NpcChatControl::PlayNpcChat("both", 420, "0", "", [] { NpcChatUI::GetInstance()->InitAverageSailor(); }, true, 0);
    // Fetched again because the first box has closed; the earlier pointer may not be the current
    // instance.
    ui = NpcChatUI::GetInstance();
    ui->npcChatControl->CancelInvokeRepeating();
    ui->Next();
    ui->Next();
    ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/yesornotalk/YesBtn", &why)) << why;
    h->Step(1);
    ASSERT_TRUE(BoxOpen()) << "the averaging result line follows";
    // 42 is the frame position for y 400, not the 62 of the question's y 420, so this is a new
    // chat and not the question left open.
    EXPECT_FLOAT_EQ(h->Find("UI/NpcChat(Clone)/bg")->transform()->localPosition().y, 42);
}

// A row has to match rank and, except for treasure ships, nation. When several match, the last one
// wins. Without a match the result is an empty row whose goods_num is 0, and callers can tell "no
// loot" from that number.
TEST_F(ChatTest, LootRowIsTheLastMatchAndTheDrawKeepsItUpToTheThreshold) {
    Npcfleet fleet;
    fleet.rank = "C";
    fleet.nation = CountryType::Country_Ice;
    using K = NpcTypeName_TypeId;
    EXPECT_EQ(NpcChatControl::FleetLootRow(K::merchantFleet, fleet).id, "sg_late");
    EXPECT_EQ(NpcChatControl::FleetLootRow(K::treasurement, fleet).id, "sg_treasure") << "a treasure ship has no nation";
    EXPECT_EQ(NpcChatControl::FleetLootRow(K::pirateFleet, fleet).goods_num, 0);
    fleet.rank = "S";
    EXPECT_EQ(NpcChatControl::FleetLootRow(K::merchantFleet, fleet).goods_num, 0) << "no match: an empty row";

    struct Case { K kind; int r; bool drops; };
    // The merchant's threshold belongs to the winning side: 5000 still drops and 5001 does not. A
    // treasure ship drops even at 9999, and a pirate does not at a draw as low as 1.
    for (const Case& k : {Case{K::merchantFleet, 0, true}, Case{K::merchantFleet, 5000, true},
                          Case{K::merchantFleet, 5001, false}, Case{K::treasurement, 9999, true},
                          Case{K::pirateFleet, 1, false}})
        EXPECT_EQ(NpcChatControl::DropsLoot(k.kind, k.r), k.drops) << static_cast<int>(k.kind) << " " << k.r;
}

TEST_F(ChatTest, AfterBattleLootTakesWhatFitsAndSaysSo) {
    struct Case { int64_t hold; int kindsAboard; int32_t taken; std::string remark; };
    // The offer is 10 boxes. A hold of 3 takes 3, a hold of 20 takes all 10, and a full hold takes
    // none. In the last case there is room for 40, but three kinds are already aboard and the silk
    // would be a fourth.
    for (const Case& k : {Case{3, 0, 3, "货舱只装下了3箱丝绸"}, Case{20, 0, 10, "10箱丝绸都搬上了船"},
                          Case{0, 0, 0, "货舱满了"}, Case{40, 3, 0, "货物种类太多了"}}) {
        Grid::userData = std::make_shared<UserData>();
        Grid::userData->team.maxSupplyPercent = 0;  // all of the hold is cargo space
        Grid::userData->team.totalStorageNum = k.hold;
        // One box each of 900, 901 and 902, ids that differ from the silk's "5002", so the loot
        // cannot be added to a kind already aboard.
        for (int i = 0; i < k.kindsAboard; ++i) {
            GoodStuct g;
            g.id = "90" + std::to_string(i);
            g.num = 1;
            Grid::userData->team.remainStorageNum.push_back(g);
        }
        auto fleet = std::make_shared<Npcfleet>();
        fleet->rank = "C";
        fleet->winmes = "both";
        BattleSceneInitData::npcFleet = fleet;
        BattleSceneInitData::enemyShipType = NpcTypeName_TypeId::treasurement;  // always drops
        ASSERT_TRUE(NpcChatControl::NormalBattleChat([] { FAIL() << "the loot path does not use it"; }));
        auto ui = NpcChatUI::GetInstance();
        ASSERT_TRUE(ui->npcChatData);
        EXPECT_EQ(ui->npcChatData->messageList, (std::vector<std::string>{"对方船上有10箱丝绸", "要搬上船吗？"}));
        EXPECT_EQ(ui->npcChatData->iconList, (std::vector<std::string>{"6004", "6001"}));
        ui->npcChatControl->CancelInvokeRepeating();
        for (int i = 0; i < 4; ++i) ui->Next();  // both lines read: the offer's panel
        EXPECT_EQ(TextAt("UI/NpcChat(Clone)/yesornotalk/YesBtn/YesBtn_Text"), LanguageUtil::get("Tid_898"));
        std::string why;
        ASSERT_TRUE(h->Tap("UI/NpcChat(Clone)/yesornotalk/YesBtn", &why)) << why;
        // Two frames: the offer's box has to go before the remark, which waits in the same queue,
        // can open.
        h->Step(2);
        ui = NpcChatUI::GetInstance();
        ASSERT_TRUE(ui->npcChatData) << k.hold;
        EXPECT_EQ(ui->npcChatData->messageList, std::vector<std::string>{k.remark});
        EXPECT_EQ(Grid::userData->team.remainStorageNum.size(), static_cast<size_t>(k.kindsAboard))
            << "the goods come once the remark is read";
        ui->npcChatControl->CancelInvokeRepeating();
        ui->Next();
        ui->Next();
        h->Step(1);
        const auto& cargo = Grid::userData->team.remainStorageNum;
        if (k.taken == 0) {
            EXPECT_EQ(cargo.size(), static_cast<size_t>(k.kindsAboard)) << "a refusal takes nothing";
        } else {
            ASSERT_EQ(cargo.size(), 1u);
            // The goods are added by the remark's callback, with the amount worked out when the
            // player said yes. A partial load stores what fitted, not the 10 offered.
            EXPECT_EQ(cargo[0].id, "5002");
            EXPECT_EQ(cargo[0].num, k.taken);
        }
        EXPECT_FALSE(BoxOpen());
    }
}

TEST_F(ChatTest, AfterBattleWithoutLootSaysTheWinLineOrNothing) {
    // Both "0" and an absent winmes mean that there is nothing to say. The merchant has rank S,
    // which matches no loot row, so it falls through to the win line as a pirate does.
    struct Case { NpcTypeName_TypeId kind; std::optional<std::string> winmes; bool said; };
    for (const Case& k : {Case{NpcTypeName_TypeId::pirateFleet, "0", false},
                          Case{NpcTypeName_TypeId::pirateFleet, std::nullopt, false},
                          Case{NpcTypeName_TypeId::merchantFleet, "two", true},  // rank S: no loot row
                          Case{NpcTypeName_TypeId::pirateFleet, "two", true}}) {
        TimePause::Clear();
        auto fleet = std::make_shared<Npcfleet>();
        fleet->rank = "S";
        fleet->winmes = k.winmes;
        BattleSceneInitData::npcFleet = fleet;
        BattleSceneInitData::enemyShipType = k.kind;
        int calls = 0;
        // The return value tells the caller whether a chat was opened. On false no pause level is
        // taken either, so the caller must carry on by itself instead of waiting for the callback.
        EXPECT_EQ(NpcChatControl::NormalBattleChat([&calls] { ++calls; }), k.said);
        EXPECT_EQ(BoxOpen(), k.said);
        if (!k.said) {
            EXPECT_EQ(TimePause::GetCount(), 0);
            continue;
        }
        EXPECT_FLOAT_EQ(h->Find("UI/NpcChat(Clone)/bg")->transform()->localPosition().y, -98);
        auto ui = NpcChatUI::GetInstance();
        ui->npcChatControl->CancelInvokeRepeating();
        for (int i = 0; i < 4; ++i) ui->Next();
        h->Step(1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(BoxOpen());
    }
}

TEST_F(ChatTest, RankTaskOfferAcceptedBecomesTheTaskUnderWay) {
    UserData& u = NewPlayer();
    // The offered task waits on the box until an answer is given. Yes moves it to the player's
    // task.ranktask, and the box's own pointer is cleared either way.
    NpcChatUI::GetInstance()->ranktask = std::make_shared<RankTask>("rt_minus");
    NpcChatControl::PlayNpcChat("both", 420, "0", "", [] { NpcChatUI::GetInstance()->InitRankTaskBegin(); }, true, 0);
    ReadNpcChat();
    ASSERT_TRUE(TapOk("UI/NpcChat(Clone)/yesornotalk/YesBtn"));
    ASSERT_TRUE(u.task.ranktask);
    EXPECT_EQ(u.task.ranktask->id, "rt_minus");
    EXPECT_TRUE(Global::NewBlackStroy);
    EXPECT_FALSE(NpcChatUI::GetInstance()->ranktask);
    EXPECT_EQ(u.money, 0) << "accepting costs nothing";
    EXPECT_FALSE(BoxOpen());
}

TEST_F(ChatTest, RankTaskRefusedTakesItsLossAndThePalaceAnswers) {
    // However the row writes the loss's sign, giving up takes it away.
    EXPECT_EQ(RankTask::Penalty("6093,100;6780,-3"), "6093,-100;6780,-3");
    EXPECT_FALSE(RankTask::Penalty("6093,lots"));
    for (const char* id : {"rt_minus", "rt_plus"}) {
        // One player per task id goes through both refusals, so the loss is counted twice: 500 -
        // 100 - 100 = 300. The two ids must end equal whichever sign their row uses.
        UserData& u = NewPlayer();
        u.money = 500;
        for (bool speaker : {false, true}) {
            // An empty speaker icon means that there is nobody to answer, and the refusal then
            // ends without a further chat.
            PalaceMainUI::GetInstance()->speakerIcon = speaker ? "6010" : "";
            PalaceMainUI::GetInstance()->speakerName = "宰相";
            NpcChatUI::GetInstance()->ranktask = std::make_shared<RankTask>(id);
            NpcChatControl::PlayNpcChat("both", 420, "0", "", [] { NpcChatUI::GetInstance()->InitRankTaskBegin(); },
                                        true, 0);
            ReadNpcChat();
            ASSERT_TRUE(TapOk("UI/NpcChat(Clone)/yesornotalk/NoBtn"));
            h->Step(1);
            EXPECT_FALSE(u.task.ranktask) << id;
            EXPECT_FALSE(NpcChatUI::GetInstance()->ranktask);
            EXPECT_EQ(BoxOpen(), speaker) << "the palace's line only with a speaker";
            if (speaker) {
                auto ui = NpcChatUI::GetInstance();
                EXPECT_EQ(ui->npcChatData->messageList, std::vector<std::string>{"chatId_446"});
                EXPECT_EQ(ui->npcChatData->nameList, std::vector<std::string>{"宰相"});
                EXPECT_FLOAT_EQ(h->Find("UI/NpcChat(Clone)/bg")->transform()->localPosition().y, 42);
                ui->DestroyNpcChat();
                h->Step(1);
            }
        }
        EXPECT_EQ(u.money, 300) << id << ": 100 per refusal";
    }
}

TEST_F(ChatTest, GiftsGrantItemIdsAndNothingForNoneOrABrokenEntry) {
    struct Case { const char* gift; int64_t money; int32_t science; };
    // Entries are separated by semicolons and granted one by one: with "6093,500;6803,x" the 500
    // is paid and the broken second entry is skipped. "6093" goes to money, whereas "6803" is
    // counted in materialBag.
    for (const Case& k : {Case{"0", 0, 0}, Case{"", 0, 0}, Case{"6093,500", 500, 0}, Case{"6093,500;6803,3", 500, 3},
                          Case{"horse,1", 0, 0}, Case{"6093,500;6803,x", 500, 0}}) {
        UserData& u = NewPlayer();
        TaskBag::SetGift(k.gift);
        EXPECT_EQ(u.money, k.money) << k.gift;
        // The material may have no entry at all when nothing was granted, and at() would throw
        // then.
        EXPECT_EQ(u.materialBag.count("6803") ? u.materialBag.at("6803") : 0, k.science) << k.gift;
    }
    // A box grants its gift on closing, but not while its yes/no panel is up.
    for (bool options : {false, true}) {
        UserData& u = NewPlayer();
        NpcChatControl::PlayNpcChat("both", 420, "6093,50", "", [options] {
            if (options) NpcChatUI::GetInstance()->InitRecruitSailor(nullptr);
        }, options, 0);
        ReadNpcChat();
        // Without options the box has already closed after reading, so this second close shows
        // that the gift is paid once: 50 and not 100. With options the panel is still up and
        // nothing is paid.
        NpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
        EXPECT_EQ(u.money, options ? 0 : 50) << options;
    }
}

TEST_F(ChatTest, ATapThatCompletesALinePlaysTalkOnce) {
    AudioUtil::PlayGameMusic(eng::GameObject::Create("MusicHost"), "Port");
    auto talks = [] {
        int n = 0;
        // Counts the one-shot sounds now playing with the clip "sound/talk"; the music started
        // above has another clip and is not counted.
        for (auto& p : eng::Audio::NowPlaying()) n += p.oneShot && p.clip == "sound/talk";
        return n;
    };
    NpcChatControl::PlayNpcChat("two", 420, "0", "", nullptr, false, 0);
    auto ui = NpcChatUI::GetInstance();
    // Typing is stopped so that the line is still unfinished when Next is called, and the sound
    // can come only from completing it.
    ui->npcChatControl->CancelInvokeRepeating();
    EXPECT_EQ(talks(), 0) << "nothing while typing";
    ui->Next();
    EXPECT_EQ(talks(), 1);
    EXPECT_EQ(ui->currentIndex, 0);
    ui->Next();  // on to the next line
    EXPECT_EQ(ui->currentIndex, 1);
}

// The scene change removes the panel without an answer. Giving the level back at that point would
// lower a count that the next scene's entry clears anyway, so the count must still be 1 at unload
// and 0 after the entry.
TEST_F(ChatTest, AStoryConfirmationGoingWithItsSceneGivesNothingBack) {
    NpcChatControl::ShowMainStoryConfirmPanel(Story{"mainstory_1"});
    ASSERT_TRUE(JudgeUI::GetInstance()->GetJudgeUI());
    ASSERT_EQ(TimePause::GetCount(), 1);
    // -1 is not a possible outcome of the check, so it shows that the handler did not run for
    // "Port".
    int atUnload = -1;
    const int id = eng::SceneManager::sceneUnloaded.Add([&atUnload](eng::Scene& s) {
        if (s.name == "Port") atUnload = TimePause::GetCount();
    });
    LoadingSceneManager::LoadingScene("Port");
    h->Step(3);
    // The handler refers to a local variable, so it has to be removed before the test returns.
    eng::SceneManager::sceneUnloaded.Remove(id);
    EXPECT_EQ(atUnload, 1) << "the guard kept its level while the scene went";
    EXPECT_EQ(TimePause::GetCount(), 0) << "the entry cleared it";
}

TEST_F(ChatTest, ScavengeOnceAYearRefillsWaterAndFoodAndGivesTheLevelBack) {
    // Opens the offer from a known count of 0 and checks that it holds exactly one level. It is
    // used twice, first with the year's scavenging still available and then with it used up.
    auto offer = [this] {
        TimePause::Clear();
        NpcChatControl::PlayNpcChat("both", 420, "0", "", [] { NpcChatUI::GetInstance()->InitSailingShare(); }, true, 0);
        ReadNpcChat();
        eng::GameObject* panel = h->Find("UI/NpcChat(Clone)/sailingsharetalk");
        EXPECT_TRUE(panel && panel->activeSelf());
        EXPECT_EQ(TextAt("UI/NpcChat(Clone)/sailingsharetalk/YesBtn_sailingsharetalk/YesBtn_Text_sailingsharetalk"),
                  "搜刮");
        EXPECT_EQ(TimePause::GetCount(), 1);
    };
    UserData& u = NewPlayer();
    // 100 in total at 0.5 for supplies makes 50, shared equally between water and food: 25 each.
    // The new player starts below that, so the refill is visible.
    u.team.totalStorageNum = 100;  // maxSupplyPercent 0.5: 25 water, 25 food at most
    offer();
    ASSERT_TRUE(TapOk("UI/NpcChat(Clone)/sailingsharetalk/YesBtn_sailingsharetalk"));
    EXPECT_EQ(TextAt("UI/ReminderUI(Clone)/frame/reminder_box_text"), "你搜刮了船员的个人储备，找到一些食物！");
    ASSERT_TRUE(TapOk("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
    ASSERT_TRUE(TapOk("UI/ReminderUI(Clone)/frame/reminder_button_yes"));  // the "Tid_1112" box
    h->Step(1);
    EXPECT_TRUE(u.shareOneYear);
    EXPECT_EQ(u.team.totalWater, 25);
    EXPECT_EQ(u.team.totalFood, 25);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TimePause::GetCount(), 0);

    // Used this year: only no is left, and it gives the level back.
    offer();
    auto* yes = h->Find("UI/NpcChat(Clone)/sailingsharetalk/YesBtn_sailingsharetalk")->GetComponent<eng::Button>();
    EXPECT_FALSE(yes->interactable);
    EXPECT_EQ(TextAt("UI/NpcChat(Clone)/sailingsharetalk/YesBtn_sailingsharetalk/YesBtn_Text_sailingsharetalk_2"),
              "不可搜刮");
    ASSERT_TRUE(TapOk("UI/NpcChat(Clone)/sailingsharetalk/NoBtn_sailingsharetalk"));
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(ChatTest, StreetPanelsGoodsCardGirlMenuAndRecommendation) {
    UserData& u = NewPlayer();
    StreetNpcChatControl::PlayNpcChat("plain", 420, "0", "", nullptr, true, 0, false);
    auto street = StreetNpcChatUI::GetInstance();
    street->npcChatControl->CancelInvokeRepeating();
    street->Next();
    // The first chat id fills Text4 and the last one Text3; the null in between is accepted.
    street->InitGoodsPanel("t_two", nullptr, "t_else");
    EXPECT_TRUE(h->Find("UI/marketNPC3(Clone)/bg/good")->activeSelf());
    EXPECT_EQ(TextAt("UI/marketNPC3(Clone)/bg/good/Text4"), "第二句");
    EXPECT_EQ(TextAt("UI/marketNPC3(Clone)/bg/good/Text3"), "其他表的话");
    std::vector<std::string> pressed;
    street->ShowThreeBtn([&] { pressed.push_back("gift"); }, [&] { pressed.push_back("discovery"); },
                         [&] { pressed.push_back("chat"); });
    // Pressed in another order than the callbacks were passed, so a button wired to the wrong
    // callback changes the recorded list. None of the three closes the box, or the next tap would
    // fail.
    for (const char* b : {"chat", "gift", "discovery"}) TapOk(std::string("UI/marketNPC3(Clone)/bg/ThreeBtn/") + b);
    EXPECT_EQ(pressed, (std::vector<std::string>{"chat", "gift", "discovery"}));

    // Slot 1 speaks: the offer beside the side slots; writing it down pays 100000 and closes the box.
    street->ShowShare();
    EXPECT_TRUE(h->Find("UI/marketNPC3(Clone)/bg/share_2")->activeSelf());
    EXPECT_FALSE(h->Find("UI/marketNPC3(Clone)/bg/share_3")->activeSelf());
    ASSERT_TRUE(TapOk("UI/marketNPC3(Clone)/bg/share_2/SBtn_share_2"));
    // Two message boxes follow one another, and both must be confirmed before the pay and the
    // closing of the street box are checked.
    ASSERT_TRUE(TapOk("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
    ASSERT_TRUE(TapOk("UI/ReminderUI(Clone)/frame/reminder_button_yes"));
    h->Step(1);
    EXPECT_EQ(u.money, 100000);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("marketNPC3"));

    // The girl's own line: slot 3's offer.
    StreetNpcChatControl::PlayNpcChat("girl", 420, "0", "", nullptr, true, 0, false);
    StreetNpcChatUI::GetInstance()->npcChatControl->CancelInvokeRepeating();
    StreetNpcChatUI::GetInstance()->Next();
    StreetNpcChatUI::GetInstance()->ShowShare();
    EXPECT_TRUE(h->Find("UI/marketNPC3(Clone)/bg/share_3")->activeSelf());
    // Saying yes to the girl's offer closes the box without paying: the money stays at the 100000
    // from the first offer.
    ASSERT_TRUE(TapOk("UI/marketNPC3(Clone)/bg/share_3/YesBtn_share_3"));
    EXPECT_FALSE(UIManager::GetSpecifiedUI("marketNPC3"));
    EXPECT_EQ(u.money, 100000);
}

TEST_F(ChatTest, AGirlStoryChatClosesTheStreetBoxAndFreesTheQueueOnceRead) {
    // The name fills only the first value of the line, so the marks for b and c stay in the text.
    // No callback is given, so the box must close and free the queue by itself.
    StreetNpcChatControl::PlayNpcChat1("params", std::string("小玲"));
    auto street = StreetNpcChatUI::GetInstance();
    ASSERT_TRUE(street->npcChatData);
    EXPECT_EQ(street->npcChatData->messageList, std::vector<std::string>{"小玲给了{b%}和{c%}"});
    street->npcChatControl->CancelInvokeRepeating();
    street->Next();
    street->Next();
    h->Step(1);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("marketNPC3"));
    EXPECT_FALSE(role().streetFlag);
}

TEST_F(ChatTest, BattleTalkShowsEightyPercentOnlyWithTheLicence) {
    for (bool licence : {false, true}) {
        UserData& u = NewPlayer();
        for (int i = 1; i <= 7; ++i) {
            u.backpack.allSecretTreasures.emplace_back("treasure_" + std::to_string(i));
            // The first six treasures stay unacquired in both rounds, so the change in the label
            // depends on the seventh alone.
            u.backpack.allSecretTreasures.back().isAcquire = licence && i == 7;
        }
        NpcChatControl::PlayNpcChat("both", 420, "0", "", [] { NpcChatUI::GetInstance()->InitBattleTalk(); }, true, 0);
        ReadNpcChat();
        EXPECT_EQ(TextAt("UI/NpcChat(Clone)/battletalk/BattleTalkBtnText_5"), licence ? "80%" : "") << licence;
        NpcChatUI::GetInstance()->DestroyNpcChat();
        h->Step(1);
    }
}

// The builders accept a whole table row, its columns one by one, or a plain list of chat ids for
// the messages. The three forms have to give the same record; what differs is the schedule mark
// and the title passed along.
TEST_F(ChatTest, StreetAndCardBuildersTakeRowsColumnsAndListsAlike) {
    using Json = JsonDataManager::Json;
    const Json row = *JsonDataManager::getDataById("elsetalk", "two");
    // These two ids resolve to the same two texts that the row's own message column gives, so the
    // forms can be compared directly.
    const std::vector<std::string> lines{"t_one", "t_two"};
    const std::vector<std::string> want{"第一句\n换行", "第二句"};
    role().streetFlag = role().cardFlag = true;  // keep them queued
    ASSERT_TRUE(StreetNpcChatData::InitNpcChatData(row, 0, "0", "", nullptr, false, 0));
    ASSERT_TRUE(StreetNpcChatData::InitNpcChatData(row["icon"], row["part"], row["name"], row["message"], 0, "0", "",
                                                   nullptr, false, 0, true));
    ASSERT_TRUE(StreetNpcChatData::InitNpcChatData(row["icon"], row["part"], row["name"], lines, 0, "0", "", nullptr,
                                                   false, 0, false));
    ASSERT_TRUE(CardNpcChatData::InitNpcChatData(row, 330, "0", "", nullptr, true, 0, "ev_1"));
    ASSERT_TRUE(CardNpcChatData::InitNpcChatData(row["icon"], row["part"], row["name"], row["message"], 330, "0", "",
                                                 nullptr, true, 0, "ev_2"));
    ASSERT_TRUE(CardNpcChatData::InitNpcChatData(row["icon"], row["part"], row["name"], lines, 330, "0", "", nullptr,
                                                 true, 0, "ev_3"));
    ASSERT_EQ(role().streetNpcChatList.size(), 3u);
    ASSERT_EQ(role().cardNpcChatList.size(), 3u);
    std::vector<bool> schedule;
    for (const auto& d : role().streetNpcChatList) {
        EXPECT_EQ(d.messageList, want);
        EXPECT_EQ(d.nameList, (std::vector<std::string>{"大副", "船长"}));
        schedule.push_back(d.isSchedule);
    }
    // The form that takes a whole row has no schedule argument here and comes out false; the
    // second call passes true and the third false.
    EXPECT_EQ(schedule, (std::vector<bool>{false, true, false}));
    std::vector<std::string> titles;
    for (const auto& d : role().cardNpcChatList) {
        EXPECT_EQ(d.messageList, want);
        EXPECT_EQ(d.partList, (std::vector<int>{2, 1}));
        titles.push_back(d.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"ev_1", "ev_2", "ev_3"}));
    // A card chat id given as a literal is a chat id, not a row.
    role().cardNpcChatList.clear();
    // cardFlag is still up from above, so the record stays in the queue where it can be read. If
    // the literal were taken for row data, the texts of "two" would not be found.
    CardEventChatControl::PlayNpcChat("two", 330, "0", "", nullptr, true, 0, "ev_4");
    ASSERT_EQ(role().cardNpcChatList.size(), 1u);
    EXPECT_EQ(role().cardNpcChatList[0].messageList, want);
}
}  // namespace
