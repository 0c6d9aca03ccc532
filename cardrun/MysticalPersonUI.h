#pragma once
// The street run's event frame: over the port street lie the event background, the event's own
// panel and its button row. It opens the event of a kind (ShowPanel) and closes every port event
// with ExecuteEvent (carried out) or GiveUpEvent (declined).
//
// What a port event's panel (kinds 1 to 12) does when it ends: at the commit it clears its row
// (RemoveListeners); when the event is over it marks the port done, closes its panels top first
// (its own row, then DestroyPanel for its view and the background), redraws the street and calls
// ExecuteEvent or GiveUpEvent. A start event (kinds 13 to 16) marks and counts nothing: it closes
// its panels and hands on to MysticalPersonOnclick::ShowMySticalPerson.
#include "cardrun/frame/EventFrame.h"
#include "cards/SticalPersonEventType.h"

class MysticalPersonUI : public EventFrame<MysticalPersonUI> {
public:
    static constexpr bool kTrial = false;

    // Loads the event row of the kind and opens the kind's panel over a new background.
    void ShowPanel(SticalPersonEventType eventtype);

    void SwithOneByTwo();
    void SwithOneBySix();
    void AddPoint();
    void HpAddPoint();
    void giveConstipation();
    void giveConstipationByCoin();
    void giveConstipationByHp();
    void InitRemoveCardByCoins();
    void RemoveCard();
    void RestoreHpOrLevelup();
    void RestoreHpByCoin();
    void LevelupCard();
    void addMaxHp();
    void addCardByHp();
    void BeginGiveConstipationByHp();

    // The run-over panel.
    void GameOver();
    // At 0 HP the run ends uncounted; otherwise the counters and the after-talk.
    void ExecuteEvent();
    void GiveUpEvent();

    // The port whose event is played: the open port scene's.
    static std::string CurrentPort();
};
