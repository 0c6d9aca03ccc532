#pragma once
// The quarterly report at sea: this quarter's effect, the title's salary, the developed ports and
// their production and consumption, the returns of invested ports; closing it pays them all and
// releases the pause the quarter's talk took.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/Rank.h"

class QuarterlyReportPanel : public SingletonBase<QuarterlyReportPanel> {
public:
    inline static const std::string PanelPath = "Explore/QuarterlyReport";
    inline static const std::string InvMatInfoPath = "Explore/invMatInfo";
    static constexpr int kDevelopedCap = 6;
    static constexpr int kReturnSlots = 24;
    // The rows' items, top to bottom; the last is money.
    static constexpr std::array<const char*, 6> kRowItems{"6801", "6802", "6805", "6803", "6804", "6093"};

    eng::Ref<eng::GameObject> QuarterlyReportPanelObject;
    DecendantsBag QuarterlyReportPanelBag;
    eng::Ref<eng::GameObject> invMatInfoPanel;
    DecendantsBag invMatInfoPanelBag;
    Rank::ItemMap actualProduction;
    bool flag = false;

    static void Open();
    void InitData();
    void InitActualProduct();
    void InitProductAndConsumption();
    void Refresh();
    void InitInvMatInfo();
    void RefreshInvMatInfoPanel();
    // The close button: the pause level back, the panel away, then the pay.
    void Close();
    void GrantRepay();
};
