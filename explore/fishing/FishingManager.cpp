/*
 * Runs one fishing session as a state machine driven by button presses, day ends and delayed
 * calls. A cast leads from preparation through fallingnet to wait; a bite leads to eat, and a
 * press there to the haul and the catch. Lost fish pass through bracingwire, and both outcomes end
 * in `ReSet`, which arms the next cast. The pull game replaces the main button's handler with a
 * hold component and moves a bar in fixed steps, its gauge deciding between `Haul` and `Lose`.
 * Pause levels are counted, so each path has to release exactly what it took.
 */
#include "explore/fishing/FishingManager.h"

#include <algorithm>
#include <cmath>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/items/FishConf.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "explore/DetailUI.h"
#include "explore/cards/FishingGuideUI.h"
#include "explore/cards/FishingHarvesticonUI.h"
#include "explore/fishing/FishAI.h"
#include "explore/fishing/FishingAnimManager.h"
#include "explore/fishing/FishingFightBtn.h"
#include "explore/fishing/FishingUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(FishingManager);

namespace {

constexpr eng::Color kPromptColor{0.208f, 0.208f, 0.208f, 1};
constexpr int kDraws = 1000;  // a chance's draw runs over 0..999

// 50 -> "0.05": a chance in thousandths as the log line writes it.
std::string Thousandths(int v) {
    std::string digits = std::to_string(v % 1000);
    // Pads to three digits before the trailing zeros go: 50 becomes "050", then "05". For 0
    // nothing remains, and the result is a plain "0".
    digits.insert(0, 3 - digits.size(), '0');
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return std::to_string(v / 1000) + (digits.empty() ? "" : "." + digits);
}

// Deferred (a caller may be inside one of their steps), and still from this moment on.
template <class T> void DestroyAll(eng::GameObject* g) {
    for (T* c : g->GetComponents<T>()) {
        c->SetEnabled(false);
        eng::Object::Destroy(c);
    }
}

// Adds or removes one pause level and refreshes the detail panel at once. Calls with true and
// false must balance over a whole path through the states.
void Paused(bool add) {
    if (add) TimePause::Add();
    else TimePause::Reduce();
    DetailUI::UpdateMoveUI();
}

}  // namespace

// Registers the five methods that `Invoke` and `CancelInvoke` address by string; a new delayed
// method needs its entry here too.
FishingManager::FishingManager() {
    ENG_METHOD(FishingManager, AddDrawInBtn);
    ENG_METHOD(FishingManager, Fail);
    ENG_METHOD(FishingManager, FailThenTalk);
    ENG_METHOD(FishingManager, GetGiftAfterHaul);
    ENG_METHOD(FishingManager, InitButton);
}

// Rises by 50 a day: 50 on day 6, 100 on day 7, 500 on day 15.
int FishingManager::BiteChance(int day) { return day >= 6 && day <= 15 ? 50 * (day - 5) : 0; }

// Follows the numeric order of the enumeration: value 0 gives 100, value 4 gives 500. Reordering
// the grades would change the odds.
int FishingManager::ListedFishChance(FishingRank rank) {
    const int r = static_cast<int>(rank);
    return r >= 0 && r <= 4 ? 100 * (r + 1) : 0;
}

// Five grades share three tempers. When it returns false, `out` is left unwritten and must not be
// read.
bool FishingManager::AIRankOf(FishingRank rank, FishAIRank& out) {
    switch (rank) {
        case FishingRank::SS: out = FishAIRank::S; return true;
        case FishingRank::S:
        case FishingRank::A: out = FishAIRank::A; return true;
        case FishingRank::B:
        case FishingRank::C: out = FishAIRank::B; return true;
    }
    return false;
}

float FishingManager::WidthFactor() { return eng::Renderer::screenSize().x / 1136.0f; }

// Logs a missing part and returns null; the setters below then do nothing. Code that wants a
// silent lookup calls `UIHelper::Get` directly.
eng::GameObject* FishingManager::Part(const std::string& name) const {
    eng::GameObject* g = UIHelper::Get(FishingUIBag, name);
    if (!g) tLog::LogError("UI resource " + PanelPath + " has no part \"" + name + "\"", "");
    return g;
}

