#pragma once
// The held relics popup, opened from a relic bar: a row per relic in gain order. Changes nothing.
// The street popup and its trial twin share this body.
#include <memory>
#include <string>
#include <vector>

#include "cardrun/side/RunSide.h"
#include "cards/SecretWeapon.h"
#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

class WeaponInfoPopup {
public:
    inline static const std::string PanelPath = "RLCard/secretweaponinfo";
    inline static const std::string BackdropPath = "RLCard/messageBG";
    static constexpr int kRows = 8;

    eng::Ref<eng::GameObject> SecretweaponinfoPanel;
    DecendantsBag SecretweaponinfoPanelBag;
    DecendantsBag messageBGBag;
    std::vector<std::shared_ptr<SecretWeapon>> secretWeaponList;

    explicit WeaponInfoPopup(RunMode mode) : mode_(mode) {}
    virtual ~WeaponInfoPopup() = default;

    void ShowSecretweaponinfoUI(const std::vector<std::shared_ptr<SecretWeapon>>& obj);
    void RefreshUI();
    void InitWeapon();

private:
    RunMode mode_;
};
