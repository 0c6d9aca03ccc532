#pragma once
// The palace's view of its nation: name, description, the player's standing with it, his invested
// ports, and the nation's ports in all and per sea area of one world; and the world chooser.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "world/nation/Country.h"

class BasePortWelcome;

class InStateUI : public SingletonBase<InStateUI> {
public:
    inline static const std::string PanelPath = "Port/palace/inState";
    static constexpr int kAreaRows = 9;

    eng::Ref<eng::GameObject> instatePanel;
    DecendantsBag instatePanelBag;
    std::optional<Country> country;
    std::shared_ptr<BasePortWelcome> talkInfo;
    int number = 0;
    bool isView = false;
    eng::Vec3 lastOk{};
    eng::Vec3 lastCancel{};

    static void Init(std::shared_ptr<BasePortWelcome> talkInfo, const PortConf& portConf, bool isView);
    void Refresh(bool isView, const std::string& worldId);
    void DealButton();
    void RefreshArea(const std::string& worldId);
    void BackUp();
    void ReplaceBtnFun();
};

class ChangeArea : public SingletonBase<ChangeArea> {
public:
    inline static const std::string PanelPath = "Port/govt/areaList";
    static constexpr int kSlots = 5;

    eng::Ref<eng::GameObject> areaListPanel;
    DecendantsBag areaListPanelBag;
    bool flag = false;
    std::vector<std::string> keys;

    static void Init(bool flag);
    void InitData();
    void ShowArea(int slot);
    void Cancle();
};
