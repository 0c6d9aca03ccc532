#pragma once
// The effect panel opened from a status or weapon icon: a frame with two pages, the tapped side's
// secret weapons and its statuses, each with name and explanation. Its singleton stays after closing;
// each opening overwrites what it shows.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardMap.h"
#include "cards/SecretWeapon.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class SecretWeaponAndBuffUI : public SingletonBase<SecretWeaponAndBuffUI> {
public:
    inline static const std::string kFrame = "messageBG";
    inline static const std::string kWeapons = "secretweaponinfo";
    inline static const std::string kBuffs = "buffinfo";

    eng::Ref<eng::GameObject> infoPanel;
    DecendantsBag infoPanelBag;
    DecendantsBag messageBGBag;
    std::vector<std::shared_ptr<SecretWeapon>> secretWeaponList;
    CardMap<int32_t> buffList;
    int defaultPage = 1;

    // `_type` 1: the player's, 2: the enemy's.
    void ShowUI(const std::vector<std::shared_ptr<SecretWeapon>>& _SecretWeaponList, const CardMap<int32_t>& _buffList, int _defaultPage,
                int _type);
    void RefreshUI();
    void onValueChanged();
    void AddSecretweaponinfoUI();
    void AddBuffInfoUI();
    void InitWeapon();
    void InitBuff();
    static std::string getString(int num);

private:
    bool ToggleOn(const std::string& name) const;
};
