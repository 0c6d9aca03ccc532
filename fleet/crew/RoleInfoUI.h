#pragma once
// The sailor card: the sailor in full, his next star's stats and price; star-up and dismissal.
#include <string>
#include <vector>

#include "data/fleet/Sailor.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class RoleInfoUI : public SingletonBase<RoleInfoUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Sailor/RoleinfoUI";
    // Above the crew list (the first panel after the stack is emptied), below the HUD.
    static constexpr int kSortingOrder = 2;

    SailorPtr sailor;
    eng::Ref<eng::GameObject> infoUI;
    DecendantsBag infoUIBag;

    void InitUI();
    static void ShowRoleInfo(const SailorPtr& sailor);
    void Refresh();
    void ShowSkillInfo();
    void initRequirement(const std::string& requirement);
    void StarUP();
    void ShowSuccessDiag(const Sailor& sailor);
    void JudgeFire();
    void ShowDiag();
    void FireSailor();

    // The card's own back button panel.
    eng::Ref<eng::GameObject> backBtn;
};

// One star-up on the player state.
class StarLvUpUI {
public:
    // 0 done, 1 materials short, 2 money short. Money must stay above the price and whatever
    // money the requirement itself lists; the star rises only once both payments went through.
    int StarUp(const std::vector<UserData::ItemTable>& requirementData, int64_t money, Sailor& sailor);
};
