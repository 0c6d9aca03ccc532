#pragma once
// The free relic event and the relic gain that every relic event of its mode goes through: the
// choice once per opening, the obtain display and the gain effects 1.6 s apart. The street panel
// and its trial twin share this body; they differ only in their mode.
#include <memory>
#include <string>
#include <vector>

#include "cardrun/side/RunSide.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class RogueLikeCard;

class SecretweaponGrant {
public:
    inline static const std::string PanelPath = "RLCard/secretweapon";
    inline static const std::string ObtainPath = "RLCard/weaponObtainTX";
    inline static const std::string ObtainName = "weaponObtainTX";
    inline static const std::string CardObtainPath = "RLCard/CardObtainTX";
    inline static const std::string CardUpgradePath = "RLCard/CardUpgradeTX";
    static constexpr float kStep = 1.6f;
    static constexpr float kDisplay = 1.5f;
    static constexpr float kObtainLead = 0.06f;
    // Rolls the "secretweapon_13" draw may spend beyond its cards before it settles for fewer.
    static constexpr int kMaxRedraws = 1000;

    eng::Ref<eng::GameObject> GiveSecretweaponPanel;
    DecendantsBag giveSecretweaponPanelBag;
    std::string secretWeaponId;

    explicit SecretweaponGrant(RunMode mode) : mode_(mode) {}
    virtual ~SecretweaponGrant() = default;

    void InitGiveSecretweaponUI();
    void InitUI();
    void CallBack();
    void AddEffect(Global::CallBack callback);
    // Applies the gain effects of `_secretWeaponId`, then `callback`; the seconds until it runs.
    float weaponEffect(Global::CallBack callback, const std::string& _secretWeaponId);
    std::vector<std::shared_ptr<RogueLikeCard>> GetCard(int num);
    void PlayMAndDoSomeThing(float time, Global::CallBack callback);
    void GiveWeapon();
    void GiveEvent();

    // The rarity of a roll of 0 to 9999: the street counts a band's upper edge in, the trial out.
    static std::string RankOfRoll(int r, RunMode mode);

protected:
    // The run the panel works on; the trial twin keeps its own copy of the handle.
    virtual std::shared_ptr<RogueLikeCardBag> Run();
    virtual void TakeRun() {}
    virtual void ResetSingleton() = 0;
    // The singleton's own handle, so a delayed step keeps the instance alive past its panel.
    virtual std::shared_ptr<SecretweaponGrant> Self() = 0;
    void TakeOrBar(Global::CallBack gain, RunMode mode);
    void ShowCardObtain(const std::shared_ptr<RogueLikeCard>& card);
    void ShowCardUpgrade(const std::shared_ptr<RogueLikeCard>& card);

    RunMode mode_;
};

// The +7 of "secretweapon_19" at the gain; shared by every relic event.
void GainMaxHpBonus(const std::shared_ptr<RogueLikeCardBag>& bag, const std::string& weaponId);
// The weapon's row, or none with an error line.
std::shared_ptr<SecretWeaponConf> WeaponRow(const std::string& weaponId);
// Opens the full bar of the mode when the run holds 8 relics, else runs `gain` at once.
void GainOrFullBar(RunMode mode, const std::shared_ptr<RogueLikeCardBag>& bag, Global::CallBack gain);
// The obtain display of a relic, pushed above the event.
eng::GameObject* PushWeaponObtain(RunMode mode, const std::string& weaponId);
