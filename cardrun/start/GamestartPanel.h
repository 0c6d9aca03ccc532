#pragma once
// The run start panel, shared by the street and trial twins: the start text and one button that
// creates the run; after a long last run (more than 10 battles) also two start events, one picked
// with a toggle and opened first.
#include <string>
#include <vector>

#include "cards/SticalPersonEventType.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

template <class Mode, class Self>
class GamestartPanel : public SingletonBase<Self> {
public:
    inline static const std::string PanelPath = "RLCard/gamestart";
    static constexpr int kBattlesForStartEvents = 10;
    inline static const std::string kPlainStartLabel = "Tid_30_run";

    eng::Ref<eng::GameObject> gamestart;
    DecendantsBag gamestartBag;
    std::vector<SticalPersonEventType> eventList;
    int index = 0;

    void ShowGameStartPanel();
    void InitUI();

private:
    void Begin(bool withEvent);
};
