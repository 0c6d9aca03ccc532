// Gain and loss toasts: their texts by code, their place in line and their rise.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/PopBoxMoving.h"
#include "shell/ui/UIManager.h"
#include "tests/shell/DialogsFixture.h"

namespace {
// Stands in the tables for a text that TextsFor does not set, as opposed to one set to an empty
// string.
std::optional<std::string> none = std::nullopt;

// Counts the active toasts directly under the UI root; each comparison adds 0 or 1. Without a root
// the answer is 0.
int ToastsAlive() {
    int n = 0;
    if (eng::GameObject* ui = UIManager::root())
        for (auto& ch : ui->children()) n += ch->name == "TanKuang(Clone)" && ch->activeSelf();
    return n;
}
}  // namespace

using ToastTest = DialogsTest;

TEST_F(ToastTest, CaptionAndValueByCode) {
    struct Case {
        const char* code;
        const char* id;
        int64_t number;
        std::optional<std::string> caption, value;
    };
    // The sign rule depends on the code. Most gains get a plus and losses keep their minus, but
    // code 3 puts the direction in the caption, so -20 shows as "20" and 0 counts as a decrease.
    // Zero is "0" for 6702, "+0" for 21 and no value at all for 11.
    const Case cases[] = {
        {"6093", "6093", 250, "金币", "+250"},
        {"6093", "6093", -250, "金币", "-250"},
        {"6093", "6093", 3000000000, "金币", "+3000000000"},  // money is 64-bit
        {"6701", "6701", 1, "探索声望", "+1"},
        {"6702", "6702", 0, "战斗声望", "0"},
        {"1", "7", 1, "老约翰", "加入"},
        {"2", "m1", -5, "木材", "-5"},
        {"3", "英格兰", 15, "英格兰    贡献提升   ", "+15"},
        {"3", "英格兰", -20, "英格兰    贡献下降   ", "20"},
        {"3", "英格兰", 0, "英格兰    贡献下降   ", "0"},
        {"4", "", 2, "通缉值", "+2"},
        {"5", "铁锚", 1, "   获得   装备", "铁锚"},
        {"7", "子爵", 1, "   获得   爵位", "子爵"},
        {"8", "航海家", 1, "   获得   称号", "航海家"},
        {"9", "p1", 1, "   获赠港口   ", "泉州"},
        {"10", "黄金罗盘", 1, "   获得   秘宝", "黄金罗盘"},
        {"11", "", 3, "   获得   碎片", "+3"},
        {"11", "", 0, "   获得   碎片", none},
        {"12", "g1", 2, "   获得宝石   红宝石", "+2"},
        {"12", "g1", -1, "   失去宝石   红宝石", "-1"},
        {"13", "f1", 1, "   获得鱼   金枪鱼", "+1"},
        {"14", "c1", 1, "   获得卡牌   ", "火炮齐射"},
        {"15", "s1", 1, "   获得船只   ", "轻帆船"},
        {"16", "", 5, "   充能   ", "+5"},
        {"17", "t1", 1, "   获得秘宝   ", "黄金罗盘"},
        {"18", "p1", 1, "   占领港口   ", "泉州"},
        {"19", "", 2, "   获得属性   韧性", "+2"},
        {"20", "", 2, "   获得属性   力量", "+2"},
        {"21", "", 0, "   生命值  ", "+0"},
        {"21", "", -3, "   生命值  ", "-3"},
        {"22", "w1", 1, "   获得秘器 雷鸣之锤", "+1"},
        {"23", "r1", 1, "   获得卡牌   ", "冲锋"},
        {"24", "r1", 1, "   升级卡牌   ", "冲锋"},
        {"25", "r1", 1, "   获得卡牌   ", "冲锋+"},
        {"26", "r1", 1, "   移除卡牌   ", "冲锋+"},
        {"27", "", 10, "   卡牌试炼最大生命值  ", "+10"},
        {"99", "x", 1, none, none},  // an unknown code keeps the resource's texts
    };
    for (const Case& c : cases) {
        auto texts = PopBox::TextsFor(c.code, c.id, c.number);
        ASSERT_TRUE(texts) << c.code << " " << c.id;
        EXPECT_EQ(texts->caption, c.caption) << c.code << " " << c.number;
        EXPECT_EQ(texts->value, c.value) << c.code << " " << c.number;
    }
}

