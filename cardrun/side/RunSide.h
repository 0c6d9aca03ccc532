#pragma once
// What a card-run event panel reads of the mode it runs in. Every street panel and its trial twin
// share one body and ask here for the run, the port key of the seeded draws, the unlock lists, the
// scene that runs their delays and the event frame of their mode, so a twin differs in one place.
#include <memory>
#include <string>
#include <vector>

#include "cards/RogueLikeCardBag.h"
#include "engine/core/Behaviour.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class RogueLikeCard;

enum class RunMode { Street, Trial };

class RunSide {
public:
    RunSide() = delete;

    // The run: street the player's, trial the one the trial frame was handed. None (with an error
    // line) when the mode has no run.
    static std::shared_ptr<RogueLikeCardBag> Bag(RunMode mode);
    // The port whose seed the event draws with: street the port being visited, trial the frame's.
    static std::string PortKey(RunMode mode);
    // The area a relic must be offered in: street the loaded section's, trial the frame's map row.
    static std::string Area(RunMode mode);
    static std::vector<std::string> LockCards(RunMode mode);
    static std::vector<std::string> LockWeapons(RunMode mode);
    static RogueLikeCardBattleType BattleType(RunMode mode);

    // The relic an event of this mode offers: "" when none can be offered.
    static std::string ChooseWeapon(RunMode mode);

    // `action` after `seconds` of game time on the mode's scene manager; never below 0. With no
    // scene manager the action runs at once, so a chain always ends.
    static void Delay(RunMode mode, float seconds, Global::CallBack action);

    // Marks the event's port done: street the visited port, trial the frame's port on the trial state.
    static void MarkPortDone(RunMode mode);
    // Street only: redraws the open street.
    static void RefreshStreet(RunMode mode);
    // A taken event's end: its button row popped, the port done, the frame closed, the street redrawn.
    static void EndTakenEvent(RunMode mode);

    // ---- the event frame of the mode ----
    // Pushes one of the event's own panels, so the frame closes it with the event; null (an error
    // line) when the resource is missing.
    static eng::GameObject* PushPanel(RunMode mode, const std::string& path, Global::CallBack onDestroy = nullptr);
    // Closes the `count` top panels of the event, top first.
    static void ClosePanels(RunMode mode, int count);
    // Closes every panel of the event still open (an event that cannot be shown).
    static void Abandon(RunMode mode);
    static void AddCardBg(RunMode mode);
    static void AddOneButtons(RunMode mode, const std::string& txt, Global::CallBack callback);
    static void AddTwoButtons(RunMode mode, const std::string& leftTxt, Global::CallBack left, const std::string& rightTxt,
                              Global::CallBack right);
    static void AddTwoButtonsAndGold(RunMode mode, const std::string& leftTxt, Global::CallBack left,
                                     const std::string& rightTxt, Global::CallBack right, const std::string& gold);
    static void AddTwoButtonsAndHP(RunMode mode, const std::string& leftTxt, Global::CallBack left,
                                   const std::string& rightTxt, Global::CallBack right, const std::string& hp);
    static void RemoveListeners(RunMode mode);
    // Pops the button row the frame pushed last (by identity).
    static void PopRow(RunMode mode);
    // Hides the accepting (right) button of the row pushed last.
    static void HideRightButton(RunMode mode);
    // The frame's two pops: the event panel and the background.
    static void DestroyPanel(RunMode mode);
    static void ExecuteEvent(RunMode mode);
    static void GiveUpEvent(RunMode mode);
    // After a start event: street the port's NPC speaks, trial the run map opens.
    static void AfterStartEvent(RunMode mode);
    // The card atlas sprite `name` onto the image `child` (an error line when either is missing).
    static void SetIcon(RunMode mode, eng::GameObject* child, const std::string& name);
    // `n` cards of rank `rank` by the card-pick draw of the mode (levelled ones included).
    static std::vector<std::shared_ptr<RogueLikeCard>> GetCardConfList(RunMode mode, int n, const std::string& rank);
    // The level-up list of event 10.
    static void OpenTwoEventLevelUp(RunMode mode);
    // The card's face on `child` (an error line when it is missing).
    static void ShowCard(RunMode mode, eng::GameObject* child, const std::shared_ptr<RogueLikeCard>& card);

private:
    static std::string TrialPort();
    static std::string TrialArea();
};

// Small panel helpers shared by the event panels: each logs a missing child and skips it.
namespace runpanel {
eng::GameObject* Child(const DecendantsBag& bag, const std::string& name, const char* panel);
void SetText(const DecendantsBag& bag, const std::string& name, const std::string& value, const char* panel);
void SetActive(const DecendantsBag& bag, const std::string& name, bool on, const char* panel);
void SetSlider(const DecendantsBag& bag, const std::string& name, float value, const char* panel);
// A linear value tween of the slider to `value` over `seconds`.
void TweenSlider(const DecendantsBag& bag, const std::string& name, float value, float seconds, const char* panel);
void OnClick(const DecendantsBag& bag, const std::string& name, Global::CallBack action, const char* panel);
void Trigger(const DecendantsBag& bag, const std::string& name, const std::string& trigger, const char* panel);
void EnableAnimator(const DecendantsBag& bag, const std::string& name, const char* panel);
// "cur/max".
std::string HpText(int cur, int max);
// cur ÷ max × 100 in float, as the bars take it; 0 with an error line when max is 0 or below.
float BarValue(int cur, int max);
// The clip's length on the panel's animator; 0 with an error line when either is missing.
float ClipLength(eng::GameObject* panel, const std::string& clip);
}  // namespace runpanel
