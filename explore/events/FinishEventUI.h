#pragma once
// The popup of a regional war's end: the opening dialogue, the close in three presses, the
// closing dialogue; a victory raises the war fleets' level and pays the reward on its own panel,
// then the war is over. Called by the calendar (a defeat) and by the port (a victory); a test may
// install `start` in its place.
#include <cstdint>
#include <memory>
#include <string>

#include "data/rows/Cells.h"
#include "explore/events/EventPopupBase.h"
#include "shell/ui/SingletonBase.h"
#include "shell/util/StandInHook.h"

class FinishEvent;

class FinishEventUI : public SingletonBase<FinishEventUI>, public EventPopupBase {
public:
    static constexpr int32_t kMaxExtraBattleLv = 30;

    std::shared_ptr<FinishEvent> finishEvent;
    bool isFinished = false;
    rows::Dict<int32_t> repay;  // item id -> count, in the row's order

    // The closing event of row `id` (of "eventfinish"), a victory when `isFinished`. A row that
    // cannot be read is an error line; the war still ends (a defeat), with no popup.
    static void Start(const std::string& id, bool isFinished);
    inline static StandInHook<void(const std::string&, bool)> start;

    void Init();
    void InitUI();
    void ShowInfo();
    // A victory: the level and the reward; the reward's panel when there is one, else the end.
    void BattleEnd();
    void ShowRepay();
    // The sprite "Sprites/icon/materialIcon/" + id.
    static std::shared_ptr<eng::Sprite> ShowSprite(const std::string& id);
    // The reward's button: its panel closed, every entry granted, then the end.
    void AllOver();
    // The war is over: its ports are free and no war is in progress. The areas stay listed.
    void ContinueTime();
};