TEST_F(ToastTest, AToastThatCannotBeFilledOrMovesNoMoneyIsNotMadeAndTheLineStays) {
    struct Case {
        const char* code;
        const char* id;
        int64_t number;
        const char* logged;  // "" when nothing is logged
    };
    // The failing lookups differ: most rows are missing altogether, while "s2" is reported for its
    // name column. A money change of 0 is no error, so it must leave the log empty.
    const Case cases[] = {
        {"6093", "6093", 0, ""},
        {"1", "nobody", 1, "table \"sailor\" row \"nobody\""},
        {"15", "s2", 1, "table \"ship\" row \"s2\" column \"name\""},
        {"24", "r9", 1, "table \"roguelikecardconf\" row \"r9\""},
        {"9", "p9", 1, "table \"port\" row \"p9\""},
    };
    // One good toast is made first. Its pointer and the count of 1 then show that a refused
    // message neither replaces it nor takes a place in the line.
    PopBox::GetInstance()->PopMessage("6093", "6093", 1);
    eng::GameObject* made = PopBox::GetInstance()->instance.get();
    for (const Case& c : cases) {
        eng::LogCapture log;
        PopBox::GetInstance()->PopMessage(c.code, c.id, c.number);
        EXPECT_EQ(PopBox::GetInstance()->count, 1) << c.code;
        EXPECT_EQ(PopBox::GetInstance()->instance.get(), made) << c.code;
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.text();
        } else {
            EXPECT_EQ(log.text(), "");
        }
    }
    h->Step(1);
    EXPECT_EQ(ToastsAlive(), 1);
    EXPECT_TRUE(UIManager::StackNames().empty());
}

// The toasts share one frame, so only their place in line can separate them: the first rises after
// 0.5 s, and each later one a second after the one before.
TEST_F(ToastTest, ThreeToastsInOneFrameRiseOneSecondApartAndAllGo) {
    struct Toast {
        eng::Ref<eng::GameObject> mover;
        float startY = 0;
        float rose = -1;  // seconds after creation when it first moved
    };
    std::vector<Toast> toasts(3);
    const double t0 = eng::Time::time();
    for (Toast& t : toasts) {
        PopBox::GetInstance()->PopMessage("6093", "6093", 250);
        t.mover = PopBox::GetInstance()->instance->FindChild("MoveObject");
        t.startY = t.mover->transform()->position().y;
    }
    EXPECT_EQ(PopBox::GetInstance()->count, 3);
    EXPECT_TRUE(UIManager::StackNames().empty());

    bool oneShownAtFirst = false;
    // 420 frames, about seven seconds, leave the last toast, which starts at 2.5 s, time to rise
    // and vanish.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        h->Step(1);
        const float now = static_cast<float>(eng::Time::time() - t0);
        // Frames are 1/60 s apart, so the window of 0.01 s catches only the one at 0.6 s. The
        // first toast has just started then, and the other two must not be visible yet.
        if (std::abs(now - 0.6f) < 0.01f) {
            auto shown = h->VisibleTexts();
            oneShownAtFirst = std::count(shown.begin(), shown.end(), "+250") == 1;
        }
        // Toasts are destroyed while the loop still runs, so the reference is tested before its
        // position is read. Only the first movement is recorded.
        for (Toast& t : toasts)
            if (t.rose < 0 && t.mover && t.mover->transform()->position().y != t.startY) t.rose = now;
    }
    EXPECT_TRUE(oneShownAtFirst);
    const float expected[] = {0.5f, 1.5f, 2.5f};
    // The tolerance is two and a half frames, about 0.042 s. A toast that never moved still holds
    // -1 and fails here.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(toasts[i].rose, expected[i], 2.5f / 60) << i;
    EXPECT_EQ(PopBox::GetInstance()->count, 0);
    EXPECT_EQ(ToastsAlive(), 0);
}

TEST_F(ToastTest, APartAlreadyAtItsEndStillFreesItsPlaceAndVanishes) {
    PopBox::GetInstance()->PopMessage("6093", "6093", 100);
    eng::GameObject* toast = PopBox::GetInstance()->instance.get();
    eng::Transform* mover = toast->FindChild("MoveObject")->transform();
    // Puts the moving part on its goal before the rise begins, so there is no distance left to
    // cover. Finishing must not depend on a movement having taken place.
    mover->SetPosition(toast->FindChild("EndObject")->transform()->position());
    h->Wait(1.2f);
    EXPECT_EQ(PopBox::GetInstance()->count, 0);
    EXPECT_EQ(ToastsAlive(), 0);
    // The next toast is first in line again and starts at once.
    PopBox::GetInstance()->PopMessage("6093", "6093", 100);
    // The counter shows the toast's place in line; 1 means that the earlier toast gave its place
    // back.
    EXPECT_EQ(TextAt("UI/TanKuang(Clone)/EndObject/counter"), "1");
}

TEST_F(ToastTest, ASceneChangeStartsTheLineAgain) {
    PopBox::GetInstance()->PopMessage("6093", "6093", 5);
    PopBox::GetInstance()->PopMessage("4", "", 1);
    ASSERT_EQ(PopBox::GetInstance()->count, 2);
    for (const char* scene : {"Card", "Main"}) {
        // Set again on each pass, because the first scene change already brings the count to 0 and
        // the second would otherwise prove nothing.
        PopBox::GetInstance()->count = 2;
        Change(scene);
        EXPECT_EQ(PopBox::GetInstance()->count, 0) << scene;
    }
}
