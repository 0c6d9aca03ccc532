// The world events' popups on "Explore/FloatEvent": three presses reveal the picture, then the
// closing text, then close; the war's sections, the war's end and its reward, the sea event's
// amounts; every path gives the pause back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/TimePause.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "explore/events/BattleEventUI.h"
#include "explore/events/FinishEventUI.h"
#include "explore/events/HistoryUI.h"
#include "explore/events/SailEventUI.h"
#include "shell/cache/LanguageUtil.h"
#include "tests/world/EventsFixture.h"
#include "world/PortUtil.h"
#include "world/events/SailEvent.h"

namespace {

// Tests the popups by calling their Start() and pressing the panel's button. Start() runs the
// opening dialogue first if the event has one, so the tests read the chats and step a few frames
// before they look at the panel. The popups share one panel, "FloatEvent", whose parts are found
// by name. The event holds one pause level while its panel is up, and the count must be back at
// zero once the panel and any closing dialogue are done.
class EventPopupTest : public EventsTest {
protected:
    static eng::GameObject* Part(const std::string& name) {
        eng::GameObject* panel = UIManager::GetSpecifiedUI("FloatEvent");
        return panel ? panel->FindDeep(name) : nullptr;
    }
    static bool Shown(const std::string& name) {
        eng::GameObject* g = Part(name);
        return g && g->activeInHierarchy();
    }
    static std::string TextOf(const std::string& name) {
        eng::GameObject* g = Part(name);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Works on a hidden part too, which is how a picture can be checked before it is revealed.
    static std::string PictureOf(const std::string& name) {
        eng::GameObject* g = Part(name);
        auto* image = g ? g->GetComponent<eng::Image>() : nullptr;
        return image && image->sprite ? image->sprite->path : "<none>";
    }
    static float FrameHeight() {
        eng::GameObject* f = Part("frame");
        // The layout is brought up to date before the height is read; otherwise it could still be
        // that of the stage before.
        eng::Canvas::ForceUpdateCanvases();
        return f ? f->rectTransform()->rect().height : 0;
    }
    // Every shown child with something to show lies inside the frame, clear of its border.
    static bool ShownPartsInsideFrame() {
        eng::GameObject* f = Part("frame");
        if (!f) return false;
        eng::Canvas::ForceUpdateCanvases();
        const eng::Rect fr = f->rectTransform()->worldRect();
        for (auto& ch : f->children()) {
            if (!ch->activeSelf()) continue;
            // An empty text draws nothing but still has a rectangle, which could fail the border
            // check for no visible reason.
            if (auto* t = ch->GetComponent<eng::Text>(); t && t->text().empty()) continue;
            // The margin is 12 on each side: in a frame from 0 to 500, a part must lie between 12
            // and 488.
            const eng::Rect r = ch->rectTransform()->worldRect();
            if (r.xMin() < fr.xMin() + 12 || r.xMax() > fr.xMax() - 12 || r.yMin() < fr.yMin() + 12 ||
                r.yMax() > fr.yMax() - 12)
                return false;
        }
        return true;
    }
    void PressOnce() {
        h->Tap("UI/FloatEvent(Clone)/frame/button_3");
        h->Step(2);
    }
};

}  // namespace

TEST_F(EventPopupTest, AHistoryEventRevealsItsPictureThenItsClosingTextThenCloses) {
    // The callback may be null: the event then simply ends.
    HistoryUI::Start("historyevent_1", nullptr, 420);
    ReadChats();
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TextOf("Text_1"), LanguageUtil::get("historyevent_1_name"));
    EXPECT_TRUE(Shown("button_3"));
    EXPECT_FALSE(Shown("button_1"));
    EXPECT_FALSE(Shown("button_2"));
    EXPECT_FALSE(Shown("Text_5"));
    EXPECT_EQ(TextOf("btnText3"), LanguageUtil::get("Tid_172"));
    EXPECT_FALSE(Shown("back_7"));
    EXPECT_FALSE(Shown("Text_6"));
    // The history picture is already loaded while its part is hidden; the sea event loads its own
    // at the first press.
    EXPECT_EQ(PictureOf("back_7"), "Sprites/sailevent/history_historyevent_1");
    // The frame fits what is shown: one line first, then it grows with the picture and the close.
    const float opening = FrameHeight();
    EXPECT_LT(opening, 500);
    EXPECT_TRUE(ShownPartsInsideFrame());

