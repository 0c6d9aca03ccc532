#pragma once
// The dock's battle line: the picture of one formation with its nine cells, the fleet's pieces in
// them, the flag on the flagship and the light of the selected cell.
#include <string>
#include <vector>

#include "data/fleet/Ship.h"
#include "data/rows/Enums.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class PortdockFormationUI : public SingletonBase<PortdockFormationUI> {
public:
    inline static const std::string PathBase = "Port/Wharf/Dock/PortdockFormation_";
    inline static const std::string FlagPath = "dock/flag";
    static constexpr int maxShipNum = 9;

    eng::Ref<eng::GameObject> portdockFormationUI;
    DecendantsBag PortdockFormationUIDecendantsBag;
    eng::Ref<eng::GameObject> captain;
    eng::Ref<eng::GameObject> lightGrid;
    std::vector<eng::Ref<eng::GameObject>> shipsCreate;

    static std::string FormationName(Formation f);
    static void InitPortdockFormationUI(Formation f);
    void Refresh();
    eng::GameObject* InitItemShipInBattleGround(const ShipPtr& ship);
    void SetCaptain(eng::GameObject* piece, int index);
    void ChooseCaptainBtn();
    void RefreshCaptainSelect(eng::GameObject* light);
    void RefreshCaptainSelect(const std::string& lightName);
    static void DestroyPortdockFormationUI();

    eng::GameObject* Part(const std::string& name) const;
};

// The formation picker over the dock: four formations, those not learned locked under a mask.
class FormationChooseUI : public SingletonBase<FormationChooseUI> {
public:
    inline static const std::string PanelPath = "Port/Wharf/Dock/PortdockFormationchoose";

    eng::Ref<eng::GameObject> formationChooseUI;
    DecendantsBag FormationChooseUIDecendantsBag;
    bool isShipManager = false;

    static void Init(bool isShipManager);
    void InitButton(eng::GameObject* button, Formation f);
};