void FishingManager::SetText(const std::string& part, const std::string& text) const {
    if (eng::GameObject* g = Part(part))
        if (auto* t = g->GetComponent<eng::Text>()) t->SetText(text);
}

void FishingManager::SetTextColor(const std::string& part, eng::Color c) const {
    if (eng::GameObject* g = Part(part))
        if (auto* t = g->GetComponent<eng::Text>()) t->SetColor(c);
}

void FishingManager::SetShown(const std::string& part, bool on) const {
    if (eng::GameObject* g = Part(part)) g->SetActive(on);
}

void FishingManager::SetInteractable(const std::string& part, bool on) const {
    if (eng::GameObject* g = Part(part))
        if (auto* b = g->GetComponent<eng::Button>()) b->interactable = on;
}

// Hides the pictures by transparency and leaves the objects active.
void FishingManager::SetPictureAlpha(float a) const {
    for (const char* name : {"fish", "mark", "blue"})
        if (eng::GameObject* g = Part(name))
            if (auto* img = g->GetComponent<eng::Graphic>()) img->SetColor({1, 1, 1, a});
}

// Clearing first keeps one press from running two handlers, such as a cast and a haul, when the
// state changes.
void FishingManager::BindMain(std::function<void()> handler) const {
    eng::GameObject* g = Part("Btn1_2");
    auto* b = g ? g->GetComponent<eng::Button>() : nullptr;
    if (!b) return;
    b->onClick.Clear();
    if (handler) b->onClick.Add(std::move(handler));
}

void FishingManager::Start() {
    fishingState = FishingState::preparation;
    FishingUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    // The resting places are recorded before anything moves, because `ResetBlueAndFish` puts both
    // parts back here after each round.
    if (eng::GameObject* f = Part("fish")) fishPosition = f->transform()->localPosition();
    if (eng::GameObject* b = Part("blue")) bluePosition = b->transform()->localPosition();
    SetText("Textshow", LanguageUtil::get("Tid_900"));
    // This level is held while the panel is idle; the end of the cast, `Leave` or `GameStart`
    // gives it back.
    Paused(true);
    // The handlers hold a reference that tests false once the manager is destroyed, so a late
    // press does nothing.
    eng::Ref<FishingManager> self(this);
    BindMain([self] {
        if (self) self->CastHandler();
    });
    if (eng::GameObject* g = Part("Btn3"))
        if (auto* b = g->GetComponent<eng::Button>()) b->onClick.Add([] { FishingGuideUI::GetInstance()->Init(); });
    if (eng::GameObject* g = Part("Btn2"))
        if (auto* b = g->GetComponent<eng::Button>()) b->onClick.Add([self] {
                if (self) self->Leave();
            });
}

void FishingManager::Leave() {
    // Only these two states hold the panel's idle level. Waiting, biting, the pull game and the
    // fail clip run without one, and during a haul the leave button is disabled.
    if (fishingState == FishingState::preparation || fishingState == FishingState::fallingnet) Paused(false);
    FishingUI::Exit();
}

void FishingManager::UpdateFrameCounter(bool res) {
    if (res) {
        ++waitTime;
        if (UIHelper::Get(FishingUIBag, "Text6")) SetText("Text6", std::to_string(waitTime) + LanguageUtil::get("Tid_845"));
        changeDay = true;
    }
    // A frame without a day end leaves a pending one for the state that acts on it.
}

void FishingManager::Update() {
    // Runs ahead of the pause check because the step itself has to see the pause in order to stop
    // the bar.
    PhysicsStep(eng::Time::deltaTime());
    if (Grid::timePause) return;
    switch (fishingState) {
        case FishingState::preparation:
            SetText("Textshow", LanguageUtil::get("Tid_900"));
            break;
        case FishingState::fallingnet:
        case FishingState::bracingwire:
            SetText("Textshow", "");
            break;
        case FishingState::wait:
            SetText("Textshow", "");
            if (changeDay) {
                changeDay = false;
                // Several day ends that pile up before this point give one draw, made with the
                // latest day count.
                WaitForEat(waitTime);
            }
            break;
        case FishingState::eat:
            SetText("Textshow", LanguageUtil::get("Tid_1013"));
            if (changeDay) {
                changeDay = false;
                // A bite lasts until the next day end; if the button has not been pressed by then,
                // the fish is lost.
                FinishNoFish();
            }
            break;
        case FishingState::game:
            if (changeDay) {
                changeDay = false;
                // A game entered on day 7 is lost at the end of day 18, the first with a
                // difference above 10.
                if (waitTime - startGameDay > 10) GameTimeFinishNoFish();
            }
            break;
        case FishingState::result:
            break;
    }
}