    PressOnce();
    EXPECT_TRUE(Shown("back_7"));
    EXPECT_FALSE(Shown("Text_6"));
    const float pictured = FrameHeight();
    EXPECT_GT(pictured, opening);
    EXPECT_TRUE(ShownPartsInsideFrame());
    PressOnce();
    EXPECT_TRUE(Shown("Text_6"));
    EXPECT_TRUE(Shown("back_8"));
    EXPECT_GT(FrameHeight(), pictured);
    EXPECT_TRUE(ShownPartsInsideFrame());
    EXPECT_EQ(TextOf("btnText3"), LanguageUtil::get("Tid_314"));
    // The level is still one after two presses: the stages of the panel share it and do not add
    // their own.
    EXPECT_EQ(TimePause::GetCount(), 1);
    PressOnce();
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    // The closing talk comes after the panel has gone, so the pause count is checked once it has
    // been read.
    EXPECT_EQ(ReadChats(), std::vector<std::string>{"npc: " + Text("elsetalk_history_1_end_1")});
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(EventPopupTest, ANoneDialogueKeepsTheEventsOneLevelAndTheCallerHearsTheEnd) {
    // Counted, not just flagged, so that a callback run twice would show.
    int called = 0;
    HistoryUI::Start("historyevent_2", [&] { ++called; }, 40);  // its closing dialogue is "0"
    ReadChats();
    h->Step(2);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 1);
    ASSERT_TRUE(PressEventPanel());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(TimePause::GetCount(), 0);

    // An id with no row: said, no popup, no level; the prologue's callback still runs.
    eng::LogCapture log;
    HistoryUI::Start("no_such_history", [&] { ++called; }, 40);
    // No frame is stepped in between: the callback must run inside Start() itself.
    EXPECT_EQ(called, 2);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 0);
    EXPECT_TRUE(log.Contains("no_such_history")) << log.text();
    BattleEventUI::Start("no_such_war", "257-3-10");
    FinishEventUI::Start("no_such_finish", false);
    EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
    EXPECT_EQ(TimePause::GetCount(), 0);
}

TEST_F(EventPopupTest, AWarKeepsTheSectionsItsEventDrewAndNamesTheFirstInItsTexts) {
    // One of two areas drawn: the standing and the saved war must name the same one, whatever a
    // second draw would give.
    BootEdited({{"battleevent", [](Json& t) { t["battleevent_1"]["all"] = "0"; }},
                {"storytalkTID_zh", [](Json& t) { t["battleevent_1_begin"] = "{%a}开战了。"; }}});
    NewStanding();
    RealEvents();
    // The draw is random, so one run could agree by luck. With even odds between two areas, a
    // second draw would match the first in all four runs about once in sixteen times.
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        // Each run starts with no war and no sections listed, so the one area found below comes
        // from this run's draw.
        User().rank.areaOfBattle.clear();
        User().rank.portOfBattle.clear();
        User().rank.battleEvent.reset();
        BattleEventUI::Start("battleevent_1", "257-3-10");
        ReadChats();
        h->Step(2);
        // A copy taken before the panel is pressed, so what the close saves is compared with what
        // was drawn at the start.
        const std::vector<std::string> area = User().rank.areaOfBattle;
        ASSERT_EQ(area.size(), 1u);
        EXPECT_EQ(TextOf("Text_2"), *EventUtil::GetAreaName(area[0]) + "开战了。") << "the name as the table has it";
        ASSERT_TRUE(PressEventPanel());
        ReadChats();
        // Looked at after the panel has closed and its chats are read; the saved war must then
        // hold the drawn area, and the ports must be those of that same area.
        ASSERT_TRUE(User().rank.battleEvent);
        EXPECT_EQ(User().rank.battleEvent->area, area);
        EXPECT_EQ(User().rank.portOfBattle, PortUtil::GetAllPortOfArea(area[0]));
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
}

