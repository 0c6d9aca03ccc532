#pragma once
// The card-for-HP start event (15), shared by the street and trial twins: a plain rank "SS" card
// for 10 HP. The bars and texts show the loss at once; the HP itself changes only when the card
// is given, 3.55 s after paying.
#include <memory>
#include <string>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

template <class Mode, class Self>
class LifecardPanel : public SingletonBase<Self> {
public:
    inline static const std::string PanelPath = "RLCard/lifecard";
    static constexpr float kTextAt = 0.5f;
    static constexpr float kCardAt = 1.35f;
    static constexpr float kCloseAt = 3.55f;

    eng::Ref<eng::GameObject> addMaxHpPanel;
    DecendantsBag addMaxHpBag;
    std::shared_ptr<RogueLikeCard> rogueLikeCard;
    int hp = 10;

    void InitLifecardUI();
    void InitUI();
    void AddEffect();
    void GiveCard();
    void DestroyPanel();

    // The bar of `cur` of `max` HP: a fraction before the payment, a whole number (cut toward
    // zero) after it.
    static float BarBefore(int cur, int max);
    static float BarAfter(int cur, int max, int price);

private:
    void Pay();
    int paidCur_ = 0;
    int paidMax_ = 0;
};
