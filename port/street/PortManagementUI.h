#pragma once
// The list of developed ports: how many, a button per port that opens its street for viewing, and
// the production and consumption totals of all of them beside what the player holds.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Sprite;
}

class PortManagementUI : public SingletonBase<PortManagementUI> {
public:
    inline static const std::string PanelPath = "Common/Leadinformation/PortManagement";

    DecendantsBag portManagerBag;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::GameObject> backBtn;

    static void Init();
    void refresh() { InitData(); }
    void InitData();
    // Developed port `index` (from 1) as a remote street; refused with "chatId_546" while a street
    // is open, and with an error line for a port without saved state.
    void ViewPortBuilding(int index);
    void Shanchu();
    static std::shared_ptr<eng::Sprite> ShowSprite(const std::string& id);

private:
    void SetButtonScript();
    void InitProductAndConsumption();
};
