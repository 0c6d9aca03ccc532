#pragma once
// The card level-up events, shared by the street and trial twins: a paged list of the deck's
// cards that can still be levelled (event 12, and the level-up branch of event 10), then a view
// of the chosen card beside its levelled form. Confirming levels the deck's own card in place.
#include <memory>
#include <string>

#include "cardrun/events/CardListPanel.h"
#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

// The list. `View` is the level-up view of the same mode; `Choice` the choice panel of event 10.
template <class Mode, class Self, class View, class Choice>
class LevelUpListPanel : public CardListPanel<Mode, Self> {
public:
    inline static const std::string PanelPath = "RLCard/6-1extract";

    void InitLevelUpCardPanel();
    void InitTwoEventLevelUpCardPanel();
    void publicUI();
    // The deck's cards that are not levelled yet and not of rank "Z", in deck order.
    std::vector<std::shared_ptr<RogueLikeCard>> CheckLevelUpCard();
    void RemoveListeners();
    void GiveUpEvent();
    void DestroyPanel();

private:
    bool Open();
    void HideConfirmWhenEmpty();
};

// The level-up view. `List` is the list of the same mode.
template <class Mode, class Self, class List>
class CardLevelUpPanel : public SingletonBase<Self> {
public:
    inline static const std::string PanelPath = "RLCard/lvcard";
    inline static const std::string EffectPath = "RLCard/CardUpgradeTX";

    eng::Ref<eng::GameObject> lvCardPanel;
    DecendantsBag LvBag;
    std::shared_ptr<RogueLikeCard> rogueLikeCard;

    void InitCardLevelUpUI(std::shared_ptr<RogueLikeCard> data);
    void InitSwitchCardLevelUpUI(std::shared_ptr<RogueLikeCard> data);
    void InitCard();
    void AddEffect(Global::CallBack callback);
    void DestroyPanel();

private:
    void Open(std::shared_ptr<RogueLikeCard> data);
    void Confirm();
    void Finish();
};