void FishingManager::CastHandler() {
    UserData* ud = Grid::userData.get();
    if (!ud) return;
    // Below 30 the cast is refused: a chat plays, the state stays preparation and the button keeps
    // its cast handler.
    if (ud->team.getLossDay(ud->team.totalFood, ud->team.totalWater) < 30) {
        NpcChatControl::PlayNpcChat("else_11", 400, "", "", [] { TimePause::Reduce(); }, false, 0);
        return;
    }
    SetInteractable("Btn3", false);
    SetInteractable("Btn1_2", false);
    // Without the animation manager the length is 0, and the cast ends without waiting for a clip.
    const float length = fishingAnimManager ? fishingAnimManager->Fallingnet() : 0.0f;
    DownSwing(length);
    BindMain(nullptr);
    fishingState = FishingState::fallingnet;
    SetText("Textshow", "");
    SetShown("Btn1_2", false);
}

void FishingManager::DownSwing(float time) { Invoke("AddDrawInBtn", time); }

void FishingManager::AddDrawInBtn() {
    // Releases the level taken by `Start` or `ReSet`, so the calendar can run and day ends can
    // count towards a bite.
    Paused(false);
    fishingState = FishingState::wait;
    ResetBlueAndFish();
}

// Days 1 to 5 pass without a draw, days 6 to 15 draw once each, and day 16 gives up.
void FishingManager::WaitForEat(int day) {
    if (day <= 5) return;
    if (day >= 16) {
        WaitTimeFinishNoFish();
        return;
    }
    const int p = BiteChance(day);
    const int r = MathUtil::GetIntRandom(0, kDraws, true);
    tLog::Log("这是钓鱼的第" + std::to_string(day) + "天,钓到鱼的概率为" + Thousandths(p) + "取到的随机概率为" +
                  Thousandths(r),
              "fishing", 1);
    // Equality counts as a bite: on day 6 the draws 0 to 50 succeed, 51 of 1000.
    if (r > p) return;
    fishingState = FishingState::eat;
    SetInteractable("Btn1_2", true);
    SetShown("Btn1_2", true);
    if (fishingAnimManager) fishingAnimManager->RiseToTheBait();
    SetText("Btn1_text", LanguageUtil::get("Tid_1014"));
    eng::Ref<FishingManager> self(this);
    BindMain([self] {
        if (self) self->HaulHandler();
    });
}

void FishingManager::HaulHandler() {
    // Accepts the press only while the fish is biting, so a second haul cannot start from another
    // state.
    if (fishingState != FishingState::eat) return;
    Haul();
}

// Reached by pressing during a bite or by filling the gauge. The state changes first, which stops
// day handling, pulls and further game steps while the haul clip plays.
void FishingManager::Haul() {
    fishingState = FishingState::result;
    SetText("Textshow", "");
    SetTextColor("Textshow", kPromptColor);
    const float length = fishingAnimManager ? fishingAnimManager->Draw() : 0.0f;
    SetInteractable("Btn1_2", false);
    SetShown("Btn1_2", false);
    // Leaving now would strand the haul's pause level: the way out opens again at the reset.
    SetInteractable("Btn2", false);
    // Also removes the swimming and hold-to-pull components when the haul ends a pull game.
    ResetBlueAndFish();
    Paused(true);
    Invoke("GetGiftAfterHaul", length);
}

// A delayed call carries no arguments, so this wrapper supplies the callback that resets the panel
// after the catch.
void FishingManager::GetGiftAfterHaul() {
    eng::Ref<FishingManager> self(this);
    GetGift([self] {
        if (self) self->Capture();
    });
}