// A won war raises extraBattleLv by one up to 30, so 5 becomes 6 and 30 stays 30, but the reward
// is paid at the cap as well. A lost war leaves both level and money as they were.
TEST_F(EventPopupTest, AWonWarPaysOnItsOwnPanelEvenAtLevelThirtyAndALostOnePaysNothing) {
    struct Case {
        int32_t before;
        bool won;
        int32_t after;
    } cases[] = {{5, true, 6}, {30, true, 30}, {5, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.won);
        // Set up anew for each case, because the end of the war clears the event and its ports.
        User().rank.battleEvent = War("257-3-10");
        User().rank.portOfBattle = {"32222"};
        User().rank.areaOfBattle = {"1001"};
        User().rank.extraBattleLv = c.before;
        const int64_t money = User().money;
        FinishEventUI::Start(c.won ? "finish_1" : "finish_2", c.won);
        ReadChats();
        h->Step(2);
        ASSERT_TRUE(PressEventPanel());
        // After a win, the closing talk has to be read before the reward appears, and it appears
        // on the same "FloatEvent" panel that was just closed.
        ReadChats();
        EXPECT_EQ(User().rank.extraBattleLv, c.after);
        if (c.won) {
            ASSERT_TRUE(UIManager::GetSpecifiedUI("FloatEvent")) << "the reward's panel";
            EXPECT_EQ(User().money, money) << "paid when its button is pressed";
            EXPECT_EQ(TextOf("Text_3"), LanguageUtil::get("Tid_756") + "  " + LanguageUtil::get("battleevent_1_name") +
                                            "  " + LanguageUtil::get("Tid_757"));
            EXPECT_EQ(TextOf("Text_1"), LanguageUtil::get("battleevent_1_name"));
            EXPECT_FALSE(Shown("Text_2"));
            EXPECT_EQ(PictureOf("good_1"), "Sprites/icon/materialIcon/6093");
            EXPECT_EQ(TextOf("goodText_1"), "5000");
            EXPECT_TRUE(Shown("good_2"));
            EXPECT_FALSE(Shown("good_3"));
            EXPECT_EQ(TimePause::GetCount(), 1);
            // The reward panel takes a single press, which both pays and closes it.
            PressOnce();
            EXPECT_EQ(User().money, money + 5000);
        }
        EXPECT_FALSE(UIManager::GetSpecifiedUI("FloatEvent"));
        if (!c.won) {
            EXPECT_EQ(User().money, money);
        }
        EXPECT_FALSE(User().rank.battleEvent);
        EXPECT_TRUE(User().rank.portOfBattle.empty());
        EXPECT_EQ(User().rank.areaOfBattle, std::vector<std::string>{"1001"}) << "the areas stay listed";
        EXPECT_EQ(TimePause::GetCount(), 0);
        h->Step(120);  // the reward's toasts go by
    }
}

TEST_F(EventPopupTest, ASeaEventShowsItsAmountsUnsignedAndLeavesAMissingSecondAsItIs) {
    // "{%d}" takes the first amount without its sign, so -20 reads 20. "{%f}" stays when there is
    // one entry, and also when the second entry has the same code 6701; with "6701,7;9,1" it
    // becomes 0, not the 1 in the text.
    struct Case {
        const char* effect;
        const char* want;
    } cases[] = {{"6701,-20", "20 / {%f}"}, {"6701,-20;6701,5", "20 / {%f}"}, {"6701,7;9,1", "7 / 0"}};
    for (const Case& c : cases) {
        SailEventConf row;
        row.id = "t";
        row.endText = "{%d} / {%f}";
        row.effect = c.effect;
        // Built from a row made by hand, so the text can be tested with no table entry and no
        // panel.
        SailEvent event(row);
        EXPECT_EQ(SailEventUI::EndText(event), c.want) << c.effect;
    }
    // No amount at all: both stay, and the log says so.
    SailEventConf row;
    row.id = "none";
    row.endText = "{%d}";
    SailEvent empty(row);
    eng::LogCapture log;
    EXPECT_EQ(SailEventUI::EndText(empty), "{%d}");
    EXPECT_TRUE(log.Contains("\"none\"")) << log.text();
}

TEST_F(EventPopupTest, ASeaEventLoadsItsPictureAtTheFirstPressAndActsAtTheClose) {
    auto event = std::make_shared<SailEvent>("9");  // 15 exploration honour
    const int32_t honour = User().exploreHonor;
    int closed = 0;
    SailEventUI::Start(event, [&] { ++closed; });
    h->Step(1);
    ASSERT_TRUE(UIManager::GetSpecifiedUI("FloatEvent")) << "no opening dialogue";
    EXPECT_EQ(TimePause::GetCount(), 1);
    EXPECT_EQ(PictureOf("back_7"), "<none>");
    PressOnce();
    EXPECT_EQ(PictureOf("back_7"), "Sprites/sailevent/sailevent_9");
    PressOnce();
    EXPECT_EQ(TextOf("Text_6"), SailEventUI::EndText(*event));
    // The closing text is up but nothing has been paid yet; the 15 honour and the callback come
    // with the third press.
    EXPECT_EQ(User().exploreHonor, honour);
    PressOnce();
    EXPECT_EQ(User().exploreHonor, honour + 15);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TimePause::GetCount(), 0);
    h->Step(120);
}
