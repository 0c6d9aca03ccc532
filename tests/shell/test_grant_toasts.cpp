// Grants through the player state reach the screen as toasts, in line, one second apart.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "tests/shell/DialogsFixture.h"

// Gives each test a new UserData in the shared Grid::userData, grants money through it, and reads
// the outcome in two places: PopBox's count of toasts and the texts visible on screen. The count
// is right straight after a grant, while the texts need the harness to let time pass first. The
// player state is dropped before the base fixture tears down.
class GrantToastTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        Grid::userData = std::make_shared<UserData>();
    }
    void TearDown() override {
        Grid::userData.reset();
        DialogsTest::TearDown();
    }
    static UserData& User() { return *Grid::userData; }
    size_t Shown(const std::string& text) const {
        auto shown = h->VisibleTexts();
        return static_cast<size_t>(std::count(shown.begin(), shown.end(), text));
    }
};

TEST_F(GrantToastTest, AMoneyGrantShowsItsToastAndAZeroGrantNone) {
    User().ChangeMaterialNum("6093", 250, false);
    EXPECT_EQ(PopBox::GetInstance()->count, 1);
    h->Wait(0.6f);
    EXPECT_EQ(Shown("+250"), 1u);
    EXPECT_EQ(Shown("金币"), 1u);
    EXPECT_EQ(User().money, 250);

    User().ChangeMaterialNum("6093", 0, false);
    EXPECT_EQ(PopBox::GetInstance()->count, 1);
    // Long enough for the toast to leave, after which the count falls back to 0 as well.
    h->Wait(6.0f);
    EXPECT_EQ(Shown("金币"), 0u);
    EXPECT_EQ(PopBox::GetInstance()->count, 0);
}

TEST_F(GrantToastTest, ThreeGrantsInOneFrameQueueThreeToasts) {
    for (int amount : {100, 200, 300}) User().ChangeMaterialNum("6093", amount, false);
    EXPECT_EQ(PopBox::GetInstance()->count, 3);
    // The money is added at once, 100 + 200 + 300, however long the toasts still queue.
    EXPECT_EQ(User().money, 600);

    // The first shows at once, the next ones a second apart each.
    h->Wait(0.2f);
    EXPECT_EQ(Shown("+100"), 1u);
    EXPECT_EQ(Shown("+200") + Shown("+300"), 0u);
    // Now 1.2 seconds in: the second toast is up and the third, due at about 2, is not.
    h->Wait(1.0f);
    EXPECT_EQ(Shown("+200"), 1u);
    EXPECT_EQ(Shown("+300"), 0u);
    h->Wait(1.0f);
    EXPECT_EQ(Shown("+300"), 1u);
    h->Wait(6.0f);
    EXPECT_EQ(PopBox::GetInstance()->count, 0);
    EXPECT_EQ(Shown("金币"), 0u);
}
