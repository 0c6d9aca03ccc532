#pragma once
// The free card start event (14), shared by the street and trial twins: a plain rank "A" card
// drawn with the port's seed, taken or declined. As a start event it marks and counts nothing.
#include <memory>
#include <string>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

template <class Mode, class Self>
class GiveCardPanel : public SingletonBase<Self> {
public:
    inline static const std::string PanelPath = "RLCard/1-1extract";
    inline static const std::string kRank = "A";

    eng::Ref<eng::GameObject> extract;
    DecendantsBag extractBag;
    std::shared_ptr<RogueLikeCard> rlCard;

    void ShowPanel();
    void RefreshUI();
    void RefreshSkill();
    void AddListeners();
    void AddEffect(Global::CallBack callback);
    void DestroyPanel();

private:
    void Take();
    void Close();
};
