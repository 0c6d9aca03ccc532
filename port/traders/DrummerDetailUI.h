#pragma once
// The drummer's exchange panel: four rows, each a fish given one at a time for `rate` units of a
// material. Rows of one fish share its stock.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/lookups/ExchangeFish.h"

class PortInfo;
namespace eng {
class Sprite;
}

class DrummerDetailUI : public SingletonBase<DrummerDetailUI> {
public:
    inline static const std::string PanelPath = "Port/PortBuilding/DrummerDetail";
    static constexpr int kRows = 4;

    eng::Ref<eng::GameObject> detailUI;
    DecendantsBag uiBag;
    PortConf portConf;
    std::shared_ptr<PortInfo> portInfo;
    int hasNum = 0, changeNum = 0, rate = 0;  // of the last row touched
    std::vector<std::string> materials;
    std::vector<ExchangeFish> fishes;

    void InitUI();
    void InitData();
    void SetScripts();
    void RefreshByFish(int row);
    void ClickItem(int row);
    void ChangeOtherFish(int row);
    // Takes the fish given, then gives the materials, then closes. A sum above the fish held
    // (which the rows cannot make) abandons the exchange with an error line.
    void Exchange();
    void Exit();
    static std::shared_ptr<eng::Sprite> GetMaterialIcon(const std::string& id);

private:
    std::array<int, kRows> given{};
    std::array<int, kRows> remaining{};
    void ShowRemaining(int row);
};
