#pragma once
// The player's secret weapons, eight places, each with its counter when its row shows one; a weapon
// flashes when its effect fires. The enemy's places are never filled.
#include <memory>
#include <string>

#include "cards/SecretWeapon.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class MagicWeaponUI : public SingletonBase<MagicWeaponUI> {
public:
    inline static const std::string kResource = "Battle/MagicWeapon";
    static constexpr int kSlots = 8;

    eng::Ref<eng::GameObject> magicWeaponUI;
    DecendantsBag magicWeaponUIBag;

    void Init();
    void InitSecretWeapon(eng::GameObject* go, SecretWeapon& secretWeapon);
    float Refresh(int num, bool isEnemy, SecretWeapon& secretWeapon, bool show);
    static void Dim(float time);
    static void Brighten(float time);

private:
    static void Counter(eng::GameObject* go, SecretWeapon& secretWeapon);
};
