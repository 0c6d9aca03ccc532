#pragma once
// The street of a port's plots: five plots for public and ancestor buildings, the street people
// whose bubbles light in turn, the carriage that develops the port or gives it up, and the product
// panel with the port's net of six resources. Opened on arrival (everything taps) or from the
// developed-port list for looking only.
#include <memory>
#include <string>
#include <vector>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class PortBuildingControl;
class PortBuildConf;
class PortInfo;

class PortBuildingUI : public SingletonBase<PortBuildingUI> {
public:
    inline static const std::string PanelPath = "Port/PortBuilding/PortBuilding1100";
    inline static const std::string ProductPath = "Common/PortBuilding/BuildProduct";
    inline static const std::string NpcFolder = "Port/PortBuilding/";
    inline static const std::string VisualPrefix = "Port/PortBuilding/PortBuilding";
    static constexpr int kPlots = 5;

    eng::Ref<eng::GameObject> buildPanel;
    DecendantsBag buildPanelBag;
    eng::Ref<eng::GameObject> BuildProduct;
    DecendantsBag BuildProductBag;
    std::shared_ptr<PortInfo> portInfo;
    PortConf portConf;
    bool isPortComing = false;
    eng::Ref<PortBuildingControl> portBuilding;
    std::vector<eng::Ref<eng::GameObject>> PortBuildList;
    std::vector<std::string> effectName;
    std::vector<eng::Ref<eng::GameObject>> Npclists;
    eng::Ref<eng::GameObject> roleParent;
    std::vector<eng::Vec3> BuildingPos;

    // isPortComing: entered from the port itself rather than viewed from afar.
    static void PortBuildPanel(std::shared_ptr<PortInfo> portInfo, bool isPortComing);
    // Nothing while no street is open.
    void Refresh();
    void RefreshNpc();
    void RemoveNpc(const std::string& npcName);
    // Any plot entry but "-1" ("-0" included) makes a port one the player may develop.
    static bool IsCanManage(const PortConf& conf);
    void CheckBuild(int index);
    void RemoveBtn();
    void FeteCallBack();
    void RemoveDevelopedPort();
    void BackBtnFun();
    static std::optional<PortBuildConf> GetConfByTypeAndLevel(const std::string& id);

    // The plot's entry: "-1" for a plot beyond the row's list.
    std::string PlotEntry(int index) const;
    // The open street's panel, or null.
    static eng::GameObject* OpenPanel();
    // The NPC of that name on the street (its resource's clone), or null.
    eng::GameObject* Npc(const std::string& name) const;

    void InitProduct(int index);
    void InitConsumption();

private:
    void AddBagEffect();
    void BindNpcTap(const std::string& name, eng::GameObject* npc);
    void RefreshBuildEffect();
    void InitEffectByIndex(int index, const std::string& visualId);
    void DestoryEffect();
    void CloseNpc(const std::string& name);
    bool logged = false;
};
