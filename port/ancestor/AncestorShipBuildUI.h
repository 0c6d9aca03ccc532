#pragma once
// The ancestor shipyard: the ships the restored yard offers, eight to a page, with their figures
// and what they cost; building pays first, then adds the ship.
#include <string>
#include <vector>

#include "data/rows/fleet/ShipConf.h"
#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "port/ancestor/YardPages.h"
#include "shell/ui/SingletonBase.h"

namespace eng {
class Sprite;
}

class AncestorShipBuildUI : public SingletonBase<AncestorShipBuildUI>, public yard::YardPages<AncestorShipBuildUI, ShipConf> {
public:
    inline static const std::string PanelPath = "Port/ShipYard/BuildShipPanel";

    ShipConf data;
    std::vector<ShipConf> allShip;
    SaveMap<int32_t> requirement;
    int needmoney = 0;

    static void Init(std::vector<ShipConf> allShip);
    void InitData();
    void SetButtonScript();
    void PageView();
    void onCellSelected(eng::GameObject* item, int num);
    static std::shared_ptr<eng::Sprite> GetIcon(const ShipConf& ship);
    void RefreshUI();
    void ShowRequirement();
    // Refusals in this order: materials "Tid_649", money "Tid_648", a full ship bag "Tid_832";
    // then the confirmation.
    void JudegBuild();
    // The confirmation's yes: everything checked again, paid, then the ship added.
    void BuildShip();
    void RefreshInfo();
    void ShowDiag();

private:
    // The first refusal's text id, or "" when the ship can be built now.
    std::string Refusal() const;
};
