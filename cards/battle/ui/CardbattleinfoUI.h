#pragma once
// The card detail of the battle: a hand card shown large with its texts and the button that plays
// it, or the enemy's intent, read-only. The card list viewer opens the same panel without a battle.
#include <memory>

#include "cards/RogueLikeCard.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class RLcardenemyskillconf;

class CardbattleinfoUI : public SingletonBase<CardbattleinfoUI> {
public:
    inline static const char* const kPanel = "RLCard/Battle/cardbattleinfo";

    eng::Ref<eng::GameObject> cardbattleinfoUI;
    DecendantsBag cardbattleinfoUIBag;
    int num = 0;

    // The detail of hand card `num` (1 to 5). Its play button is live only when the card can be
    // played as the panel opens.
    void Init(const std::shared_ptr<RogueLikeCard>& rogueLikeCard, int num);
    // The detail of the enemy's intent in slot `num`.
    void Init(const RLcardenemyskillconf& rLcardenemyskillconf, int num);

private:
    bool Open();
    eng::GameObject* Part(const std::string& name) const;
    void Close();
};
