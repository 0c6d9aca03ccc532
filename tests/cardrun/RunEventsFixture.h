#pragma once
// A new game in the home port with a street run whose seed covers the port, and the helpers the
// relic, attribute and heal event tests share: the event's background, taps on the row and the
// panels, simulated seconds, the toasts made.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/side/RunSide.h"
#include "cards/TryTrainbag.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SecretWeapon.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "shell/dialogs/PopBox.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/ui/SingletonClearUtil.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "tests/port/PortFixture.h"

class RunEventsTest : public PortTest {
protected:
    static constexpr int kSeed = 4242;

    void SetUp() override {
        PortTest::SetUp();
        NewGameInPort();
        StartStreetRun();
    }
    void TearDown() override {
        SingletonClearUtil::ResetAll();
        PortTest::TearDown();
    }

    void StartStreetRun() {
        auto bag = std::make_shared<RogueLikeCardBag>();
        ASSERT_TRUE(bag->Init(false));
        bag->randomSeed[Port()] = kSeed;
        User().rogueLikeCardBag = bag;
    }
    // The next draw at the port starts its seed's sequence again (a draw under another seed between
    // makes the generator start over, as a new visit does).
    static void Restart() { MathUtil::GetIntRandomWithRegularSeed(kSeed + 1, 0, 2); }
    static RogueLikeCardBag& Run() { return *Grid::userData->rogueLikeCardBag; }
    static std::string Port() { return PortSceneInitData::portTypeId.value_or(""); }
    static void Hold(const std::vector<std::string>& ids) {
        Run().SecretWeaponList.clear();
        for (const std::string& id : ids) Run().AddSecretWeapon(id);
    }
    static std::vector<std::string> Held() {
        std::vector<std::string> ids;
        for (auto& w : Run().SecretWeaponList) ids.push_back(w->id);
        return ids;
    }
    static std::vector<std::string> Relics(int from, int to) {
        std::vector<std::string> ids;
        for (int i = from; i <= to; ++i) ids.push_back("secretweapon_" + std::to_string(i));
        return ids;
    }

    // The event background, as the dispatcher pushes it before the event's panel.
    static void OpenEvent(RunMode mode = RunMode::Street) { RunSide::AddCardBg(mode); }
    // The street dispatcher's opening of event `kind` at the home port.
    void Show(SticalPersonEventType kind) {
        MysticalPersonUI::GetInstance()->ShowPanel(kind);
        h->Step(1);
    }

    // In the trial's scene, a trial run handed to the trial frame, at the first port that has a
    // seed, as the trial dispatcher leaves it before it opens an event there.
    RogueLikeCardBag& StartTrialRun() {
        Go("TryTrainScene");
        Grid::tryTrainbag = std::make_shared<TryTrainbag>();
        auto bag = std::make_shared<RogueLikeCardBag>();
        EXPECT_TRUE(bag->Init(true));
        Grid::tryTrainbag->rogueLikeCardBag = bag;
        auto frame = SeaCardMysticalPersonUI::GetInstance();
        frame->portId = bag->randomSeed.begin()->first;
        frame->rogueLikeCardBag = bag;
        frame->mapconf.emplace();
        frame->mapconf->area = RogueLikeCardBag::AreaOfPort(frame->portId);
        frame->rlCardEventConf.reset();
        return *bag;
    }
    static RogueLikeCardBag& Trial() { return *Grid::tryTrainbag->rogueLikeCardBag; }
    static std::string TrialPort() { return SeaCardMysticalPersonUI::GetInstance()->portId; }
    // Opens a trial event's frame row as the trial dispatcher does.
    static void OpenTrialEvent(int kind) {
        auto frame = SeaCardMysticalPersonUI::GetInstance();
        frame->rlCardEventConf = RoguelikecardeventConf::ById("event_" + std::to_string(kind), true);
        frame->AddCardBg();
    }

    void Seconds(float s) { h->Step(static_cast<int>(std::lround(s * 60.0f))); }

    static eng::GameObject* Panel(const std::string& name) { return UIManager::GetSpecifiedUI(name); }
    static bool Open(const std::string& name) { return Panel(name) != nullptr; }
    // A tap on `child` of the open panel `panel` ("" = the top row of buttons).
    bool Tap(const std::string& panel, const std::string& child) {
        eng::GameObject* p = panel.empty() ? TopRow() : Panel(panel);
        eng::GameObject* g = p ? p->FindDeep(child) : nullptr;
        EXPECT_TRUE(g) << panel << "/" << child;
        if (!g) return false;
        std::string error;
        const bool ok = h->Tap(g->path(), &error);
        h->Step(1);
        return ok;
    }
    // The row of buttons pushed last.
    static eng::GameObject* TopRow() {
        auto names = UIManager::StackNames();
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            if (it->find("Button") != std::string::npos) return Panel(*it);
        return nullptr;
    }
    static std::string TextOf(const std::string& panel, const std::string& child) {
        eng::GameObject* p = Panel(panel);
        eng::GameObject* g = p ? p->FindDeep(child) : nullptr;
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static float SliderOf(const std::string& panel, const std::string& child) {
        eng::GameObject* p = Panel(panel);
        eng::GameObject* g = p ? p->FindDeep(child) : nullptr;
        auto* s = g ? g->GetComponent<eng::Slider>() : nullptr;
        return s ? s->value() : -1;
    }
    static bool ActiveIn(const std::string& panel, const std::string& child) {
        eng::GameObject* p = Panel(panel);
        eng::GameObject* g = p ? p->FindDeep(child) : nullptr;
        return g && g->activeSelf();
    }
    // The toasts on screen, "caption value" each, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        eng::GameObject* root = UIManager::root();
        if (!root) return out;
        for (auto& ch : root->children()) {
            if (ch->name != "TanKuang(Clone)" || !ch->alive()) continue;
            auto read = [&](const char* n) {
                eng::GameObject* g = ch->FindDeep(n);
                auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
                return t ? t->text() : std::string();
            };
            out.push_back(read("Text_1") + " " + read("Text_2"));
        }
        return out;
    }
    static bool HasToast(const std::string& value) {
        for (const std::string& t : Toasts())
            if (t.size() >= value.size() && t.compare(t.size() - value.size(), value.size(), value) == 0) return true;
        return false;
    }
    std::string Box() const { return BoxText(); }
};