FishingManager::Catch FishingManager::DrawCatch() {
    const int p = ListedFishChance(fishingRank);
    const int r = MathUtil::GetIntRandom(0, kDraws, true);
    Catch out{FishingUI::CommonFish, 1};
    // For a chance of 300, draws 0 to 300 win. After seven misses in a row the eighth catch wins
    // whatever is drawn.
    if (r <= p || failNum >= 7) {
        if (!fishid.empty()) {
            const int n = static_cast<int>(fishid.size());
            // With three fish the draw runs below 30000 and 25000 gives index 2. The cap at n - 1
            // keeps the index inside the list should the upper bound itself be drawn.
            const int k = std::min(MathUtil::GetIntRandom(0, n * 10000, true) / 10000, n - 1);
            out.id = fishid[static_cast<size_t>(k)];
        }
        // The run of misses ends even if the list is empty and the catch stays the common fish.
        failNum = 0;
    } else {
        ++failNum;
    }
    if (std::optional<FishConf> conf = FishConf::ById(out.id)) {
        // Integer division cuts the draw down: grade "B" gives 1 or 2 fish, "C" gives 2 or 3.
        // Other grades, or an id without a row, stay at 1.
        if (conf->rare == "B") out.num = MathUtil::GetIntRandom(1000, 3000, true) / 1000;
        else if (conf->rare == "C") out.num = MathUtil::GetIntRandom(2000, 4000, true) / 1000;
    }
    return out;
}

void FishingManager::GetGift(Global::CallBack callback) {
    Catch c = DrawCatch();
    FishingHarvesticonUI::GetInstance()->Init(c.id, c.num);
    // The catch waits in members because `InitButton` is called by name a second later; another
    // `GetGift` within that second would replace it.
    giftId_ = c.id;
    giftNum_ = c.num;
    giftCallback_ = std::move(callback);
    Invoke("InitButton", 1.0f);
}

void FishingManager::InitButton() {
    // Local copies go into the handler, so it depends neither on this object nor on a later catch.
    const std::string id = giftId_;
    const int num = giftNum_;
    Global::CallBack callback = giftCallback_;
    FishingHarvesticonUI::GetInstance()->InitButton(id, num, [id, num, callback] {
        // The fish are added before the callback runs, so the reset that follows already finds
        // them in the bag.
        if (Grid::userData) Grid::userData->ChangeFishNum(id, num, false);
        if (callback) callback();
    });
}

void FishingManager::Capture() {
    tLog::Log("单次捕鱼成功,收杆!", "fishing", 1);
    ReSet();
}

void FishingManager::Fail() {
    tLog::Log("单次捕鱼失败,收杆!", "fishing", 1);
    ReSet();
}

void FishingManager::FailThenTalk() {
    // The panel is back in its idle state before the chat appears.
    Fail();
    NpcChatControl::ShowNpcChat(lostLine_);
}

// The shared end of every lost fish. The bracingwire state ignores day ends and pulls while the
// fail clip plays; the delayed call then leads to `ReSet`. The chat line comes either at once or
// after the clip, and in the second case is kept in `lostLine_` until then.
void FishingManager::Lose(const std::string& line, bool resetPictures, bool lineAfterFail) {
    fishingState = FishingState::bracingwire;
    const float length = fishingAnimManager ? fishingAnimManager->Fail() : 0.0f;
    BindMain(nullptr);
    SetShown("Btn1_2", false);
    if (resetPictures) ResetBlueAndFish();
    if (lineAfterFail) {
        lostLine_ = line;
        Invoke("FailThenTalk", length);
    } else {
        NpcChatControl::ShowNpcChat(line);
        Invoke("Fail", length);
    }
}

// The pictures are already transparent during a bite, so their reset can wait for `ReSet`.
void FishingManager::FinishNoFish() { Lose("Tid_1015", false, true); }
void FishingManager::WaitTimeFinishNoFish() { Lose("Tid_903", true, false); }
void FishingManager::GameTimeFinishNoFish() { Lose("Tid_1016", true, false); }
void FishingManager::GameFinishNoFish() { Lose("Tid_904", true, false); }

