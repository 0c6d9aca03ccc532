#pragma once
// The trial run's event frame: the street frame's twin over the trial scene. The trial dispatcher
// sets the port, the run and the port's map row before it opens an event; the closing talks end
// on the trial map.
#include <memory>
#include <optional>
#include <string>

#include "cardrun/frame/EventFrame.h"
#include "cards/RogueLikeCardBag.h"
#include "cards/SticalPersonEventType.h"
#include "data/rows/world/MapConf.h"

class SeaCardMysticalPersonUI : public EventFrame<SeaCardMysticalPersonUI> {
public:
    static constexpr bool kTrial = true;

    std::string portId;  // "32229" for a start event
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;
    // The port's map section (its area is where the trial panels draw); none until a port is set.
    // Kept in an optional: the row's price table cannot be assigned over, only made anew.
    std::optional<MapConf> mapconf;

    inline static const std::string kNotOpen = "事件暂未开放";
    inline static const std::string kGiveUpLabel = "放弃事件";

    // The trial dispatcher: the event row of the kind, the run, and (unless `_portId` is empty) the
    // port and its map row; then the kind's panel over a new background, or the "not open" box.
    void ShowPanel(SticalPersonEventType eventtype, const std::string& _portId);
    // One a kind (none for 6 and 14): the background, then the kind's trial panel.
    void SwithOneByTwo();
    void SwithOneBySix();
    void AddPoint();
    void HpAddPoint();
    void giveConstipation();
    void giveConstipationByHp();
    void InitRemoveCardByCoins();
    void RemoveCard();
    void RestoreHpOrLevelup();
    void RestoreHpByCoin();
    void LevelupCard();
    void addMaxHp();
    void addCardByHp();
    void BeginGiveConstipationByHp();

    void GameOver();
    // Counters first, then the HP test.
    void ExecuteEvent();
    void GiveUpEvent();
};
