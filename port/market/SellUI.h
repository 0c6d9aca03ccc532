#pragma once
// The cargo list: each stack with what this port pays for it, red below its purchase price.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Sell;

class SellUI : public SingletonBase<SellUI> {
public:
    inline static const std::string PanelPath = "Port/Market/marketwindownewsell";
    inline static const std::string PanelName = "marketwindownewsell";

    eng::Ref<eng::GameObject> SeilPanel;
    DecendantsBag SeilPanelBag;
    eng::Ref<Sell> seil;

    // An empty hold is the mate's "TaskTalk_008"; otherwise the list opens, priced here.
    void ShowSeil();
    void Init();
    void BackFun();
    // Stack i (from 1) to its detail; nothing past the list.
    void ChooseLine(size_t i);
};
