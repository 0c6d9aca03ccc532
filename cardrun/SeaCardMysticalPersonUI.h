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

    // The trial dispatcher's entry (the trial map owns the full one): the port's fields, the event
    // row of the kind and the kind's panel over a new background.
    void ShowPanel(SticalPersonEventType eventtype, const std::string& port);

    void GameOver();
    // Counters first, then the HP test.
    void ExecuteEvent();
    void GiveUpEvent();
};
