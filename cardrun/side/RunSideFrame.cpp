// The event frame of each mode as the relic, attribute and heal panels see it.
#include <utility>

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/LevelUpCardUI.h"
#include "cardrun/events/SeaCardLevelUpCardUI.h"
#include "cardrun/events/SeaCardSwithCardUI.h"
#include "cardrun/events/SwithOneByTwoUI.h"
#include "cardrun/frame/RunMode.h"
#include "cardrun/side/RunSide.h"
#include "cards/view/CardView.h"
#include "shell/log/tLog.h"

namespace {
// Calls `f` with the frame of the mode.
template <class F> void WithFrame(RunMode mode, F&& f) {
    // The callbacks take `auto&`, so each is compiled for both frame classes whatever the mode is
    // at run time. A method used through here must therefore exist on both, with arguments that
    // fit. The callback has finished when WithFrame returns.
    if (mode == RunMode::Street)
        f(*MysticalPersonUI::GetInstance());
    else
        f(*SeaCardMysticalPersonUI::GetInstance());
}
}  // namespace

std::string RunSide::TrialPort() { return TrialRun::DrawPort(); }
std::string RunSide::TrialArea() { return TrialRun::Area(); }

eng::GameObject* RunSide::PushPanel(RunMode mode, const std::string& path, Global::CallBack onDestroy) {
    eng::GameObject* panel = nullptr;
    // Capturing by reference works because the frame is called before PushPanel returns, which is
    // also how `panel` gets its value. Moving onDestroy is fine since one branch of WithFrame runs
    // per call.
    WithFrame(mode, [&](auto& frame) { panel = frame.PushEventPanel(path, std::move(onDestroy)); });
    return panel;
}

void RunSide::AddCardBg(RunMode mode) {
    WithFrame(mode, [](auto& frame) { frame.AddCardBg(); });
}

void RunSide::AddOneButtons(RunMode mode, const std::string& txt, Global::CallBack callback) {
    WithFrame(mode, [&](auto& frame) { frame.AddOneButtons(txt, std::move(callback)); });
}

void RunSide::AddTwoButtons(RunMode mode, const std::string& leftTxt, Global::CallBack left, const std::string& rightTxt,
                            Global::CallBack right) {
    // Both callbacks are moved into the frame, so `left` and `right` must not be used after this
    // line.
    WithFrame(mode, [&](auto& frame) { frame.AddTwoButtons(leftTxt, std::move(left), rightTxt, std::move(right)); });
}

void RunSide::AddTwoButtonsAndGold(RunMode mode, const std::string& leftTxt, Global::CallBack left,
                                   const std::string& rightTxt, Global::CallBack right, const std::string& gold) {
    WithFrame(mode, [&](auto& frame) {
        frame.AddTwoButtonsAndGold(leftTxt, std::move(left), rightTxt, std::move(right), gold);
    });
}

void RunSide::AddTwoButtonsAndHP(RunMode mode, const std::string& leftTxt, Global::CallBack left,
                                 const std::string& rightTxt, Global::CallBack right, const std::string& hp) {
    WithFrame(mode, [&](auto& frame) { frame.AddTwoButtonsAndHP(leftTxt, std::move(left), rightTxt, std::move(right), hp); });
}

void RunSide::RemoveListeners(RunMode mode) {
    WithFrame(mode, [](auto& frame) { frame.RemoveListeners(); });
}

// The button row counts as one event panel, so popping it means closing a count of one. Call this
// while the row is on top, before DestroyPanel.
void RunSide::PopRow(RunMode mode) { ClosePanels(mode, 1); }

void RunSide::ClosePanels(RunMode mode, int count) {
    WithFrame(mode, [count](auto& frame) { frame.CloseEventPanels(count); });
}

void RunSide::Abandon(RunMode mode) {
    WithFrame(mode, [](auto& frame) { frame.CloseAllEventPanels(); });
}

void RunSide::HideRightButton(RunMode mode) {
    WithFrame(mode, [](auto& frame) {
        // Looks in the frame's own button bag, not a panel's. A row without "Button2" is left as
        // it is, with no log line, and the left button stays usable.
        if (eng::GameObject* g = UIHelper::Get(frame.buttonbag, "Button2")) g->SetActive(false);
    });
}

void RunSide::DestroyPanel(RunMode mode) {
    WithFrame(mode, [](auto& frame) { frame.DestroyPanel(); });
}

void RunSide::ExecuteEvent(RunMode mode) {
    WithFrame(mode, [](auto& frame) { frame.ExecuteEvent(); });
}

void RunSide::GiveUpEvent(RunMode mode) {
    WithFrame(mode, [](auto& frame) { frame.GiveUpEvent(); });
}

// Goes to the run state instead of through WithFrame, because the follow-up belongs to the run and
// not to the event frame.
void RunSide::AfterStartEvent(RunMode mode) {
    if (mode == RunMode::Street)
        StreetRun::AfterStartEvent();
    else
        TrialRun::AfterStartEvent();
}

void RunSide::ShowCard(RunMode mode, eng::GameObject* child, const std::shared_ptr<RogueLikeCard>& card) {
    // A null child or card is skipped silently, leaving whatever the child showed before.
    if (!child || !card) return;
    auto* view = child->GetComponent<CardView>();
    // The view is added once and found again on later calls, so redrawing a card on the same child
    // does not stack components.
    if (!view) view = child->AddComponent<CardView>();
    // The atlas is set on every call and before the refresh, so a newly added view has its icon
    // source by the time it draws the card.
    WithFrame(mode, [&](auto& frame) { view->cardIconManager = frame.GetCardIconManager(); });
    view->RefreshCardView(card);
}

// The draw is borrowed from the card-swap panel of the mode, so a change to that panel's
// GetCardConfList also changes what is drawn here.
std::vector<std::shared_ptr<RogueLikeCard>> RunSide::GetCardConfList(RunMode mode, int n, const std::string& rank) {
    if (mode == RunMode::Street) return SwithOneByTwoUI::GetInstance()->GetCardConfList(n, rank);
    return SeaCardSwithCardUI::GetInstance()->GetCardConfList(n, rank);
}

// Each mode opens its own level-up singleton, through an entry point of the same name in both
// classes.
void RunSide::OpenTwoEventLevelUp(RunMode mode) {
    if (mode == RunMode::Street)
        LevelUpCardUI::GetInstance()->InitTwoEventLevelUpCardPanel();
    else
        SeaCardLevelUpCardUI::GetInstance()->InitTwoEventLevelUpCardPanel();
}