void FishingManager::ReSet() {
    // Takes the idle level again, as `Start` did; the next cast releases it.
    Paused(true);
    SetShown("Btn1_2", true);
    SetInteractable("Btn1_2", true);
    SetInteractable("Btn2", true);
    if (fishingAnimManager) fishingAnimManager->Preparation();
    SetText("Btn1_text", LanguageUtil::get("Tid_958"));
    waitTime = 0;
    // Drops a day end still pending from this round, which would otherwise count in the next wait.
    // `failNum` is deliberately untouched by the reset and carries over between casts.
    changeDay = false;
    SetText("Text6", "0" + LanguageUtil::get("Tid_845"));
    fishingState = FishingState::preparation;
    SetText("Textshow", LanguageUtil::get("Tid_900"));
    SetTextColor("Textshow", kPromptColor);
    SetInteractable("Btn3", true);
    ResetBlueAndFish();
    if (eng::GameObject* g = Part("HP"))
        if (auto* s = g->GetComponent<eng::Slider>()) s->SetValue(0);
    eng::Ref<FishingManager> self(this);
    BindMain([self] {
        if (self) self->CastHandler();
    });
}

// Ends any pull game and restores the resting picture: components removed, fish and bar back in
// place, fish facing right, all transparent. It changes neither the state nor the pause level.
void FishingManager::ResetBlueAndFish() {
    if (eng::GameObject* b = UIHelper::Get(FishingUIBag, "Btn1_2")) DestroyAll<FishingFightBtn>(b);
    if (eng::GameObject* f = Part("fish")) {
        DestroyAll<FishAI>(f);
        f->transform()->SetLocalPosition(fishPosition);
        FishAI::Face(f, true);
    }
    if (eng::GameObject* b = Part("blue")) b->transform()->SetLocalPosition(bluePosition);
    // Clears speed and summed force, so the next game does not begin with the bar still drifting.
    bar = BarBody{};
    SetPictureAlpha(0);
}

void FishingManager::GameStart() {
    // The panel's own levels belong to its idle and haul states; the pull game runs on game time.
    switch (fishingState) {
        case FishingState::preparation:
        case FishingState::fallingnet:
            // A cast ending later would switch the running game to wait and release the pause
            // level a second time.
            CancelInvoke("AddDrawInBtn");
            Paused(false);
            break;
        case FishingState::bracingwire:
            // A pending fail would otherwise reset the panel in the middle of the new game.
            CancelInvoke("Fail");
            CancelInvoke("FailThenTalk");
            break;
        case FishingState::result:
            tLog::Log("FishingManager::GameStart: the catch is being landed; no pull game", "fishing", 1);
            return;
        default:
            break;
    }
    if (fishingAnimManager) fishingAnimManager->BangDisAble();
    startGameDay = waitTime;
    // Must come before the components are added and the pictures shown, since it removes and hides
    // both. It also prevents doubles when a game is restarted from a game.
    ResetBlueAndFish();
    tLog::Log("开始捕鱼游戏!", "fishing", 1);
    fishingState = FishingState::game;
    // From 25 the gauge empties in 2.5 seconds with the fish outside the bar throughout, and fills
    // in about 9.4 with it inside.
    if (eng::GameObject* g = Part("HP"))
        if (auto* s = g->GetComponent<eng::Slider>()) s->SetValue(SliderInitValue);
    SetPictureAlpha(1);
    BindMain(nullptr);
    // The pull needs the button, whatever state the game was entered from.
    SetShown("Btn1_2", true);
    SetInteractable("Btn1_2", true);
    if (eng::GameObject* b = Part("Btn1_2")) b->AddComponent<FishingFightBtn>()->fishingManager = this;
    eng::GameObject* fish = Part("fish");
    if (!fish) return;
    auto* ai = fish->AddComponent<FishAI>();
    ai->fishingManager = this;
    if (eng::GameObject* l = Part("fish_area_left")) ai->leftPosition = l->transform()->position().x;
    if (eng::GameObject* r = Part("fish_area_right")) ai->rightPosition = r->transform()->position().x;
    FishAIRank rank;
    ai->hasRank = AIRankOf(fishingRank, rank);
    // `rank` has a value only when the lookup succeeded, hence the check before it is read.
    if (ai->hasRank) ai->fishAIRank = rank;
}

void FishingManager::fight() {
    if (fishingState != FishingState::game || barStatic_) return;
    // Pulls only add up here; the next physics step turns the sum into motion, so several pulls
    // between two steps all count.
    bar.force += ForceRight * WidthFactor();
}

