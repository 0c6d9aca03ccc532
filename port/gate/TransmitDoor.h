#pragma once
// The teleport gate: one page per world of the discovered main ports it can jump to, for a fee.
#include <string>
#include <vector>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class SecretTreasure;

class TransmitDoor : public SingletonBase<TransmitDoor> {
public:
    inline static const std::string PanelPath = "Port/TransmitDoor/TransmitDoor";
    inline static const std::vector<int> WorldList{2, 1};
    inline static const std::vector<std::string> worldName{"Tid_304", "Tid_299"};
    static constexpr int pageCount = 5;

    std::vector<int> worldIdList;
    std::vector<std::string> worldNameList;
    std::vector<PortConf> PortInfoPageList;
    int worldId = 1;
    int totalPage = 0;
    DecendantsBag TransmitUIBag;
    eng::Ref<eng::GameObject> TransmitDoorGameObj;
    bool isPortComing = false;
    SecretTreasure* item = nullptr;

    // From a port's main screen: no treasure, true. From the treasure: itself, false.
    static void InitTransmitDoorPanel(SecretTreasure* item, bool isPortComing);
    // Installs the entry the secret treasure opens the gate through.
    static void InstallEntry();

    // The "areaconfig" keys of that world in table order (-1: the page's).
    std::vector<std::string> GetAreaListByWorldId(int worldId) const;
    // The gate's destinations in that world in "port" order (-1: the page's): main ports that are
    // no fort, the port of origin left out when the gate was opened from its main screen.
    std::vector<PortConf> GetMainPortListByAreaList(int worldId) const;
    // The player has found the port (its section's saved state holds it found); creates nothing.
    static bool IsDiscovered(const PortConf& port);

    void refresh();
    void InitPageItems();
    void ItemBuild(int slot, const PortConf* port);
    void InitPageChangeButton();
    void PageNext();
    void PagePre();
    void AddListeners();
    void Chick(int slot);
    void Back();
};
