#pragma once
// Event 6 of the street run: a relic for coins. The trial has no such event.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class GiveSecretweaponByCoinsUI : public SingletonBase<GiveSecretweaponByCoinsUI> {
public:
    inline static const std::string PanelPath = "RLCard/secretweapon";

    eng::Ref<eng::GameObject> GiveSecretweaponPanel;
    DecendantsBag giveSecretweaponPanelBag;
    std::string secretWeaponId;
    int coins = 0;

    void InitGiveSecretweaponUI();
    void InitUI();
    void CallBack();
    void AddEffect(Global::CallBack callback);
    void GiveWeapon();
    void GiveEvent();

    // The price asked for `weaponId`'s row price: halved (rounding down) while "secretweapon_1" is held.
    static int PriceFor(int price, bool holdsHalfPrice);
};