// A constant push to the left in each game step. With forces 3200 and 1200, one pull per step
// leaves 2000 to the right, and drag settles the bar near 400 units a second at width 1136.
void FishingManager::Falldown() { bar.force += -ForceLeft * WidthFactor(); }

bool FishingManager::JudgeIn() const {
    eng::GameObject* fish = UIHelper::Get(FishingUIBag, "fish");
    eng::GameObject* blue = UIHelper::Get(FishingUIBag, "blue");
    auto* rect = blue ? dynamic_cast<eng::RectTransform*>(blue->transform()) : nullptr;
    if (!fish || !rect) return false;
    eng::Vec3 c[4];
    rect->GetWorldCorners(c);
    const float x = fish->transform()->position().x;
    // Compares the fish's x position with the bar's left and right corners; height is ignored, and
    // touching an edge counts as outside.
    return x > c[0].x && x < c[3].x;
}

void FishingManager::PhysicsStep(float dt) {
    stepTime_ += dt;
    int steps = 0;
    // A frame of 0.05 seconds makes two steps and carries 0.01 over, so the game's pace does not
    // depend on the frame rate.
    while (stepTime_ >= kStep && steps < kMaxStepsPerFrame) {
        stepTime_ -= kStep;
        ++steps;
        barStatic_ = Grid::timePause;
        if (barStatic_) {
            // A pause uses up the step time and wipes speed and force, so the bar resumes from
            // rest without catching up.
            bar = BarBody{};
            continue;
        }
        // Steps outside the game still consume their time, so no backlog waits for the game to
        // start. This also skips the remaining steps of a frame in which the game ended.
        if (fishingState != FishingState::game) continue;
        Falldown();
        const bool in = JudgeIn();
        SetText("Textshow", in ? "<color=#3D9F24FF>" + LanguageUtil::get("Tid_1017") + "</color>"
                               : "<color=#C9381FFF>" + LanguageUtil::get("Tid_1018") + "</color>");
        eng::GameObject* hp = Part("HP");
        auto* slider = hp ? hp->GetComponent<eng::Slider>() : nullptr;
        // One step adds 0.16 or takes 0.2, judged on the bar's place before it moves.
        if (slider) slider->SetValue(slider->value() + (in ? kStep * SliderAdd : -kStep * SliderReduce));
        // The bar: the summed force over the step, linear drag, stopped at the swim area's edges.
        if (eng::GameObject* blue = Part("blue")) {
            bar.velocity += bar.force / kBarMass * kStep;
            // Divides by 1.1 each step. In this form drag can slow the bar but never reverse it,
            // whatever the step length.
            bar.velocity *= 1.0f / (1.0f + kStep * kBarDrag);
            eng::Vec3 p = blue->transform()->position();
            p.x += bar.velocity * kStep;
            eng::GameObject* l = UIHelper::Get(FishingUIBag, "fish_area_left");
            eng::GameObject* r = UIHelper::Get(FishingUIBag, "fish_area_right");
            auto* rect = dynamic_cast<eng::RectTransform*>(blue->transform());
            // Half the bar's width keeps its ends, not its centre, within the swim area.
            const float half = rect ? rect->worldRect().width * 0.5f : 0.0f;
            if (l && p.x - half < l->transform()->position().x) {
                p.x = l->transform()->position().x + half;
                // Without this the bar would keep its speed against the edge and react late to the
                // opposite force.
                bar.velocity = 0;
            }
            if (r && p.x + half > r->transform()->position().x) {
                p.x = r->transform()->position().x - half;
                bar.velocity = 0;
            }
            blue->transform()->SetPosition(p);
        }
        // Each pull acts for one step; the sum starts again from zero.
        bar.force = 0;
        if (!slider) continue;
        if (slider->value() <= 0) {
            tLog::Log("捕鱼游戏失败!", "fishing", 1);
            SetText("Textshow", "");
            SetTextColor("Textshow", kPromptColor);
            // Changes the state at once, so the loop's later steps cannot lose the same fish
            // twice.
            GameFinishNoFish();
        } else if (slider->value() >= 100) {
            SetText("Textshow", "");
            Haul();
        }
    }
    // After a long frame at most one step of backlog survives; the rest is dropped, so the game
    // slows down and does not race to catch up.
    if (steps == kMaxStepsPerFrame) stepTime_ = std::min(stepTime_, kStep);
}
