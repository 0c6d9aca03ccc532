#pragma once
// The card of one observed fleet "Explore/ObserveDetailUI": name, captain, description, nation,
// grade, the lookout's verdict on its strength, the player's standing with its nation, and the
// attack: refused for the player's own nation, asked first, and perhaps ended by a patrol that
// arrests the player instead.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class PathMoveObject;

class ObserveDetailUI : public SingletonBase<ObserveDetailUI> {
public:
    inline static const std::string PanelPath = "Explore/ObserveDetailUI";

    eng::Ref<eng::GameObject> observeDetailUI;
    DecendantsBag ObserveDetailUIDecendantsBag;
    eng::Ref<PathMoveObject> ship;

    static void InitObserveDetailUI(eng::Ref<PathMoveObject> ship, bool canFight);
    // The card's texts; the attack button answers only when `canFight`.
    void InitData(bool canFight);
    void InitUI();
    void Fight();
    // Takes this card off the stack.
    void Cancel();

    // The relation text id toward `nation` for a contribution `contribution` there.
    static const char* RelationId(bool ownNation, int32_t contribution);
};
