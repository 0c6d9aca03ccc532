// The settings panel: the music switch with its state, back to the title, changing account.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Global.h"
#include "shell/dialogs/SystemSetUpUI.h"
#include "shell/ui/UIManager.h"
#include "tests/shell/DialogsFixture.h"

namespace {
// Opens the settings panel, taps its buttons by path and checks the effect outside the panel: the
// music playing, the stored sign-in route, the quit request and the scene. Taps are followed by a
// frame or more before the panels are read, as their changes may take a step to show.
const std::string kSettings = "UI/SystemSetUpUI(Clone)/frame/";

// One-shot sounds are left out so that a sound effect cannot pass for music.
bool MusicPlays() {
    for (auto& p : eng::Audio::NowPlaying())
        if (!p.oneShot && !p.paused) return true;
    return false;
}
}  // namespace

using SettingsTest = DialogsTest;

TEST_F(SettingsTest, TheMusicButtonFlipsTheStateAndItsLabel) {
    AudioUtil::PlayGameMusic(eng::GameObject::Create("MusicHost"), "Card");
    // Switched before the panel opens, so the first row checks that Init reads the existing state
    // and does not assume music is on.
    Grid::SwitchMusic();
    SystemSetUpUI::GetInstance()->Init();
    h->Step(1);
    struct State {
        const char* status;
        const char* label;
        bool onIcon;
        bool musicPlays;
    };
    // The status names the present state and the label the action on offer, so they are opposites,
    // and the "on" icon shows while music is off. The third row proves that the switch returns to
    // where it began.
    const State states[] = {{"音乐关", "开音乐", true, false}, {"音乐开", "关音乐", false, true}, {"音乐关", "开音乐", true, false}};
    for (const State& s : states) {
        EXPECT_EQ(TextAt(kSettings + "StatusTxt"), s.status);
        EXPECT_EQ(TextAt(kSettings + "judge_button_yes/judge_button_yesText"), s.label);
        EXPECT_EQ(h->Find(kSettings + "judge_button_yes/soundImageOn")->activeSelf(), s.onIcon);
        EXPECT_EQ(h->Find(kSettings + "judge_button_yes/soundImageOff")->activeSelf(), !s.onIcon);
        EXPECT_EQ(MusicPlays(), s.musicPlays);
        Tap(kSettings + "judge_button_yes");
        h->Step(1);
    }
    Tap(kSettings + "CloseBtn");
    h->Step(1);
    EXPECT_TRUE(UIManager::StackNames().empty());
    EXPECT_FALSE(SystemSetUpUI::HasInstance());
}

TEST_F(SettingsTest, ChangingAccountForgetsTheSignInRouteOnDiskAndQuits) {
    // Stores a real route first; otherwise finding none at the end would prove nothing.
    eng::PlayerPrefs::SetInt(Global::LastLoginType, Global::WeiChatLoginTag);
    SystemSetUpUI::GetInstance()->Init();
    h->Step(1);
    Tap(kSettings + "ChangeAccountBtn");
    h->Step(1);
    EXPECT_EQ(UIManager::StackNames(), (std::vector<std::string>{"SystemSetUpUI", "ReminderUI"}));
    EXPECT_EQ(TextAt("UI/ReminderUI(Clone)/frame/reminder_box_text"), LanguageUtil::get("更换当前账户，请关闭游戏重新登录。"));
    EXPECT_EQ(TextAt("UI/ReminderUI(Clone)/frame/reminder_button_yes/Text"), "重新登录");
    // The first tap only opens the message box; quitting has to wait for its button.
    EXPECT_FALSE(eng::Application::quitRequested());
    Tap("UI/ReminderUI(Clone)/frame/reminder_button_yes");
    EXPECT_TRUE(eng::Application::quitRequested());
    EXPECT_EQ(eng::PlayerPrefs::GetInt(Global::LastLoginType), Global::NoneLoginTag);
    std::string file;
    // Reads the file itself, because GetInt could answer from memory even if the change had never
    // been saved before quitting.
    ASSERT_TRUE(eng::Files::ReadFile(eng::Files::Join(eng::Application::persistentDataPath(), eng::PlayerPrefs::kFileName), file));
    EXPECT_NE(file.find("\"LastLogin\": -1"), std::string::npos) << file;
}

TEST_F(SettingsTest, BackToTheTitleChangesToLogin) {
    SystemSetUpUI::GetInstance()->Init();
    h->Step(1);
    Tap(kSettings + "LoginBtn");
    ASSERT_TRUE(h->StepUntil([&] { return h->sceneName() == "Login"; }));
}
