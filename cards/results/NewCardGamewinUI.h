#pragma once
// The card reward after a won card-run battle: the enemy's coins and, after an elite or a boss, one
// card out of two or three; then the enemy's after-battle talk and the way back to the port's square
// or the trial map.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/cards/RogueLikeCardConf.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class RogueLikeCardBag;

class NewCardGamewinUI : public SingletonBase<NewCardGamewinUI> {
public:
    inline static const std::string PanelPath = "RLCard/gamewin";
    inline static const std::string OneButtonPath = "RLCard/1-Button";
    inline static const std::string TwoButtonPath = "RLCard/2-Button_1";
    inline static const std::string ObtainPath = "RLCard/CardObtainTX";

    eng::Ref<eng::GameObject> gamewinUI;
    DecendantsBag gamewinUIBag;
    int num = 2;
    std::vector<RogueLikeCardConf> cardConfList;
    std::optional<RogueLikeCardConf> rlCardConf;
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    void Init();
    // The after-battle talk, then the way out of the battle.
    void Out();
    void GetCardConfList(const Roguelikecardbattleconf& enemy);
    void RefreshUI();
    void Onclick(const RogueLikeCardConf& cardconf, int index);
    void RefreshSkill();
    void AddEffect(Global::CallBack callback);

    // The coins of a win over `enemy` for this run: doubled by "secretweapon_2", none with
    // "secretweapon_3".
    static int Coins(const Roguelikecardbattleconf& enemy, const RogueLikeCardBag* run);

    // Taking the selected offer (the two-button row's "Button2"); false when the deck refused it.
    bool TakeSelected();
    // Skipping the offer, or the single button after a plain enemy.
    void Leave();

    int money() const { return money_; }
    bool paid() const { return paid_; }

private:
    void PayOnce();
    void DetachButtons();
    eng::GameObject* CardViewObject(int k) const;

    std::optional<Roguelikecardbattleconf> enemy_;
    bool trial_ = false;
    int money_ = 0;
    bool paid_ = false;
    eng::Ref<eng::GameObject> oneButton_;
    eng::Ref<eng::GameObject> twoButton_;
};
