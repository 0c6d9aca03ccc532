#pragma once
// The fishing panel "Explore/FishingUI" and its state machine: cast, days of waiting with a rising
// chance of a bite, the haul, the catch by the spot's grade, and the hold-to-pull game that
// `GameStart` enters. The calendar runs while the line is in the water (wait, eat, game); the
// panel holds a game-time pause level from its opening (and every reset) until the cast ends,
// and from the haul until the catch card closes.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "explore/fishing/FishingState.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class FishingAnimManager;

class FishingManager : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(FishingManager)
public:
    inline static const std::string PanelPath = "Explore/FishingUI";
    // Physics step of the bar, in game seconds; at most this many steps a frame.
    static constexpr float kStep = 0.02f;
    static constexpr int kMaxStepsPerFrame = 5;
    // The bar's body (the resource leaves them to us): mass, linear drag per second.
    static constexpr float kBarMass = 1.0f;
    static constexpr float kBarDrag = 5.0f;

    float ForceRight = 0;
    float ForceLeft = 0;
    float SliderInitValue = 25;
    float SliderAdd = 8;
    float SliderReduce = 10;
    FishingRank fishingRank = FishingRank::SS;
    DecendantsBag FishingUIBag;
    FishingState fishingState = FishingState::preparation;
    int waitTime = 0;
    eng::Vec3 fishPosition;
    eng::Vec3 bluePosition;
    int startGameDay = 0;
    bool changeDay = false;
    std::vector<std::string> fishid;
    eng::Ref<FishingAnimManager> fishingAnimManager;
    int failNum = 0;  // common fish in a row since the last listed one; lives with the panel

    FishingManager();
    void Start() override;
    void Update() override;

    // The sea scene's call on every unpaused frame while the panel lives; `res` when the calendar
    // ended a day in this frame. A day end stays pending until a state acts on it or the panel
    // resets: a pause in the frame that ended the day must not swallow it.
    void UpdateFrameCounter(bool res);
    // Enters the pull game from any state. Nothing in play calls it.
    void GameStart();
    // Draws the catch and opens the catch icon; `callback` runs once the fish are in the bag.
    void GetGift(Global::CallBack callback);
    // The catch's draw alone: a listed fish by the spot's grade (always after seven common ones),
    // else the common fish, and how many by its grade.
    struct Catch {
        std::string id;
        int num = 1;
    };
    Catch DrawCatch();
    // One pull: the bar pushed to the right.
    void fight();
    void ReSet();
    void Fail();
    void Capture();
    void DownSwing(float time);
    void AddDrawInBtn();
    void ResetBlueAndFish();

    // Chances in thousandths, compared with a draw of 0..999 including equality: a bite on day
    // `day` of waiting (0 before day 6 and from day 16), a listed fish for a spot of `rank`.
    static int BiteChance(int day);
    static int ListedFishChance(FishingRank rank);
    // The pull game's temper of a spot; none outside the enumeration.
    static bool AIRankOf(FishingRank rank, FishAIRank& out);
    // Screen width / 1136, which every speed and force of the pull game is scaled by.
    static float WidthFactor();

    // The bar's body, integrated here in fixed steps (engine physics answers queries only).
    struct BarBody {
        float velocity = 0;
        float force = 0;  // summed since the last step
    };
    BarBody bar;
    bool barStatic() const { return barStatic_; }

private:
    eng::GameObject* Part(const std::string& name) const;
    void SetText(const std::string& part, const std::string& text) const;
    void SetTextColor(const std::string& part, eng::Color c) const;
    void SetShown(const std::string& part, bool on) const;
    void SetInteractable(const std::string& part, bool on) const;
    void SetPictureAlpha(float a) const;
    // Replaces every handler of "Btn1_2" (none: only removes them).
    void BindMain(std::function<void()> handler) const;
    void CastHandler();
    void HaulHandler();
    void WaitForEat(int day);
    void Haul();
    void Lose(const std::string& line, bool resetPictures, bool lineAfterFail);
    void FinishNoFish();
    void WaitTimeFinishNoFish();
    void GameTimeFinishNoFish();
    void GameFinishNoFish();
    void FailThenTalk();
    void GetGiftAfterHaul();
    void InitButton();
    void PhysicsStep(float dt);
    void Falldown();
    bool JudgeIn() const;
    void Leave();

    float stepTime_ = 0;
    bool barStatic_ = false;
    std::string lostLine_;  // the chat after the fail clip ("Tid_1015")
    // The drawn catch until the icon's button is armed a second later.
    std::string giftId_;
    int giftNum_ = 0;
    Global::CallBack giftCallback_;
};
