#pragma once
// The main view's fold-out side bar: crew list, research tree, flagship panel.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CoverBtnUI : public SingletonBase<CoverBtnUI> {
public:
    inline static const std::string PanelPath = "ShipBody/CoverBtnUI";

    eng::Ref<eng::GameObject> coverBtnUI;
    DecendantsBag CoverBtnUIDecendantsBag;

    // Once per panel life.
    void InitCoverBtnUI();
    void Show(bool flag);
    bool ButtonIsExpand() const;
    void InitData();
};

// The flagship panel over the main view: the fleet on the dock's battle grid, formation and flagship.
class ShipOpinion : public SingletonBase<ShipOpinion> {
public:
    inline static const std::string PanelPath = "Port/Wharf/Dock/ShipOpinion";

    eng::Ref<eng::GameObject> ShipOpinionPanel;
    DecendantsBag ShipOpinionPanelBag;

    void InitShipOpinion();
    void HeadInfoRefresh();
    // The flagship's captain line: his name and skill, or "chatId_22" for what is missing.
    static std::pair<std::string, std::string> CaptainLine();
};
